// The window side of the nowcast's sky layer: over the oval layer of the SKY tab and following
// it, shown instead of the oval while the globe shows a fresh nowcast.
#include "shell/TForm1.h"

#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"
#include "sky/NowcastSky.h"

// Creates the nowcast layer on first use and then switches between it and the oval layer: each
// call gives the two opposite visibility, so they do not cover each other.
void TForm1::MakeNowcastSkyImage(const TViewContext &view)
{
    const TOvationNowcast &nowcast = SpaceWeather.Live.Nowcast.Last;
    const bool shown = SpaceWeather.ShowingNowcast && NowcastFresh(nowcast, ReadClock());
    if (!NowcastSkyLayer) {
        NowcastSkyLayer = Stage(TTab::Sky)->Add(new TImageItem("NowcastSkyLayer", {320, 320}));
        NowcastSkyLayer->setZValue(OvalSkyLayer->zValue() + 0.1);
        const auto follow = [this] {
            FollowSkyView(NowcastSkyLayer);
            NowcastSkyLayer->setOpacity(OvalSkyLayer->opacity());
        };
        // Connected only at creation, so repeated refreshes do not pile up handlers.
        for (auto changed : {&QGraphicsObject::xChanged, &QGraphicsObject::yChanged, &QGraphicsObject::scaleChanged,
                             &QGraphicsObject::rotationChanged, &QGraphicsObject::opacityChanged})
            connect(OvalSkyLayer, changed, this, follow);
    }
    OvalSkyLayer->setVisible(!shown);
    NowcastSkyLayer->setVisible(shown);
    DescribeSkyView();
    // While hidden, the layer keeps its old picture and no time goes into drawing.
    if (!shown)
        return;
    const QImage picture = DrawNowcastSky({view.TrackPoint.Latitude, view.TrackPoint.Longitude, &nowcast});
    if (picture.isNull())
        return;
    NowcastSkyLayer->SetImage(picture);
    // The handlers fire only on later changes of the oval layer, so a new layer needs its present
    // opacity and placement copied here.
    NowcastSkyLayer->setOpacity(OvalSkyLayer->opacity());
    FollowSkyView(NowcastSkyLayer);
}

TRefreshLayer NowcastSkyPictureLayer(TForm1 &form)
{
    // The callback holds the form by reference, so the form must outlive the layer.
    return {"NowcastSky", TChange::Refresh | TChange::Site, {TTab::Sky}, {},
            [&form](const TViewContext &view) { form.MakeNowcastSkyImage(view); }};
}
