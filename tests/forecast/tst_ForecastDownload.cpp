/*
 * Runs the forecast download against local HTTP and HTTPS servers and checks the parsed result,
 * the failure text, the raw copy on disk and the requests the server saw. Most tests script a HEAD
 * answer for the service root and a GET answer for the product, build settings that trust the test
 * authority, and then call RunForecastDownload directly. Others go through TSourceDownloads or a
 * worker thread, to check the hand-over to the calling thread, the memory held during an endless
 * body and the stop token. The certificates have to be made before any other test runs, and the
 * tests share one data folder, so a raw copy can outlive the test that wrote it.
 */
#include "forecast/ForecastDownload.h"
#include "forecast/SourceDownloads.h"
#include "support/ForecastFixtures.h"
#include "support/TestHttpServer.h"

#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtConcurrent>
#include <stop_token>

Q_DECLARE_METATYPE(TTestAnswer)

namespace {

const QByteArray ProductPath = "/text/3-day-forecast.txt";

// Fixtures are turned into Latin-1 bytes because the server sends bytes and the raw copy is
// compared byte for byte.
QByteArray Fixture(const char *name)
{
    return ForecastFixture(QString::fromLatin1(name)).toLatin1();
}

// A size line of /proc/self/status ("VmRSS", "VmHWM": the largest since the last reset), in bytes.
qint64 StatusBytes(const QByteArray &key)
{
    // A line such as "VmRSS:     2048 kB" loses its key and blanks, is split at the space and
    // gives 2048 * 1024 = 2097152 bytes. The result is -1 when the file cannot be opened or has no
    // such line.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Writing "5" to clear_refs makes Linux set the peak resident size back to the present one, so
// that a later VmHWM covers only what came after. Returns false where the file cannot be opened or
// written.
bool ResetPeakResident()
{
    QFile clear("/proc/self/clear_refs");
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// A missing file and an empty one both come back as an empty array, so a caller who has to tell
// them apart must check for existence as well.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ForecastDownloadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void requests();
    void headFailures_data();
    void headFailures();
    void handOver();
    void mirrorKeepsItsPath_data();
    void mirrorKeepsItsPath();
    void hugeChunkedBodyStopsAtTheCap();
    void stopAbortsAStalledDownload();

private:
    // Settings for the given endpoint that trust the test authority and write below the shared
    // data folder; a test changes its own copy for special cases.
    TProductFetchSettings Settings(const QUrl &endpoint) const;
    // The forecast's product with a response time-out of the test's own.
    static TProductSpec Spec(int responseTimeoutMs = 1500);

    // Both folders live as long as the test object and are removed with it.
    QTemporaryDir m_certFolder;
    QTemporaryDir m_dataFolder;
    TTestCertificates m_certs;
};

void ForecastDownloadTest::initTestCase()
{
    // The folder is checked first, since the certificates are written into it. If this function
    // fails, Qt Test skips the tests that need them.
    QVERIFY(m_certFolder.isValid() && m_dataFolder.isValid());
    QVERIFY2(MakeTestCertificates(m_certFolder.path(), m_certs), "openssl could not make the test certificates");
}

TProductFetchSettings ForecastDownloadTest::Settings(const QUrl &endpoint) const
{
    TProductFetchSettings settings;
    settings.Endpoint = endpoint;
    settings.DataFolder = m_dataFolder.path() + "/Velkarion";
    // The servers' certificate is signed by the test's own authority, which the system does not
    // know. Clearing this list is how other tests provoke a TLS failure.
    settings.ExtraCaCertificates = {m_certs.authority};
    settings.ConnectTimeoutMs = 2000;
    return settings;
}

TProductSpec ForecastDownloadTest::Spec(int responseTimeoutMs)
{
    // Works on a copy, so the path and the other values stay those of the real product and only
    // the waiting time differs.
    TProductSpec spec = ForecastProduct;
    spec.ResponseTimeoutMs = responseTimeoutMs;
    return spec;
}

// The rows fall into three groups: a body that arrives whole, a HEAD that is refused, and a GET
// that fails. The expected raw copy differs between them: the body as sent, no file at all, or an
// empty file.
void ForecastDownloadTest::answers_data()
{
    QTest::addColumn<TTestAnswer>("head");
    QTest::addColumn<TTestAnswer>("get");
    QTest::addColumn<bool>("happy");
    QTest::addColumn<QString>("failure"); // a piece of the failure line, empty for none
    QTest::addColumn<QByteArray>("raw"); // "absent" when no raw copy is left

    const TTestAnswer ok{TTestAnswer::Complete, 200, "<html>root</html>"};
    const QByteArray quiet = Fixture("2026-09-28-0030.txt");
    const QByteArray storm = Fixture("storm-2025-06-01-1230.txt");
    // Cut just before the first "09-12UT" row, so the transfer succeeds but the table is
    // incomplete. The row therefore expects no failure text and yet no usable forecast.
    const QByteArray truncated = quiet.left(quiet.indexOf("09-12UT"));
    const QByteArray page = "<html>Not here</html>";
    // A good product behind a refused HEAD: were the GET sent all the same, the row would turn
    // happy and fail.
    const TTestAnswer unused{TTestAnswer::Complete, 200, quiet};

    QTest::newRow("complete product") << ok << TTestAnswer{TTestAnswer::Complete, 200, quiet} << true << "" << quiet;
    QTest::newRow("storm product") << ok << TTestAnswer{TTestAnswer::Complete, 200, storm} << true << "" << storm;
    QTest::newRow("truncated product")
        << ok << TTestAnswer{TTestAnswer::Complete, 200, truncated} << false << "" << truncated;
    QTest::newRow("HEAD 404") << TTestAnswer{TTestAnswer::Complete, 404, {}} << unused << false << "HTTP 404"
                              << QByteArray("absent");
    QTest::newRow("HEAD 400") << TTestAnswer{TTestAnswer::Complete, 400, {}} << unused << false << "HTTP 400"
                              << QByteArray("absent");
    QTest::newRow("HEAD 407") << TTestAnswer{TTestAnswer::Complete, 407, {}} << unused << false << "HTTP 407"
                              << QByteArray("absent");
    QTest::newRow("HEAD 418") << TTestAnswer{TTestAnswer::Complete, 418, {}} << unused << false << "HTTP 418"
                              << QByteArray("absent");
    QTest::newRow("HEAD 500") << TTestAnswer{TTestAnswer::Complete, 500, {}} << unused << false << "HTTP 500"
                              << QByteArray("absent");
    // The body of an error page is kept as the raw copy although the download counts as failed.
    QTest::newRow("GET 404 page") << ok << TTestAnswer{TTestAnswer::Complete, 404, page} << false << "HTTP 404" << page;
    QTest::newRow("GET 400 page") << ok << TTestAnswer{TTestAnswer::Complete, 400, page} << false << "HTTP 400" << page;
    // From here on the body never arrives as a whole. The expected raw copy is an empty
    // QByteArray, which means that the file exists with nothing in it, unlike "absent".
    QTest::newRow("GET cut off mid-body")
        << ok << TTestAnswer{TTestAnswer::CutBody, 200, quiet} << false << "closed" << QByteArray();
    QTest::newRow("GET never answers") << ok << TTestAnswer{TTestAnswer::Silent} << false << "no answer in time" << QByteArray();
    QTest::newRow("GET body without end") << ok << TTestAnswer{TTestAnswer::Endless} << false << "1 MiB" << QByteArray();
    // The padding alone is as long as the cap, so the body exceeds it by exactly the length of the
    // product. The product at its start is valid, which shows that an oversized body is refused
    // even when its beginning could be parsed.
    QTest::newRow("GET body over 1 MiB")
        << ok << TTestAnswer{TTestAnswer::Complete, 200, quiet + QByteArray(MaxForecastBodyBytes, ' ')}
        << false << "1 MiB" << QByteArray();
}

// Runs one download per row and then compares three views of it: the returned result, the raw file
// on disk, and that file read again through ReadProduct.
void ForecastDownloadTest::answers()
{
    QFETCH(TTestAnswer, head);
    QFETCH(TTestAnswer, get);
    QFETCH(bool, happy);
    QFETCH(QString, failure);
    QFETCH(QByteArray, raw);

    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/", head);
    server.answer("GET", ProductPath, get);
    const TProductFetchSettings settings = Settings(server.url());

    const TForecastDownload download = RunForecastDownload(settings, Spec());
    // Holds for the refused HEAD rows too: an HTTP status is an answer from the service. Delivered
    // is false when no answer came at all, as headFailures() checks.
    QVERIFY(download.Delivered);
    QCOMPARE(download.Product.Forecast.ThreeDayHappy, happy);
    // Complete needs both a parsed forecast and a transfer without failure.
    QCOMPARE(download.Product.Source.Complete, happy && failure.isEmpty());
    if (!failure.isEmpty())
        QCOMPARE(download.Product.Source.Status, download.Failure);
    if (happy)
        QCOMPARE(download.Product.Source.Time, download.Product.Forecast.fDatetime);
    QVERIFY2(failure.isEmpty() ? download.Failure.isEmpty() : download.Failure.contains(failure),
             qPrintable(download.Failure));
    const QString rawPath = settings.DataFolder + "/" + RawForecastFileName;
    // Existence is checked apart from the content, because ReadFile() gives an empty array for a
    // missing file as well. The data folder is shared by the rows, so "absent" after a row that
    // kept a copy also shows that the old copy was removed.
    QCOMPARE(QFile::exists(rawPath), raw != "absent");
    if (raw != "absent") {
        QCOMPARE(ReadFile(rawPath), raw);
        // The kept copy reads back through the seam as the download read it.
        const TForecastProduct kept = ReadProduct(KeptProductPath(settings.DataFolder, ForecastProduct),
                                                  ForecastProduct, &ReadForecastProduct);
        QCOMPARE(kept.Source.Complete, happy);
        QCOMPARE(kept.Forecast.Kp3dx, download.Product.Forecast.Kp3dx);
        QCOMPARE(kept.Source.Time, download.Product.Forecast.fDatetime);
    }
    // The reference is parsed from the expected bytes, not from the file, so a copy damaged on its
    // way would show here.
    if (happy)
        QCOMPARE(download.Product.Forecast.Kp3dx, ParseThreeDayForecast(QString::fromLatin1(raw)).Kp3dx);
}

// Checks what goes over the wire: a HEAD of the root, then a GET of the product, both with the
// program's user agent.
void ForecastDownloadTest::requests()
{
    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
    server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, Fixture("2026-09-28-0030.txt")});
    QVERIFY(RunForecastDownload(Settings(server.url()), Spec()).Product.Forecast.ThreeDayHappy);

    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests()[0].method, QByteArray("HEAD"));
    QCOMPARE(server.requests()[0].path, QByteArray("/"));
    QCOMPARE(server.requests()[1].method, QByteArray("GET"));
    QCOMPARE(server.requests()[1].path, ProductPath);
    for (const TTestRequest &request : server.requests())
        QCOMPARE(request.userAgent, QByteArray("VelkaroSkyfarer/" VELKARO_VERSION));

    // No GET after a refused HEAD.
    TestHttpServer refusing(m_certs.server, m_certs.serverKey);
    refusing.answer("HEAD", "/", {TTestAnswer::Complete, 404, {}});
    RunForecastDownload(Settings(refusing.url()), Spec());
    QCOMPARE(refusing.requests().size(), 1);
}

// The kinds are plain words that headFailures() turns into an endpoint and settings.
void ForecastDownloadTest::headFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("certificate from an unknown authority") << "untrusted";
    QTest::newRow("TLS server that never answers") << "silent-tls";
    QTest::newRow("HTTP server that never answers") << "silent-http";
    QTest::newRow("nobody listening") << "closed";
}

// Covers the cases in which the HEAD gets no HTTP answer. The result must then be undelivered,
// carry a failure text and leave no raw copy behind.
void ForecastDownloadTest::headFailures()
{
    QFETCH(QString, kind);
    TestHttpServer tls(m_certs.server, m_certs.serverKey);
    tls.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
    TestHttpServer plain;
    plain.answer("HEAD", "/", {TTestAnswer::Silent});

    TProductFetchSettings settings = Settings(tls.url());
    // Short limits for the connection here and for the response in Spec(300) keep the silent rows
    // quick.
    settings.ConnectTimeoutMs = 300;
    if (kind == "untrusted")
        settings.ExtraCaCertificates.clear();
    QUrl silent = plain.url();
    // The plain server's port is addressed as https: the TCP connection succeeds, but the server
    // never takes part in the TLS handshake.
    if (kind == "silent-tls") {
        silent.setScheme("https");
        settings.Endpoint = silent;
    }
    if (kind == "silent-http")
        settings.Endpoint = silent;
    if (kind == "closed") {
        QUrl closed = plain.url();
        { TestHttpServer gone; closed.setPort(gone.url().port()); }
        settings.Endpoint = closed;
    }
    // An old raw copy is planted first, so that its absence afterwards proves a removal and not
    // merely that nothing was written. The folder is created here because this test may be run on
    // its own.
    const QString rawPath = settings.DataFolder + "/" + RawForecastFileName;
    QDir().mkpath(settings.DataFolder);
    QFile stale(rawPath);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("stale");
    stale.close();

    const TForecastDownload download = RunForecastDownload(settings, Spec(300));
    QVERIFY(!download.Delivered);
    QVERIFY(!download.Failure.isEmpty());
    QVERIFY(!QFile::exists(rawPath));
    if (kind.startsWith("silent"))
        QVERIFY2(download.Failure.contains("in time"), qPrintable(download.Failure));
    // With an unknown authority the client breaks off during the handshake, before any HTTP
    // request is sent. The other kinds never address this server.
    QCOMPARE(tls.requests().size(), 0);
}

// Runs the download through TSourceDownloads: one at a time per product, with the result handed to
// a handler on the thread that started it.
void ForecastDownloadTest::handOver()
{
    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
    server.answer("GET", ProductPath, {TTestAnswer::Complete, 200, Fixture("2024-05-14-1230.txt")});
    // Captures nothing, so the same function can serve each Start() below and run on another
    // thread.
    const auto fetch = [](const TProductFetchSettings &s) { return RunForecastDownload(s, Spec()); };

    TSourceDownloads downloads;
    QThread *handlerThread = nullptr;
    std::optional<TForecastDownload> delivered;
    QVERIFY(downloads.Start<TForecastDownload>(ForecastProduct, Settings(server.url()), fetch,
                                               [&](const TForecastDownload &download) {
                                                   handlerThread = QThread::currentThread();
                                                   delivered = download;
                                               }));
    // No events are processed between the two calls, so the first download cannot have been handed
    // over yet and the second must be refused, however fast the server is.
    QVERIFY(!downloads.Start<TForecastDownload>(ForecastProduct, Settings(server.url()), fetch,
                                                [](const TForecastDownload &) {}));
    // The waiting macro runs the event loop, which both the server and the hand-over on this
    // thread depend on.
    QTRY_VERIFY_WITH_TIMEOUT(!downloads.Running(ForecastProduct), 10000);
    // The product counts as running until its handler has returned.
    QVERIFY(delivered.has_value());
    QCOMPARE(handlerThread, QThread::currentThread());
    QVERIFY(delivered->Delivered);
    QVERIFY(delivered->Product.Forecast.ThreeDayHappy);
    QCOMPARE(delivered->Product.Forecast.Kp3dx[8], 5.00);
    // One HEAD and one GET: the refused second start has sent nothing.
    QCOMPARE(server.requests().size(), 2);

    // A failed HEAD is handed over as undelivered.
    TProductFetchSettings refused = Settings(server.url());
    // Without the test authority the TLS handshake fails, so the HEAD gets no answer.
    refused.ExtraCaCertificates.clear();
    // The next wait looks for a value, so the one from the first download has to go.
    delivered.reset();
    QVERIFY(downloads.Start<TForecastDownload>(ForecastProduct, refused, fetch,
                                               [&](const TForecastDownload &download) { delivered = download; }));
    QTRY_VERIFY_WITH_TIMEOUT(delivered.has_value(), 10000);
    QVERIFY(!delivered->Delivered);
    QVERIFY(!delivered->Product.Source.Complete);
}

void ForecastDownloadTest::mirrorKeepsItsPath_data()
{
    QTest::addColumn<QString>("endpointPath");
    QTest::newRow("mirror path") << "/mirror/swpc";
    QTest::newRow("mirror path with a slash") << "/mirror/swpc/";
}

// With or without a closing slash the endpoint must lead to the same two requests: HEAD
// "/mirror/swpc/" and GET "/mirror/swpc/text/3-day-forecast.txt". A path that was dropped or
// joined with a double slash would miss the scripted answers.
void ForecastDownloadTest::mirrorKeepsItsPath()
{
    QFETCH(QString, endpointPath);
    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/mirror/swpc/", {TTestAnswer::Complete, 200, {}});
    server.answer("GET", "/mirror/swpc" + ProductPath, {TTestAnswer::Complete, 200, Fixture("2026-09-28-0030.txt")});
    QUrl endpoint = server.url();
    endpoint.setPath(endpointPath);

    const TForecastDownload download = RunForecastDownload(Settings(endpoint), Spec());
    QVERIFY2(download.Failure.isEmpty(), qPrintable(download.Failure));
    QVERIFY(download.Product.Forecast.ThreeDayHappy);
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requests()[0].path, QByteArray("/mirror/swpc/"));
    QCOMPARE(server.requests()[1].path, "/mirror/swpc" + ProductPath);
}

void ForecastDownloadTest::hugeChunkedBodyStopsAtTheCap()
{
    // The server pushes a chunked body without end from its own thread as fast as the client
    // takes it; the time-outs are far away, so only the cap can end the download.
    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
    server.answer("GET", ProductPath, {TTestAnswer::Chunked});
    QThread serverThread;
    // The server has to run elsewhere because this thread blocks in result() below and processes
    // no events meanwhile.
    server.moveToThread(&serverThread);
    serverThread.start();
    const TProductFetchSettings settings = Settings(server.url());

    // The peak is reset before the baseline is read, so that the difference covers the download
    // and not earlier tests.
    QVERIFY(ResetPeakResident());
    const qint64 baseline = StatusBytes("VmRSS");
    // On a worker thread, as the window runs it.
    const TForecastDownload download = QtConcurrent::run([&] { return RunForecastDownload(settings, Spec(120000)); }).result();
    const qint64 peak = StatusBytes("VmHWM");
    const qint64 sent = server.bodyBytesSent();
    // The thread is ended before the checks below: a failing check returns at once and would
    // destroy a QThread that is still running.
    serverThread.quit();
    serverThread.wait();

    // The text names the cap, so a download that ended through a time-out would not pass.
    QVERIFY2(download.Failure.contains("larger than 1 MiB"), qPrintable(download.Failure));
    // What left the server beyond the cap can only sit in the system's socket buffers.
    QVERIFY2(sent < MaxForecastBodyBytes + (16 << 20), qPrintable(QString("%1 bytes sent").arg(sent)));
#if !defined(__SANITIZE_ADDRESS__) && !(defined(__has_feature) && __has_feature(address_sanitizer))
    // AddressSanitizer keeps freed memory in quarantine: resident size says nothing there.
    QVERIFY2(peak - baseline < (16 << 20), qPrintable(QString("peak %1 MB above the baseline").arg((peak - baseline) >> 20)));
#endif
}

// A stop request has to end a waiting download promptly, and one made beforehand has to keep it
// from starting.
void ForecastDownloadTest::stopAbortsAStalledDownload()
{
    TestHttpServer server(m_certs.server, m_certs.serverKey);
    server.answer("HEAD", "/", {TTestAnswer::Complete, 200, {}});
    server.answer("GET", ProductPath, {TTestAnswer::Silent});
    TProductFetchSettings settings = Settings(server.url());
    std::stop_source stop;
    settings.Stop = stop.get_token();

    // On a worker thread, as the window runs it.
    QFuture<TForecastDownload> future = QtConcurrent::run([settings] { return RunForecastDownload(settings, Spec(120000)); });
    // Both requests must have arrived, otherwise the stop could hit the HEAD and the result would
    // be undelivered.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 2, 10000);
    // A short pause shows that the download really is stalled before it is stopped.
    QTest::qWait(100);
    QVERIFY(!future.isFinished());
    stop.request_stop();
    // Far sooner than any time-out.
    QTRY_VERIFY_WITH_TIMEOUT(future.isFinished(), 2000);
    // The HEAD was answered: the failed GET is delivered like any failure.
    QVERIFY(future.result().Delivered);
    QVERIFY2(future.result().Failure.contains("stopped"), qPrintable(future.result().Failure));

    // A stop requested before the start sends nothing.
    TestHttpServer idle(m_certs.server, m_certs.serverKey);
    // The settings still hold the token of the source that was stopped above, so this run begins
    // with the stop already requested.
    settings.Endpoint = idle.url();
    const TForecastDownload download = RunForecastDownload(settings, Spec());
    QVERIFY(!download.Delivered);
    QVERIFY2(download.Failure.contains("stopped"), qPrintable(download.Failure));
    QCOMPARE(idle.requests().size(), 0);
}

// Needs no window, so a QCoreApplication is enough; it provides the event loop on which servers in
// this thread answer.
QTEST_GUILESS_MAIN(ForecastDownloadTest)
#include "tst_ForecastDownload.moc"
