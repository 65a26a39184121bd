// The window side of the forecast download: the worker is started here, and its result is
// installed on the user-interface thread.
#include "shell/TForm1.h"

#include "forecast/ForecastDownload.h"
#include "forecast/HttpsFetch.h"
#include "shell/view/ViewItems.h"

#include <QTabWidget>
#include <cstdio>

// Starts from the defaults and overrides the endpoint and certificates only when the options name
// them. caError is written only when a CA file is given, so the caller passes an empty string and
// checks it before using the settings.
TProductFetchSettings TForm1::SourceFetchSettings(QString &caError) const
{
    TProductFetchSettings settings;
    if (!Options.ForecastEndpoint.isEmpty())
        settings.Endpoint = QUrl(Options.ForecastEndpoint);
    settings.DataFolder = DataFolder;
    if (!Options.ForecastCaFile.isEmpty()) {
        const TCaFile ca = ReadCaFile(Options.ForecastCaFile);
        caError = ca.Error;
        settings.ExtraCaCertificates = ca.Certificates;
    }
    return settings;
}

void TForm1::Download3DayAnonymeousNOAA()
{
    // One forecast download at a time: a second would remove and rewrite the same raw copy.
    if (Downloads.Running(ForecastProduct))
        return;
    QString caError;
    const TProductFetchSettings settings = SourceFetchSettings(caError);
    if (!caError.isEmpty()) {
        // Without the authorities the user asked for, the download would trust others instead.
        Forecast.Status = QStringLiteral("Forecast not downloaded: --forecast-ca-file ") + caError;
        std::fprintf(stderr, "%s\n", qPrintable(Forecast.Status));
        ForecastStatusLine->SetText(Forecast.Status);
        setWindowTitle("Failed");
        return;
    }
    Downloads.Start<TForecastDownload>(
        ForecastProduct, settings, [](const TProductFetchSettings &s) { return RunForecastDownload(s); },
        [this](const TForecastDownload &download) {
            // Delivered is false only when the HEAD went unanswered; an HTTP error status still
            // passes through Download3DayResult, with whatever was parsed.
            if (download.Delivered)
                Download3DayResult(download.Product.Forecast);
            else
                LogForecastUndelivered(download.Failure);
        });
}

void TForm1::Download3DayResult(const TForecastResult &result)
{
    const TForecastDelivery delivery = ApplyForecastResult(result, ReadClock(), Forecast);
    // Coverage of the present decides what is shown, completeness what is stored.
    if (delivery.CoversPresent) {
        Tabs->setTabEnabled(int(TTab::Forecast), true);
        Make3DayKpPlot();
        ForecastChange();
    }
    ForecastStatusLine->SetText(Forecast.Status);
    FormResize();
    if (delivery.Complete) {
        WriteForecast();
        NowButton3DClick(nullptr);
    } else {
        setWindowTitle("Failed");
    }
    // Comes last: it has the stored file read again, so WriteForecast must have run, and after a
    // failure it looks into the raw copy for a product header.
    LogForecastDelivery(delivery.Complete, result.fDatetime);
}
