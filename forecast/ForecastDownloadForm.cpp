// The window side of the forecast download: the worker is started here, and its result is
// installed on the user-interface thread while the worker waits.
#include "shell/TForm1.h"

#include "forecast/ForecastDownload.h"
#include "forecast/ForecastState.h"
#include "forecast/HttpsFetch.h"
#include "shell/view/ViewItems.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QThread>
#include <cstdio>

TForm1::TForecastDownloadRun::~TForecastDownloadRun()
{
    Closing = true;
    Stop.request_stop();
    while (!Future.isFinished()) {
        QCoreApplication::sendPostedEvents(&Receiver, QEvent::MetaCall);
        QThread::msleep(10);
    }
}

void TForm1::Download3DayAnonymeousNOAA()
{
    if (!ForecastDownloadRun.Future.isFinished())
        return;
    TForecastDownloadSettings settings;
    if (!Options.ForecastEndpoint.isEmpty())
        settings.Endpoint = QUrl(Options.ForecastEndpoint);
    if (!Options.ForecastCaFile.isEmpty()) {
        // Without the authorities the user asked for, the download would trust others instead.
        const TCaFile ca = ReadCaFile(Options.ForecastCaFile);
        if (!ca.Error.isEmpty()) {
            ForecastStatus = QStringLiteral("Forecast not downloaded: --forecast-ca-file ") + ca.Error;
            std::fprintf(stderr, "%s\n", qPrintable(ForecastStatus));
            ForecastStatusLine->SetText(ForecastStatus);
            setWindowTitle("Failed");
            return;
        }
        settings.ExtraCaCertificates = ca.Certificates;
    }
    settings.DataFolder = DataFolder;
    ForecastDownloadRun.Stop = std::stop_source();
    settings.Stop = ForecastDownloadRun.Stop.get_token();
    ForecastDownloadRun.Future = StartForecastDownload(
        settings, &ForecastDownloadRun.Receiver,
        [this](const TForecastResult &result) {
            if (!ForecastDownloadRun.Closing)
                Download3DayResult(result);
        },
        [this](const QString &failure) {
            if (!ForecastDownloadRun.Closing)
                LogForecastUndelivered(failure);
        });
}

void TForm1::Download3DayResult(const TForecastResult &result)
{
    TForecastState state;
    state.KpForecast = KpForecast;
    state.Selection = KpSelection();
    state.ForecastValid = ForecastValid;
    state.ForecastIssueTime = ForecastIssueTime;
    state.ForecastStatus = ForecastStatus;
    state.DownloadRunCount = DownloadRunCount;
    state.DownloadCount = DownloadCount;
    state.ForecastRationale = ForecastRationale;

    const TForecastDelivery delivery = ApplyForecastResult(result, ReadClock(), state);

    KpForecast = state.KpForecast;
    TakeKpSelection(state.Selection);
    ForecastValid = state.ForecastValid;
    ForecastIssueTime = state.ForecastIssueTime;
    ForecastStatus = state.ForecastStatus;
    DownloadRunCount = state.DownloadRunCount;
    DownloadCount = state.DownloadCount;
    ForecastRationale = state.ForecastRationale;

    if (delivery.CoversPresent) {
        Tabs->setTabEnabled(int(TTab::Forecast), true);
        Make3DayKpPlot();
        ForecastChange();
    }
    ForecastStatusLine->SetText(ForecastStatus);
    FormResize();
    if (delivery.Complete) {
        WriteForecast();
        NowButton3DClick(nullptr);
    } else {
        setWindowTitle("Failed");
    }
    LogForecastDelivery(delivery.Complete, result.fDatetime);
}
