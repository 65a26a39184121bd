#pragma once
// The 3-day forecast as a data source: a HEAD on the endpoint, the GET of the product, its raw
// copy in the data folder, and the parse.
#include "forecast/DataSource.h"
#include "forecast/ForecastParser.h"

inline const QString ForecastProductPath = QStringLiteral("/text/3-day-forecast.txt");
inline const QString RawForecastFileName = QStringLiteral("3day_orginal.txt");
// A product is a few kilobytes; a longer body counts as a failed GET.
inline constexpr qint64 MaxForecastBodyBytes = 1 << 20;

// Checked hourly by the update cycle; the kept copy is the raw answer, whatever it held.
extern const TProductSpec ForecastProduct;

// The forecast as its source reads it: Source.Complete when the Kp table read whole,
// Source.Time the issue time.
struct TForecastProduct {
    TSourceStatus Source;
    TForecastResult Forecast;
};

// The raw product in the single-byte code page, as it is kept.
TForecastProduct ReadForecastProduct(const QByteArray &raw);

struct TForecastDownload {
    // False when the HEAD request failed: there is no result to hand over.
    bool Delivered = false;
    // One line on a network failure or an HTTP error status; empty when the product arrived.
    QString Failure;
    TForecastProduct Product;
};

// HEAD on the endpoint (its path kept, as for a mirror), GET of the product, raw copy, parse.
// Blocks the calling thread, which needs no running event loop (a worker thread will do).
TForecastDownload RunForecastDownload(const TProductFetchSettings &settings,
                                      const TProductSpec &spec = ForecastProduct);
