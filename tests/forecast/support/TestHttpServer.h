#pragma once
// A small local HTTP/1.1 server for the download tests, plain or TLS, with scripted answers.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QUrl>
#include <atomic>

class QTcpServer;
class QTcpSocket;

struct TTestAnswer {
    enum Kind {
        Complete, // status, headers and the whole body
        Silent,   // reads the request and never answers
        CutBody,  // announces twice the body's length, sends the body and hangs up
        Endless,  // a body without end
        Chunked,  // a chunked body of 2 GiB, sent as fast as the client takes it
        Slow,     // the whole body, a tenth at a time every 100 ms
    };
    Kind kind = Complete;
    int status = 200;
    QByteArray body;
};

struct TTestRequest {
    QByteArray method;
    QByteArray path;
    QByteArray userAgent;
};

class TestHttpServer : public QObject {
public:
    TestHttpServer(); // plain HTTP
    TestHttpServer(const QSslCertificate &certificate, const QSslKey &key);
    ~TestHttpServer() override;

    QUrl url() const; // scheme://localhost:port
    void answer(const QByteArray &method, const QByteArray &path, const TTestAnswer &answer);
    const QList<TTestRequest> &requests() const { return m_requests; }
    // Body bytes that left for the client so far (counted for Chunked and Slow answers;
    // readable from any thread).
    qint64 bodyBytesSent() const { return m_bodyBytesSent; }

private:
    void start(QTcpServer *server);
    void serve(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const TTestRequest &request);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QMap<QByteArray, TTestAnswer> m_answers;
    QList<TTestRequest> m_requests;
    std::atomic<qint64> m_bodyBytesSent = 0;
};

// A throw-away certificate authority and a localhost server certificate made with the openssl
// command in a temporary folder; valid for two days.
struct TTestCertificates {
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;
    QString authorityPemPath;
};
bool MakeTestCertificates(const QString &folder, TTestCertificates &out);
