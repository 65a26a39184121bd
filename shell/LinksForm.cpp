// The link buttons: a reachability check on a background thread, then the system's browser.
#include "shell/LinkPorts.h"
#include "shell/TForm1.h"
#include "core/WebLinks.h"
#include "scene/CameraRig.h"
#include "shell/view/ViewItems.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QtConcurrent>

namespace {
constexpr int ReachabilityTimeoutMs = 10000;

constexpr int StopPollMs = 50;

// A HEAD request answered with a status below 400; given up when stop is set.
bool Reachable(const QString &link, const std::atomic_bool &stop)
{
    // Manager, reply and event loop all live on the calling pool thread, so waiting in the loop
    // never blocks the window.
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(link)};
    request.setTransferTimeout(ReachabilityTimeoutMs);
    request.setHeader(QNetworkRequest::UserAgentHeader, ProgramUserAgent);
    QNetworkReply *reply = manager.head(request);
    QEventLoop loop;
    // An answer, an error, the timeout and abort() all end in finished, so this one connection
    // ends the loop in every case.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer poll;
    // A plain atomic flag cannot wake an event loop, so a timer looks at it. Closing the window
    // thus waits about 50 ms for a running request, not its full timeout.
    QObject::connect(&poll, &QTimer::timeout, reply, [reply, &stop] {
        if (stop)
            reply->abort();
    });
    poll.start(StopPollMs);
    loop.exec();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without any HTTP answer the attribute is an invalid QVariant and the link counts as
    // unreachable. A 204 passes, a 404 does not.
    const bool ok = status.isValid() && status.toInt() > 0 && status.toInt() < 400;
    reply->deleteLater();
    return ok;
}

QString OrDefault(const QString &setting, const char *fallback)
{
    return setting.isEmpty() ? QString(fallback) : setting;
}
}

QString TForm1::WeatherMapBase() const { return OrDefault(Options.WeatherMapBase, DefaultWeatherMapBase); }

QString TForm1::ReverseGeocodingBase() const
{
    return OrDefault(Options.ReverseGeocodingBase, DefaultReverseGeocodingBase);
}

QString TForm1::ForecastCentreHome() const
{
    return OrDefault(Options.ForecastCentreHome, DefaultForecastCentreHome);
}

void TForm1::LinkButton3DClick(QObject *)
{
    LinkButton3D->setOpacity(0.5);
    LinkButtonSky->setOpacity(0.5);
    // Lets the dimming show before the check starts. Clicks already waiting may be handled in here
    // too, so the enabled test has to come after it.
    QCoreApplication::processEvents();
    if (!LinkButton3D->isEnabled())
        return;

    // The link buttons wait for this check; its answer is about this link alone.
    const std::array<TViewItem *, 4> buttons{LinkButton3D, LinkButtonSky, WeatherMapButton, ForecastCentreButton};
    for (TViewItem *button : buttons)
        button->setEnabled(false);
    // The check works on a copy, because other clicks can point EncyclopediaLink elsewhere while
    // it runs.
    const QString link = EncyclopediaLink;
    const std::atomic_bool &stop = LinkChecks->Stopping;
    LinkChecks->Running.addFuture(QtConcurrent::run(&LinkChecks->Pool, [this, link, buttons, &stop] {
        bool known;
        {
            QMutexLocker lock(&OpenedLinksLock);
            known = OpenedLinks.contains(link);
        }
        // A link that was opened before is still checked, so that a lost connection is reported
        // for it as well.
        const bool reachable = IsWebAddress(link) && Reachable(link, stop);
        bool open = false;
        if (reachable && !known) {
            // The lock is not held during the network wait, so the list is looked at again before
            // the link is added. Each address is opened once only.
            QMutexLocker lock(&OpenedLinksLock);
            open = !OpenedLinks.contains(link);
            if (open)
                OpenedLinks.append(link);
        }
        // View items may be touched only on the window's thread, so the result is queued to it.
        QMetaObject::invokeMethod(this, [this, link, reachable, open, buttons] {
            for (TViewItem *button : buttons)
                button->setEnabled(true);
            if (open)
                UrlOpener->Open(QUrl(link));
            if (!reachable)
                ShowStatus("No Internet");
        }, Qt::QueuedConnection);
    }));
}

void TForm1::PointEncyclopediaAt(const QString &page) { EncyclopediaLink = page; }

void TForm1::WeatherMapButtonClick(QObject *Sender)
{
    // LinkButton3DClick opens whatever EncyclopediaLink holds, so the address must be set before
    // the call.
    EncyclopediaLink = WeatherMapLink(WeatherMapBase(), Place.TrackPoint.Latitude, Place.TrackPoint.Longitude);
    WeatherMapButton->setOpacity(0.5);
    LinkButton3DClick(Sender);
}

void TForm1::ForecastCentreButtonClick(QObject *Sender)
{
    EncyclopediaLink = ForecastCentreHome();
    ForecastCentreButton->setOpacity(0.5);
    LinkButton3DClick(Sender);
}

void TForm1::Ball2Click(QObject *)
{
    if (!CameraIsClose(CameraZ(), Camera.ZoomStep))
        return;
    // Only prepares the link: the link button, back at full opacity, opens the address of this
    // place at its next click.
    ClickedPlace = Place.TrackPoint;
    Repaint3D();
    LinkButton3D->setOpacity(1);
    EncyclopediaLink = ReverseGeocodingLink(ReverseGeocodingBase(), ClickedPlace.Latitude, ClickedPlace.Longitude);
}
