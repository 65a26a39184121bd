// The forecast log file keeps the last download and the last failure across restarts.
#include "core/ForecastLogFile.h"
#include <QTemporaryDir>
#include <QTest>

class ForecastLogTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripsAndStartsEmpty()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(ForecastLogFileName);
        // The folder is new and empty, so this reads a path with no file behind it; the result
        // must be a record with nothing set rather than a failure.
        const TForecastLog missing = ReadForecastLogFile(path);
        QVERIFY(!missing.LastSuccess && !missing.Issued && !missing.LastFailure && missing.LastError.isEmpty());

        TForecastLog log;
        LogForecastSuccess(log, *ParseIsoUtc("2024-05-14T12:35:00Z"), *ParseIsoUtc("2024-05-14T12:30:00Z"));
        // The failure joins the success in the same record, and neither may displace the other.
        // The line break in its text has to become a blank, because the file gives the error a
        // single line.
        LogForecastFailure(log, *ParseIsoUtc("2024-05-15T00:35:00Z"), true, "Product layout\nnot understood");
        QVERIFY(WriteForecastLogFile(path, log));
        const TForecastLog read = ReadForecastLogFile(path);
        QCOMPARE(FormatIsoUtc(*read.LastSuccess), QString("2024-05-14T12:35:00Z"));
        QCOMPARE(FormatIsoUtc(*read.Issued), QString("2024-05-14T12:30:00Z"));
        QCOMPARE(FormatIsoUtc(*read.LastFailure), QString("2024-05-15T00:35:00Z"));
        QVERIFY(read.Refused);
        QCOMPARE(read.LastError, QString("Product layout not understood"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Raw bytes are compared to pin the field order and the CR LF ends, which reading back
        // through the same code could not show.
        QCOMPARE(file.readAll(), QByteArray("2024-05-14T12:35:00Z\r\n2024-05-14T12:30:00Z\r\n"
                                            "2024-05-15T00:35:00Z\r\nrefused\r\nProduct layout not understood\r\n"));
    }
};

QTEST_GUILESS_MAIN(ForecastLogTest)
#include "tst_ForecastLog.moc"
