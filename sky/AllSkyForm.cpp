// The sky colour model's window side: the daylight pictures (SUN chart background, SKY disc)
// drawn on worker threads, and the oval layer of the SKY tab.
#include "shell/TForm1.h"

#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "sky/AllSkyDaylight.h"
#include "sky/AllSkyOval.h"

#include <QFutureWatcher>
#include <QPropertyAnimation>
#include <QtConcurrentRun>

namespace {

// Stacking on the SKY stage: background SkyBackground (−10) < daylight disc < sky view SkyViewImage (0)
// < oval layer.
constexpr qreal DaylightDiscZ = -2;
constexpr qreal OvalLayerZ = 0.5;

// Runs draw on a worker and hands its picture to show on the window's thread. A picture the
// worker could not make (null) leaves the view as it is; a window that has gone takes nothing;
// a picture overtaken by a newer request of the same kind (counted in latest) is dropped.
template <class Draw, class Show> void DrawOnWorker(TForm1 *form, quint64 &latest, Draw draw, Show show)
{
    const quint64 request = ++latest;
    auto *watcher = new QFutureWatcher<QImage>(form);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, form, [watcher, show, request, &latest] {
        const QImage picture = watcher->result();
        watcher->deleteLater();
        if (!picture.isNull() && request == latest)
            show(picture);
    });
    watcher->setFuture(QtConcurrent::run([draw]() -> QImage {
        try {
            return draw();
        } catch (...) {
            return {};
        }
    }));
}

TImageItem *AddSkyLayer(TStage *stage, const QString &name, qreal z)
{
    auto *layer = stage->Add(new TImageItem(name, {320, 320}));
    layer->setPos(0, 56);
    layer->setZValue(z);
    return layer;
}

} // namespace

void TForm1::SetupSkyColorModel()
{
    // The model's coefficients are constants; only its view elements need making.
    CreateAllSkyElements();
    FollowSkyView(DaylightDisc);
    FollowSkyView(OvalSkyLayer);
}

void TForm1::CreateAllSkyElements()
{
    DaylightDisc = AddSkyLayer(Stage(TTab::Sky), "Image14", DaylightDiscZ);
    OvalSkyLayer = AddSkyLayer(Stage(TTab::Sky), "Image65", OvalLayerZ);
    FloatAnimationPerez = new QPropertyAnimation(SunChartSky, "opacity", this);
    FloatAnimationPerez->setObjectName("FloatAnimationPerez");
    FloatAnimationPerez->setStartValue(0.0);
    FloatAnimationPerez->setEndValue(1.0);
    FloatAnimationPerez->setDuration(500);
    FloatAnimationPerez->setEasingCurve(QEasingCurve::InOutQuad);
}

void TForm1::FollowSkyView(TViewItem *layer) const
{
    const auto *sky = Element<TViewItem>("Image6");
    if (!sky)
        return;
    layer->SetSize(sky->Size());
    layer->setPos(sky->pos());
    layer->setScale(sky->scale());
    layer->setTransformOriginPoint(sky->transformOriginPoint());
    layer->setRotation(sky->rotation());
}

void TForm1::MakePerezAllsky()
{
    QImage cleared(DaylightBandWidth, DaylightBandHeight, QImage::Format_ARGB32_Premultiplied);
    cleared.fill(Qt::transparent);
    SunChartSky->SetImage(cleared);
    const TDateTime dayStart = Ephemeris.SunMoonDay.DaySamples[0].Time;
    const TLatLon site = View.TrackPoint;
    const int floor = ElevationFloor(Ephemeris.SunMoonDay.DayMinElevation);
    DrawOnWorker(
        this, Sky.DaylightBandRequests,
        [=] { return DrawDaylightBand({SunOverDay(dayStart, site.Latitude, site.Longitude), floor}); },
        [this](const QImage &picture) {
            SunChartSky->SetImage(picture);
            if (auto *kpChart = Element<TViewItem>("Image58"))
                kpChart->SetTag(0);
            FloatAnimationPerez->stop();
            FloatAnimationPerez->start();
        });
}

// The daylight disc and the oval layer follow the Sun with the ovals' refresh, not every tick.
TRefreshLayer DaylightDiscLayer(TForm1 &form)
{
    return {"DaylightDisc", TChange::Refresh | TChange::Site, {TTab::Settings, TTab::Sky}, {},
            [&form](const TViewContext &view) { form.MakePerezAllskyImage(view); }};
}

TRefreshLayer OvalSkyPictureLayer(TForm1 &form)
{
    return {"OvalSky", TChange::Refresh | TChange::Site | TChange::Kp | TChange::Oval, {TTab::Settings, TTab::Sky}, {},
            [&form](const TViewContext &view) { form.MakeOvalSkyImage(view); }};
}

void TForm1::MakePerezAllskyImage(const TViewContext &view)
{
    const TDateTime t = view.Time;
    const TLatLon site = view.TrackPoint;
    DrawOnWorker(
        this, Sky.DaylightDiscRequests,
        [=] {
            TOrbitalTable table;
            const THorizontal sun = HorizontalPosition(BodySun, site.Latitude, site.Longitude, t, table);
            return DrawDaylightDisc({sun.Azimuth, sun.Elevation});
        },
        [this](const QImage &picture) {
            DaylightDisc->SetImage(picture);
            FollowSkyView(DaylightDisc);
        });
}

void TForm1::MakeOvalSkyImage(const TViewContext &view)
{
    Sky.OvalSkyOpacity = OvalOpacityForSun(view.Sun.Elevation);
    const QImage picture =
        DrawOvalSky({view.TrackPoint.Latitude, view.TrackPoint.Longitude, OvalPointsN(), OvalPointsS(), AssumedKp});
    if (picture.isNull())
        return;
    OvalSkyLayer->SetImage(picture);
    OvalSkyLayer->setOpacity(Sky.OvalSkyOpacity);
    FollowSkyView(OvalSkyLayer);
    DescribeSkyView();
}
