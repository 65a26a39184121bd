#pragma once
// The options of every subcommand that fetches from the services endpoint.
#include "cli/CliCommand.h"
#include "spaceweather/ProductSource.h"

#include <QList>
#include <QSslCertificate>
#include <QUrl>

// --endpoint URL (http or https with a host), or fallback when absent; CliUsageError otherwise.
QUrl EndpointOption(const CliArgs &args, const QUrl &fallback);
// The certificates of --ca-file PEM (none when absent); CliFailure when the file cannot be read.
QList<QSslCertificate> CaFileOption(const CliArgs &args);
// --data-folder DIR, or none: then nothing is kept.
QString DataFolderOption(const CliArgs &args);

// --endpoint, --ca-file and --data-folder for the live products.
TProductFetchSettings ProductFetchOptions(const CliArgs &args);
// A refused product ends the command with its status (exit 1).
void RequireComplete(const TSourceStatus &source);

// Exactly one of --file F and --fetch; CliUsageError otherwise.
void RequireFileOrFetch(const CliArgs &args);

// The product of --file F or fetched with --fetch; a refused one ends the command (exit 1).
template <class TResult>
TResult FileOrFetchedProduct(const CliArgs &args, const TProductSpec &spec, TResult (*read)(const QByteArray &))
{
    TResult result = args.has("--fetch") ? FetchProduct(ProductFetchOptions(args), spec, read)
                                         : ReadProduct(args.text("--file"), spec, read);
    RequireComplete(result.Source);
    return result;
}
