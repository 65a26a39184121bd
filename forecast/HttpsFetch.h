#pragma once
// One HTTP(S) request under the program's client rules: certificates verified (the system's
// authorities and any extra ones), the program's User-Agent, a connection and a response
// time-out, a cap on the body (the request is aborted as soon as the body passes it, and no
// more than a small read buffer beyond it is ever held), and an abort from another thread.
#include "forecast/HttpResponse.h"

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <stop_token>

struct THttpRules {
    QList<QSslCertificate> ExtraCaCertificates; // trusted besides the system's
    int ConnectTimeoutMs = 5000;
    int ResponseTimeoutMs = 15000;
    qint64 MaxBodyBytes = 1 << 20; // a longer body fails the request
    std::stop_token Stop;          // a requested stop aborts the request at once
};

struct THttpAnswer {
    bool Answered = false; // a status line arrived and the body was received completely
    int Status = 0;
    QByteArray Body;
    // One line on a network failure or an HTTP error status; empty for a 2xx/3xx answer.
    QString Error;
};

// verb is "GET" or "HEAD", over one connection per request (closed after the answer).
// Redirects to an address no less safe are followed. Runs a local event loop; the calling
// thread needs none of its own.
THttpAnswer SendHttpRequest(const QByteArray &verb, const QUrl &url, const THttpRules &rules);

// The address of a product below an endpoint, keeping the endpoint's own path (a mirror):
// "https://host/mirror" + "/text/x.txt" is "https://host/mirror/text/x.txt".
QUrl ProductUrl(const QUrl &endpoint, const QString &productPath);

// PEM certificates from a file; Error names the file and the reason when there are none.
struct TCaFile {
    bool Opened = false;
    QList<QSslCertificate> Certificates;
    QString Error;
};
TCaFile ReadCaFile(const QString &path);
