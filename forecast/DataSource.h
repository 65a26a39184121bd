#pragma once
// The shape every data source shares, the 3-day forecast and the live products alike: fetched
// over HTTPS under the program's client rules (SendHttpRequest, with the product's own body cap
// and time-out), read into a result that carries a source-neutral status, kept as a copy in the
// data folder, read back from that copy, and aged by the product's own time.
#include "astro/DateTime.h"
#include "forecast/HttpsFetch.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

inline const QString DefaultServicesEndpoint = QStringLiteral("https://services.swpc.noaa.gov");

// What a source says about the product it read.
struct TSourceStatus {
    bool Complete = false;
    QString Status;        // why the product was refused; empty when complete
    TDateTime Time = 0;    // the product's newest valid moment (an issue time), when complete
};

// A product as the services endpoint serves it.
struct TProductSpec {
    QString Name;          // in messages: "aurora nowcast"
    QString Path;          // below the endpoint
    QString FileName;      // the kept copy in the data folder
    qint64 MaxBytes = 0;   // far above the largest product ever served
    int ResponseTimeoutMs = 15000;
    int RefreshSeconds = 300;
};

struct TProductFetchSettings {
    QUrl Endpoint{DefaultServicesEndpoint};
    QString DataFolder; // receives the kept copies; created when missing; none kept when empty
    QList<QSslCertificate> ExtraCaCertificates;
    int ConnectTimeoutMs = 5000;
    std::stop_token Stop;
};

// The request rules for one product under these settings.
THttpRules ProductRules(const TProductFetchSettings &settings, const TProductSpec &spec);

// Minutes from the product's time to now (negative for a product from the future).
double AgeMinutes(TDateTime productTime, TDateTime now);

// The kept copy of a product in a data folder.
QString KeptProductPath(const QString &dataFolder, const TProductSpec &spec);

// The bytes of a product, or an error line: a failed request, an HTTP error, a body over the cap.
struct TProductBytes {
    QByteArray Bytes;
    QString Error;
};
TProductBytes FetchProductBytes(const TProductFetchSettings &settings, const TProductSpec &spec);
TProductBytes ReadProductFile(const QString &path, const TProductSpec &spec);
// Replaces the kept copy in one step; false when it could not be written completely.
bool KeepProduct(const QString &dataFolder, const TProductSpec &spec, const QByteArray &bytes);

// A result that says it was refused, for any reader's result type.
template <class TResult>
TResult RefusedProduct(const QString &status)
{
    TResult result;
    result.Source.Status = status;
    return result;
}

// Fetch → read → keep a complete product. A failed fetch or a refused product leaves the kept
// copy as it was.
template <class TResult>
TResult FetchProduct(const TProductFetchSettings &settings, const TProductSpec &spec,
                     TResult (*read)(const QByteArray &))
{
    const TProductBytes fetched = FetchProductBytes(settings, spec);
    if (!fetched.Error.isEmpty())
        return RefusedProduct<TResult>(fetched.Error);
    TResult result = read(fetched.Bytes);
    if (result.Source.Complete && !settings.DataFolder.isEmpty() && !KeepProduct(settings.DataFolder, spec, fetched.Bytes))
        result.Source.Status = QStringLiteral("%1 could not be kept in %2").arg(spec.Name, settings.DataFolder);
    return result;
}

// The product a file holds (a kept copy or one the user names).
template <class TResult>
TResult ReadProduct(const QString &path, const TProductSpec &spec, TResult (*read)(const QByteArray &))
{
    const TProductBytes file = ReadProductFile(path, spec);
    return file.Error.isEmpty() ? read(file.Bytes) : RefusedProduct<TResult>(file.Error);
}
