// The window side of the 3D tab's scene: building it, loading its textures, placing the bodies,
// the globe's markers and ovals, the lighting modes, the zoom buttons and the drawing of its
// OpenGL frame into the tab's stage.
#include "shell/TForm1.h"

#include "scene/LaserShot.h"
#include "scene/SceneFrameCache.h"
#include "scene/SceneRenderer.h"
#include "shell/view/Stage.h"
#include "shell/view/ViewItems.h"

#include <QFileInfo>
#include <QPainter>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>

namespace {

TGeoPoint Geo(const TLatLon &p)
{
    return {p.Latitude, p.Longitude};
}

TGlobeMarkerInput MarkerInput(const TForm1 &form)
{
    TGlobeMarkerInput in;
    in.homeSite = {form.Place.HomeSite.latitude, form.Place.HomeSite.Longitude};
    in.magNorthPole = form.Magnetic.Poles.north;
    in.magSouthPole = form.Magnetic.Poles.south;
    in.sunRaDeg = form.View.SunRaDeg;
    in.sunDecDeg = form.View.SunDecDeg;
    in.gmstDeg = form.View.GmstDeg;
    in.trackPoint = Geo(form.Place.TrackPoint);
    in.clickedPlace = Geo(form.ClickedPlace);
    in.cameraZ = form.Camera.Rig.z;
    in.zoomStep = form.Camera.ZoomStep;
    return in;
}

} // namespace

void TForm1::CreateSceneElements()
{
    // The four sphere textures come from the data folder when the window is first shown.
    Globe = BuildGlobeScene(LoadBodyTextures(":/textures"));
    Camera.Target = Globe.ids.sphereEarth;
    Globe.state[Globe.ids.sphereEarth].renderHook = [this](SceneLineList &lines) {
        SphereEarthRender(lines);
    };
    connect(this, &TForm1::OvalGeometryChanged, this, &TForm1::ShowOvalMeshes);

    // The markers of the frame kept (Cycle.StartPhase > 0, their input and the laser lines).
    using TDrawnMarkers = std::tuple<bool, TGlobeMarkerInput, std::vector<TMarkerLine>>;
    GlobeView->SetBackgroundRenderer([this, drawn = std::optional<TDrawnMarkers>()](
                                         QPainter *painter, const QRectF &rect) mutable {
        // The viewport paints once as the window is laid out for showing, before the scene has
        // its textures and bodies; that frame would never be seen.
        if (Cycle.StartPhase < 0) {
            painter->fillRect(rect, Qt::black);
            return;
        }
        if (!GlobeFrame)
            GlobeFrame = std::make_shared<SceneFrameCache>(SceneRenderer::UploadedImages::Release);
        // The markers follow their sources, which change without a call to Repaint3D; a part
        // of the view drawn meanwhile shows them at once, the rest with the next whole frame.
        const TDrawnMarkers markers{Cycle.StartPhase > 0, MarkerInput(*this), LaserLineList()};
        if (!drawn || std::get<0>(*drawn) != std::get<0>(markers) ||
            !MarkersLookAlike(std::get<1>(*drawn), std::get<1>(markers)) ||
            std::get<2>(*drawn) != std::get<2>(markers)) {
            GlobeFrame->Invalidate();
            if (!rect.contains(GlobeView->sceneRect()))
                GlobeView->RequestFrame();
        }
        QWidget *viewport = GlobeView->viewport();
        const qreal ratio = viewport->devicePixelRatioF();
        const QSize pixels = (QSizeF(viewport->size()) * ratio).toSize();
        const QImage &frame = GlobeFrame->Frame(pixels, [&](SceneRenderer &renderer) {
            ApplyCameraRig(Globe, Camera.Rig);
            renderer.Render(Globe.state, CameraView(), pixels);
            drawn = markers;
        });
        if (frame.isNull())
            painter->fillRect(rect, Qt::black);
        else
            painter->drawImage(rect, frame, QRectF(rect.topLeft() * ratio, rect.size() * ratio));
        Q_EMIT SceneFrameDrawn();
    });

    for (const auto &[name, handler] : {std::pair{"Image3", &TForm1::ZoomInButton3DClick},
                                        std::pair{"Image4", &TForm1::ZoomOutButton3DClick}})
        if (auto *button = Element(name))
            connect(button, &TViewItem::clicked, this,
                    [this, button, handler = handler] { (this->*handler)(button); });
    CreateCameraControls();
    CreateLaserControls();
    CreateBodyCardElements();
}

void TForm1::ShowSphereTextures(const QList<QImage> &images, const QStringList &files)
{
    const TGlobeNodes &id = Globe.ids;
    const int spheres[] = {id.sphereEarth, id.night, id.starmap, id.aster};
    for (int i = 0; i < 4 && i < images.size() && i < files.size(); ++i) {
        const QImage &image = images[i];
        if (image.isNull())
            continue;
        SceneNode &sphere = Globe.state[spheres[i]];
        // A sphere hidden for a while gives its texture up and decodes the file again.
        sphere.material.texture = FileTexture(files[i], image);
        sphere.visible = sphere.name != "Aster";
    }
    Repaint3D();
}

void TForm1::PrepareScene()
{
    ColourPlanetMaterials(Globe);
    EnableBodyPicking();
    Globe.state[Globe.ids.ball4].visible = false;
}

void TForm1::PlaceBodies()
{
    const TScenePlacement placement =
        ::PlaceBodies(Ephemeris.OrbitalTable, View.GmstDeg, View.SunRaDeg, View.SunDecDeg, View.Time);
    ApplyPlacement(Globe, placement);
    StorePlacement(placement, Ephemeris.OrbitalTable);
    Repaint3D();
}

void TForm1::ShowStarSpheres(bool laserOn)
{
    Globe.state[Globe.ids.aster].visible = laserOn;
    Globe.state[Globe.ids.starmap].visible = !laserOn;
    Repaint3D();
}

void TForm1::SphereEarthRender(SceneLineList &lines)
{
    if (Cycle.StartPhase <= 0)
        return;
    try {
        const TGlobeMarkers markers = PlaceGlobeMarkers(MarkerInput(*this));
        ApplyMarkers(Globe, markers);
        std::vector<TMarkerLine> all = markers.lines;
        const std::vector<TMarkerLine> laser = LaserLineList();
        all.insert(all.end(), laser.begin(), laser.end());
        lines = ToSceneLines(all);
    } catch (...) {
        lines.clear();
    }
}

void TForm1::ShowOvalMeshes()
{
    SetOvalMeshes(Globe, Magnetic.Ovals);
    Repaint3D();
}

void TForm1::ShowAllLit()
{
    ::ShowAllLit(Globe, LaserOn());
    Repaint3D();
}

void TForm1::ShowNormalLit()
{
    ::ShowNormalLit(Globe);
    Repaint3D();
}

void TForm1::ZoomInButton3DClick(QObject *)
{
    Camera.GestureActive = false;
    HideHint();
    Camera.Rig.z = ZoomedZ(Camera.Rig.z, Camera.ZoomStep);
    Repaint3D();
}

void TForm1::ZoomOutButton3DClick(QObject *)
{
    Camera.GestureActive = false;
    HideHint();
    Camera.Rig.z = ZoomedZ(Camera.Rig.z, -Camera.ZoomStep);
    Repaint3D();
}

void TForm1::Repaint3D()
{
    if (GlobeFrame)
        GlobeFrame->Invalidate();
    if (GlobeView)
        GlobeView->RequestFrame();
}
