/*
 * Turns the shared fetch options into settings and applies the rules common to the fetching
 * commands. ProductFetchOptions gathers endpoint, certificates and folder, and RequireComplete
 * then judges the product that was fetched or read from a file. Options are checked while the
 * settings are built, so a bad one stops the command before any request.
 */
#include "cli/CliFetchOptions.h"
#include "core/DataFolder.h"
#include "forecast/HttpsFetch.h"
#include "spaceweather/ProductSource.h"

QUrl EndpointOption(const CliArgs &args, const QUrl &fallback)
{
    const auto endpoint = args.value("--endpoint");
    if (!endpoint)
        return fallback;
    const QUrl url(*endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !QStringList{"https", "http"}.contains(url.scheme()))
        throw CliUsageError(QStringLiteral("--endpoint: not an http(s) address: %1").arg(*endpoint).toStdString());
    return url;
}

QList<QSslCertificate> CaFileOption(const CliArgs &args)
{
    const auto path = args.value("--ca-file");
    if (!path)
        return {};
    const TCaFile ca = ReadCaFile(*path);
    // A file that does not open is a failed operation (exit 1); one that opens but has an error in
    // it is a bad argument (exit 2).
    if (!ca.Opened)
        throw CliFailure(ca.Error.toStdString());
    if (!ca.Error.isEmpty())
        throw CliUsageError(("--ca-file " + ca.Error).toStdString());
    return ca.Certificates;
}

// Fetched products are kept only in a folder the caller names.
QString DataFolderOption(const CliArgs &args) { return args.value("--data-folder").value_or(QString()); }

TProductFetchSettings ProductFetchOptions(const CliArgs &args)
{
    TProductFetchSettings settings;
    // The default endpoint of a fresh settings object serves as the fallback.
    settings.Endpoint = EndpointOption(args, settings.Endpoint);
    settings.ExtraCaCertificates = CaFileOption(args);
    settings.DataFolder = DataFolderOption(args);
    return settings;
}

void RequireComplete(const TSourceStatus &source)
{
    if (!source.Complete)
        throw CliFailure(source.Status.toStdString());
}

void RequireFileOrFetch(const CliArgs &args)
{
    // The two sides are equal when both options are given and when neither is, so one test covers
    // both mistakes.
    if (args.has("--file") == args.has("--fetch"))
        throw CliUsageError("give either --file F or --fetch");
}
