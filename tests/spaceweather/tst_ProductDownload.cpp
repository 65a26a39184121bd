// The live products fetched from a local HTTPS server: a fresh product, a slow one, one that
// hangs, error answers; the kept copy is replaced only by a complete product.
#include "spaceweather/ObservedKp.h"
#include "spaceweather/OvationNowcast.h"
#include "forecast/SourceDownloads.h"
#include "spaceweather/SolarWind.h"
#include "support/SpaceWeatherFixtures.h"
#include "support/TestHttpServer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Lets a TTestAnswer travel in a QVariant, which the data table's addColumn and QFETCH need.
Q_DECLARE_METATYPE(TTestAnswer)

namespace {

// The kept and the fresh product differ in time as well as in bytes, 00:00 against 03:00, so a
// test can tell from the time it reads which of them is on disk.
const QByteArray KeptKp = R"([{"time_tag":"2026-05-09T00:00:00","Kp":2.33}])";
const QByteArray FreshKp = R"([["time_tag","Kp","a_running","station_count"],["2026-05-09 03:00:00.000","4.67","32","8"]])";

} // namespace

// Each test sets up its own server and data folder, and they share one set of certificates.
// Settings joins the two, so a fetch goes through real TLS and ends in a folder the test can
// inspect.
class ProductDownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the tests. If it fails, Qt Test runs none of them, since no server could
    // present a certificate.
    void initTestCase()
    {
        QVERIFY(m_certFolder.isValid());
        QVERIFY2(MakeTestCertificates(m_certFolder.path(), m_certs), "openssl could not make the test certificates");
    }

    void answers_data()
    {
        QTest::addColumn<TTestAnswer>("answer");
        QTest::addColumn<QString>("failure"); // a piece of the status, empty for a complete product
        QTest::newRow("fresh product") << TTestAnswer{TTestAnswer::Complete, 200, FreshKp} << "";
        QTest::newRow("slow product") << TTestAnswer{TTestAnswer::Slow, 200, FreshKp} << "";
        // No body is given because none is sent; the fetch ends only through the response timeout
        // that answers() shortens.
        QTest::newRow("hanging server") << TTestAnswer{TTestAnswer::Silent} << "no answer in time";
        QTest::newRow("404") << TTestAnswer{TTestAnswer::Complete, 404, "<html>Not Found</html>"} << "HTTP 404";
        // The transfer itself succeeds here. The refusal comes from the reader, which shows that
        // the product is read before the kept copy is replaced.
        QTest::newRow("HTML page with 200")
            << TTestAnswer{TTestAnswer::Complete, 200, "<html>Service Unavailable</html>"} << "not a JSON document";
        // Spaces after the closing bracket are still valid JSON, so nothing but the size cap can
        // refuse this body.
        QTest::newRow("body over the cap")
            << TTestAnswer{TTestAnswer::Complete, 200, FreshKp + QByteArray(ObservedKpProduct.MaxBytes, ' ')}
            << "larger than 1 MiB";
        // A chunked body announces no length, so the cap has to be applied to the bytes as they
        // come in.
        QTest::newRow("chunked body without end") << TTestAnswer{TTestAnswer::Chunked} << "larger than 1 MiB";
        QTest::newRow("truncated body") << TTestAnswer{TTestAnswer::CutBody, 200, FreshKp} << "closed";
    }

    // Each row starts with an older product already kept, fetches once, and then checks the
    // returned result, the bytes on disk and what a later read of the kept copy gives.
    void answers()
    {
        QFETCH(TTestAnswer, answer);
        QFETCH(QString, failure);
        TestHttpServer server(m_certs.server, m_certs.serverKey);
        // The endpoint may have a path of its own: "/mirror" is put in front of the product's
        // path, not replaced by it.
        server.answer("GET", "/mirror/products/noaa-planetary-k-index.json", answer);
        QTemporaryDir data;
        const QString kept = data.filePath(ObservedKpProduct.FileName);
        QVERIFY(KeepProduct(data.path(), ObservedKpProduct, KeptKp));
        TProductFetchSettings settings = Settings(server.url().toString() + "/mirror", data.path());
        TProductSpec spec = ObservedKpProduct;
        // Only this copy of the spec is changed. 1.5 seconds keeps the hanging row short, while
        // the slow row must still complete.
        spec.ResponseTimeoutMs = 1500;

        const TObservedKp kp = FetchProduct(settings, spec, &ReadObservedKp);
        QVERIFY2(failure.isEmpty() ? kp.Source.Complete : kp.Source.Status.contains(failure), qPrintable(kp.Source.Status));
        // The kept file must equal the body byte for byte, so the product is stored as received
        // and not written anew from the parsed values.
        QCOMPARE(ReadFixtureBytes(kept), failure.isEmpty() ? FreshKp : KeptKp);
        // The last good values come back from the kept copy, with their own time.
        const TObservedKp last = ReadProduct(kept, ObservedKpProduct, &ReadObservedKp);
        QVERIFY(last.Source.Complete);
        QCOMPARE(last.Source.Time, failure.isEmpty() ? EncodeDateTime(2026, 5, 9, 3) : EncodeDateTime(2026, 5, 9, 0));

        // One request even in the failing rows: a fetch does not try again by itself.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].userAgent, QByteArray("VelkaroSkyfarer/" VELKARO_VERSION));
    }

    void realNowcastFetchedAndKept()
    {
        const QByteArray product = ReadFixtureBytes(RealOvationPath);
        TestHttpServer server(m_certs.server, m_certs.serverKey);
        server.answer("GET", OvationProduct.Path.toUtf8(), {TTestAnswer::Complete, 200, product});
        QTemporaryDir data;
        // The folder "new" does not exist yet, so the fetch has to create it before it can keep
        // the product.
        const TOvationNowcast nowcast =
            FetchProduct(Settings(server.url().toString(), data.path() + "/new"), OvationProduct, &ReadOvationNowcast);
        QVERIFY2(nowcast.Source.Complete, qPrintable(nowcast.Source.Status));
        QCOMPARE(FormatIsoUtc(nowcast.Observed), QString("2025-01-12T21:42:00Z"));
        QCOMPARE(ReadFixtureBytes(data.filePath("new/" + OvationProduct.FileName)), product);

        // Certificates are verified: without the test authority nothing is read or kept.
        TProductFetchSettings untrusted = Settings(server.url().toString(), data.path() + "/untrusted");
        // The server's certificate is signed by the test authority, which the system does not
        // know, so the connection must fail without this entry.
        untrusted.ExtraCaCertificates.clear();
        const TOvationNowcast refused = FetchProduct(untrusted, OvationProduct, &ReadOvationNowcast);
        QVERIFY(!refused.Source.Complete);
        QVERIFY(!refused.Source.Status.isEmpty());
        QVERIFY(!QFile::exists(data.filePath("untrusted/" + OvationProduct.FileName)));
    }

    // Checks that a second start of a running product is turned down, that another product can run
    // beside it, and that destroying the downloads ends a request still waiting.
    void onePerProductAtATime()
    {
        // The server answers from its own thread; the Kp product hangs far beyond the test.
        TestHttpServer server(m_certs.server, m_certs.serverKey);
        server.answer("GET", ObservedKpProduct.Path.toUtf8(), {TTestAnswer::Silent});
        server.answer("GET", SolarWindMagProduct.Path.toUtf8(),
                      {TTestAnswer::Complete, 200, Table(MagHeader, {MagRow(0, "\"-3.5\"", "\"6.1\"")})});
        QThread serverThread;
        server.moveToThread(&serverThread);
        serverThread.start();
        QTemporaryDir data;
        const TProductFetchSettings settings = Settings(server.url().toString(), data.path());
        TProductSpec hanging = ObservedKpProduct;
        // Two minutes is far longer than the test lasts, so the timeout cannot be what ends this
        // request below.
        hanging.ResponseTimeoutMs = 120000;

        auto downloads = std::make_unique<TSourceDownloads>();
        int kpResults = 0;
        // The first start is accepted. The second, for the same product, returns false and its
        // handler must never run.
        QVERIFY(downloads->Start<TObservedKp>(settings, hanging, &ReadObservedKp, [&](const TObservedKp &) { ++kpResults; }));
        QVERIFY(!downloads->Start<TObservedKp>(settings, hanging, &ReadObservedKp, [&](const TObservedKp &) { ++kpResults; }));
        QVERIFY(downloads->Running(hanging));

        QThread *handlerThread = nullptr;
        std::optional<TSolarWindMag> mag;
        QVERIFY(downloads->Start<TSolarWindMag>(settings, SolarWindMagProduct, &ReadSolarWindMag,
                                                [&](const TSolarWindMag &result) {
                                                    handlerThread = QThread::currentThread();
                                                    mag = result;
                                                }));
        // The retry loop processes events, and that is how the result reaches the handler on this
        // thread.
        QTRY_VERIFY_WITH_TIMEOUT(mag.has_value(), 10000);
        // The handler may touch the form's data without locks because it runs on the thread that
        // started the download.
        QCOMPARE(handlerThread, QThread::currentThread());
        QVERIFY(mag->Source.Complete);
        QCOMPARE(*mag->Samples[0].Bz, -3.5);
        QVERIFY(!downloads->Running(SolarWindMagProduct));
        QVERIFY(downloads->Running(hanging));

        // Going away stops the hanging request at once; its result is dropped.
        QElapsedTimer closing;
        // Measures the destructor alone. Had it waited for the response timeout, it would take up
        // to 120 seconds and not under 2.
        closing.start();
        downloads.reset();
        QVERIFY2(closing.elapsed() < 2000, qPrintable(QString("stopped after %1 ms").arg(closing.elapsed())));
        // A result still queued would be delivered now and raise the count, which must stay 0.
        QCoreApplication::processEvents();
        QCOMPARE(kpResults, 0);
        // The thread must have finished before its QThread object goes out of scope, because Qt
        // aborts when a running one is destroyed.
        serverThread.quit();
        serverThread.wait();
    }

private:
    // Settings for a fetch that accepts the test server. The authority is added here, so a test
    // that wants a refusal has to clear it again.
    TProductFetchSettings Settings(const QString &endpoint, const QString &dataFolder) const
    {
        TProductFetchSettings settings;
        settings.Endpoint = QUrl(endpoint);
        settings.DataFolder = dataFolder;
        settings.ExtraCaCertificates = {m_certs.authority};
        settings.ConnectTimeoutMs = 2000;
        return settings;
    }

    // Lives as long as the test object, so the certificate files outlast every test function.
    QTemporaryDir m_certFolder;
    TTestCertificates m_certs;
};

// The tests need an event loop for the network but no window, so a core application is enough.
QTEST_GUILESS_MAIN(ProductDownloadTest)
#include "tst_ProductDownload.moc"
