// The globe scene drawn offscreen with OpenGL at fixed moments: day and night sides, city
// lights, the oval around the magnetic pole and the sky spheres.
#include "scene/OffscreenRender.h"
#include "scene/SceneFrameCache.h"
#include "support/GlobeFixture.h"
#include <QDir>
#include <QTest>
#include <optional>

namespace {

// The two solstices of 2026, when the Sun stands farthest south and farthest north.
const TDateTime NorthernWinterNight = EncodeDateTime(2026, 12, 21, 22);
const TDateTime SouthernWinterNight = EncodeDateTime(2026, 6, 21, 14);
const QSize ImageSize(400, 300);

// A plain picture in the maps' 2:1 shape. The format keeps alpha, which the tests of the night
// lights depend on.
QImage Uniform(QRgb argb)
{
    QImage image(64, 32, QImage::Format_ARGB32);
    image.fill(argb);
    return image;
}

int Luminance(QRgb c)
{
    return qGray(c);
}

// Green must lead both other channels by more than 25, so grey ground and white light do not
// count.
bool IsGreenish(QRgb c)
{
    return qGreen(c) > qRed(c) + 25 && qGreen(c) > qBlue(c) + 25;
}

} // namespace

// The context, a renderer and the textures last for the whole run, while each test builds its own
// GlobeFixture. Nodes hidden or moved in one test are therefore back in the next.
class GlobeRenderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sunLightsTheDaySideAndCitiesTheNightSide();
    void nightLightsFollowTheMapsAlphaAndBrightness();
    void minifiedTexturesShowTheirAverage();
    void ovalShowsAroundTheMagneticPole();
    void skySpheresShowStars();
    void uploadedPicturesAreReleasedAndStayDrawn();
    void decodedTexturesLeaveTheGpuWhileHidden();
    void mapsGoUpFromTheFinestLevelTheViewNeeds();
    void windowFrameIsTheOffscreenPictureOpaque();
    void snapshots();

private:
    // Draws the fixture through its own rig at ImageSize. The result is RGB32, so comparing two
    // pictures looks at colour and not at alpha.
    QImage Render(GlobeFixture &f);
    // The pixel of the ground point last given to AimAt, because the camera looks straight at it.
    QRgb CentrePixel(GlobeFixture &f);
    // Clears the view of the ground. MakeGlobeFixture puts the home site right under the camera,
    // where its marker would cover the centre pixel.
    void HideMarkers(GlobeFixture &f);

    // Declared before the renderer, whose OpenGL objects live in this context.
    OffscreenGL gl;
    std::unique_ptr<SceneRenderer> renderer;
    TSceneTextures textures;
};

void GlobeRenderTest::initTestCase()
{
    // The renderer needs a current context, so nothing else is set up if this fails.
    QVERIFY2(gl.Create(), "no OpenGL 3.3 core context");
    renderer = std::make_unique<SceneRenderer>();
    textures = FixtureTextures();
    // A picture that cannot be loaded is null and would otherwise show only later as a wrong
    // colour.
    QVERIFY(!textures.earthDay.isNull() && !textures.stars.isNull());
}

void GlobeRenderTest::cleanupTestCase()
{
    // OpenGL objects can be deleted only with their context current, and a test may have made
    // another one current.
    gl.MakeCurrent();
    renderer.reset();
}

QImage GlobeRenderTest::Render(GlobeFixture &f)
{
    const SceneView view = MakeGlobeView(f.rig, ImageSize);
    QImage image = RenderSceneImage(*renderer, f.scene.state, view, ImageSize, 0);
    return image.convertToFormat(QImage::Format_RGB32);
}

QRgb GlobeRenderTest::CentrePixel(GlobeFixture &f)
{
    return Render(f).pixel(ImageSize.width() / 2, ImageSize.height() / 2);
}

void GlobeRenderTest::HideMarkers(GlobeFixture &f)
{
    const TGlobeNodes &id = f.scene.ids;
    for (int marker : {id.ball, id.mnp, id.msp, id.ball2, id.ball3, id.ball4, id.ovalN, id.ovalS})
        f.scene.state[marker].visible = false;
    // The lines on the globe are drawn by this hook and not by nodes, so hiding nodes does not
    // remove them.
    f.scene.state[id.sphereEarth].renderHook = nullptr;
}

void GlobeRenderTest::sunLightsTheDaySideAndCitiesTheNightSide()
{
    // A plain grey globe with lights everywhere on the night map shows the lighting alone.
    TSceneTextures plain = textures;
    plain.earthDay = Uniform(0xFF808080);
    plain.earthNight = Uniform(0xFFFFFFFF);
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -10}, plain);
    HideMarkers(f);
    // ball3 is placed in the direction of the Sun, so the ground below it has the Sun at the
    // zenith.
    const TGeoPoint subsolar = GeoPointOfDirection(f.markers.ball3);
    // The longitude may fall below -180, which does no harm because AimAt only turns it into an
    // angle.
    const TGeoPoint antisolar{-subsolar.latitude, subsolar.longitude - 180};

    // Moves only the camera; the Sun and the lights stay, so the pictures differ by the place
    // alone.
    const auto look = [&](TGeoPoint at) {
        AimAt(f.rig, at);
        ApplyCameraRig(f.scene, f.rig);
        return CentrePixel(f);
    };
    // The city layer is off at first, to measure plain sunlight and ambient light.
    f.scene.state[f.scene.ids.night].visible = false;
    const QRgb day = look(subsolar), night = look(antisolar);
    // With ambient 0x30 the grey 128 should give about 128 * (0.19 + 1) = 152 by day and 128 *
    // 0.19 = 24 by night; the limits leave room on both sides.
    QVERIFY2(Luminance(day) > 110, qPrintable(QString::number(day, 16)));
    QVERIFY2(Luminance(night) < 50, qPrintable(QString::number(night, 16)));
    // 60° east of the subsolar point: ambient 0x30 plus the Sun's light by Lambert's law.
    const QRgb slanted = look({subsolar.latitude, subsolar.longitude + 60});
    // Two places on latitude b, 60° of longitude apart, have sin²b + cos²b * cos 60° as the cosine
    // of the angle between them. With the Sun near 23.4° south that is 0.158 + 0.842 * 0.5 =
    // 0.579, for a luminance near 98.
    const double s = std::sin(subsolar.latitude * DegToRad);
    const double lambert = s * s + (1 - s * s) * 0.5;
    QVERIFY2(std::abs(Luminance(slanted) - 128 * (0x30 / 255.0 + lambert)) < 5,
             qPrintable(QString::number(slanted, 16)));

    f.scene.state[f.scene.ids.night].visible = true;
    const QRgb dayWithCities = look(subsolar), nightWithCities = look(antisolar);
    // Exact equality: the city layer must add nothing at all in full daylight.
    QCOMPARE(dayWithCities, day);
    // The map is pure white, so the lack of blue is the warm tint given to the lights.
    QVERIFY2(qRed(nightWithCities) > 200 && qBlue(nightWithCities) < qRed(nightWithCities) - 50,
             qPrintable(QString::number(nightWithCities, 16)));
    // Past the terminator on the day side there are no lights either.
    const QRgb afternoon = look({subsolar.latitude, subsolar.longitude + 80});
    // The Sun is still about 18° up here, as 0.158 + 0.842 * 0.174 = 0.304. Red close to blue on
    // grey ground means that no tinted light was added.
    QVERIFY(std::abs(qRed(afternoon) - qBlue(afternoon)) < 8);

    // All lit: the night side looks like the day side, without city lights.
    ShowAllLit(f.scene, false);
    const QRgb litNight = look(antisolar);
    QVERIFY2(std::abs(Luminance(litNight) - Luminance(day)) < 8,
             qPrintable(QString::number(litNight, 16)));
    ShowNormalLit(f.scene);
    // Going back to normal light must restore the earlier pixel exactly, city lights included.
    QCOMPARE(look(antisolar), nightWithCities);
}

// The frame the window paints comes from a context of its own and is read back by hand: the
// same picture as the offscreen render, top row first, in the window's colours, fully opaque.
void GlobeRenderTest::nightLightsFollowTheMapsAlphaAndBrightness()
{
    // Draws the midnight point with a night map of one colour, or with the city layer hidden when
    // no colour is given. Each call builds a new scene, so no state carries over from the one
    // before.
    const auto nightSide = [&](std::optional<QRgb> lights) {
        TSceneTextures plain = textures;
        plain.earthDay = Uniform(0xFF808080);
        if (lights)
            plain.earthNight = Uniform(*lights);
        GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -10}, plain);
        HideMarkers(f);
        f.scene.state[f.scene.ids.night].visible = lights.has_value();
        const TGeoPoint subsolar = GeoPointOfDirection(f.markers.ball3);
        AimAt(f.rig, {-subsolar.latitude, subsolar.longitude - 180});
        ApplyCameraRig(f.scene, f.rig);
        return CentrePixel(f);
    };
    const QRgb dark = nightSide(std::nullopt);
    // Transparent places and black ones light nothing; the rest by alpha and brightness.
    QCOMPARE(nightSide(0x00FFFFFF), dark);
    // The row above is white with alpha 0, this one black with full alpha: either factor at zero
    // puts the light out.
    QCOMPARE(nightSide(0xFF000000), dark);
    // Alpha 0x80 is about half and grey 0x40 a quarter, so the result must lie clearly between no
    // light and full light.
    const QRgb half = nightSide(0x80404040), full = nightSide(0xFFFFFFFF);
    QVERIFY2(qRed(half) > qRed(dark) + 40 && qRed(half) < qRed(full) - 40,
             qPrintable(QString("%1 %2 %3").arg(dark, 0, 16).arg(half, 0, 16).arg(full, 0, 16)));
    QVERIFY(qRed(full) > 200 && qBlue(full) < qRed(full) - 50);
}

void GlobeRenderTest::minifiedTexturesShowTheirAverage()
{
    // Columns of black and white, too fine for the screen: the globe shows their grey.
    QImage stripes(2048, 1024, QImage::Format_RGB32);
    // The visible half of the globe has 1024 of these columns and the picture is 400 pixels wide,
    // so a single pixel covers several.
    for (int x = 0; x < stripes.width(); ++x)
        for (int y = 0; y < stripes.height(); ++y)
            stripes.setPixel(x, y, x % 2 ? 0xFFFFFFFF : 0xFF000000);
    // Once without and once with an alpha channel, as both kinds of picture must be averaged.
    for (const bool alpha : {false, true}) {
        TSceneTextures own = textures;
        own.earthDay = alpha ? stripes.convertToFormat(QImage::Format_ARGB32) : stripes;
        GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -10}, own);
        HideMarkers(f);
        // Even light everywhere, so that a darker grey cannot come from shading.
        ShowAllLit(f.scene, false);
        const QImage image = Render(f);
        // 400 pixels around the centre must all lie near the mean of 0 and 255. Picking single
        // texels instead would give black or white ones.
        for (int y = -10; y < 10; ++y)
            for (int x = -10; x < 10; ++x) {
                const QRgb c = image.pixel(ImageSize.width() / 2 + x, ImageSize.height() / 2 + y);
                QVERIFY2(qGray(c) > 100 && qGray(c) < 156,
                         qPrintable(QString("alpha %1: %2").arg(alpha).arg(c, 0, 16)));
            }
    }
}

void GlobeRenderTest::windowFrameIsTheOffscreenPictureOpaque()
{
    // Pictures of their own: the tests before may have released the shared ones.
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {45, 15}, -10, 4}, FixtureTextures());
    // A renderer of its own, used in the current offscreen context, makes the picture to compare
    // with.
    SceneRenderer offscreen;
    const QImage expected =
        RenderSceneImage(offscreen, f.scene.state, MakeGlobeView(f.rig, ImageSize), ImageSize, 0)
            .convertToFormat(QImage::Format_RGB32);
    QImage frame;
    int renders = 0;
    {
        // The cache lives only in this block, so it is gone, with its context, before the
        // offscreen one is made current again. Keep leaves the pixels in the pictures after the
        // upload.
        SceneFrameCache cache(SceneRenderer::UploadedImages::Keep);
        const auto render = [&](SceneRenderer &frameRenderer) {
            ++renders;
            frameRenderer.Render(f.scene.state, MakeGlobeView(f.rig, ImageSize), ImageSize);
        };
        frame = cache.Frame(ImageSize, render);
        // The same pixel address and an unchanged count show that the stored frame is returned
        // without a new render; only Invalidate() leads to a second one.
        QCOMPARE(cache.Frame(ImageSize, render).constBits(), frame.constBits());
        QCOMPARE(renders, 1);
        cache.Invalidate();
        cache.Frame(ImageSize, render);
        QCOMPARE(renders, 2);
    }
    // The cache has switched to its own context; the tests that follow draw in this one.
    QVERIFY(gl.MakeCurrent());
    QCOMPARE(frame.format(), QImage::Format_RGB32);
    QCOMPARE(frame.size(), ImageSize);
    int opaque = 0, different = 0;
    for (int y = 0; y < frame.height(); ++y) {
        // The raw row is read because QImage::pixel() reports RGB32 pixels as opaque whatever the
        // top byte holds.
        const auto *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            opaque += qAlpha(row[x]) == 255;
            const QRgb a = row[x], b = expected.pixel(x, y);
            // The largest channel difference decides, and up to 2 is allowed for rounding on the
            // two paths.
            different += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                   std::abs(qBlue(a) - qBlue(b))}) > 2;
        }
    }
    QCOMPARE(opaque, frame.width() * frame.height());
    QCOMPARE(different, 0);
}

void GlobeRenderTest::ovalShowsAroundTheMagneticPole()
{
    const TMagPoles poles = MagPoleTable[0];
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, poles.north, -12, 4}, textures);
    const QImage image = Render(f);
    const SceneView view = MakeGlobeView(f.rig, ImageSize);

    // Kp must be the 4 given to the fixture above, or the points computed here would miss the belt
    // that was drawn.
    const TOvalBoundaries boundaries = ComputeOvalBoundaries(InitOvalCoefficients(), 4);
    const TOvalGeometry oval = ComputeOvalGeometry(boundaries, poles, BuildMagFrames(poles),
                                                   f.table[BodySun].RA, f.gmstDeg);
    // Finds the picture's pixel for a ground point by lifting it to the height of the oval and
    // projecting it with the view of the render. At ground height the slanted view would shift it
    // off the belt.
    const auto pixelAt = [&](TGeoPoint g) {
        const TSpherePoint p = PlaceOnSphere(g.latitude, g.longitude, OvalRadius * GlobeScale);
        const ViewProjection at = ProjectToView(view, QVector3D(float(p.x), float(p.y), float(p.z)));
        return image.pixel(at.point.toPoint());
    };
    // The points hold one edge of the belt after the other, OvalSampleCount each, so j and
    // OvalSampleCount + j face each other and their mean lies in the middle.
    const auto midBelt = [&](int j) {
        const TOvalPoint &a = oval.north.points[size_t(j)];
        const TOvalPoint &b = oval.north.points[size_t(OvalSampleCount + j)];
        return TGeoPoint{(a.latitude + b.latitude) / 2.0, (a.Longitude + b.Longitude) / 2.0};
    };
    int green = 0;
    // Nine samples, 40 to 200 in steps of 20; one of them may fail to be green.
    for (int j = 40; j <= 200; j += 20)
        green += IsGreenish(pixelAt(midBelt(j))) ? 1 : 0;
    QVERIFY2(green >= 8, qPrintable(QString::number(green)));
    // Sample 5 lies outside the green stretch above, and here red must outweigh green.
    const QRgb cusp = pixelAt(midBelt(5));
    QVERIFY2(qRed(cusp) > qGreen(cusp), qPrintable(QString::number(cusp, 16)));
    // Inside the oval, near the pole, the globe shows through without the lime.
    const QRgb cap = pixelAt({poles.north.latitude - 3, poles.north.longitude});
    QVERIFY2(!IsGreenish(cap), qPrintable(QString::number(cap, 16)));
}

void GlobeRenderTest::skySpheresShowStars()
{
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {62, 15}, -40}, textures);
    for (int body : f.scene.ids.bodies)
        f.scene.state[body].visible = false;
    // Share of bright pixels in the top 60 rows, 60 * 400 = 24000 in all, so the lower limit of
    // 0.005 stands for 120 pixels.
    const auto litShare = [&] {
        const QImage image = Render(f);
        int lit = 0, total = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < image.width(); ++x, ++total)
                lit += Luminance(image.pixel(x, y)) > 40 ? 1 : 0;
        return double(lit) / total;
    };
    const double stars = litShare();
    QVERIFY2(stars > 0.005 && stars < 0.5, qPrintable(QString::number(stars)));

    f.scene.state[f.scene.ids.starmap].visible = false;
    // Exactly zero: nothing but the star sphere lights this strip, so the shares above and below
    // come from the sky spheres alone.
    QCOMPARE(litShare(), 0.0);
    f.scene.state[f.scene.ids.aster].visible = true; // laser on: the figures' sphere instead
    QVERIFY(litShare() > 0.005);
}

void GlobeRenderTest::uploadedPicturesAreReleasedAndStayDrawn()
{
    TSceneTextures own = textures;
    own.earthDay = Uniform(0xFF3060C0);
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -10}, own);
    // References into the scene, so that they show what the renderer does to the pictures it
    // draws.
    const SceneTexture &earth = f.scene.state[f.scene.ids.sphereEarth].material.texture;
    const SceneTexture &stars = f.scene.state[f.scene.ids.starmap].material.texture;
    // The shared renderer draws the reference before the releasing one drops any pixels.
    const QImage kept = Render(f);

    SceneRenderer releasing(SceneRenderer::UploadedImages::Release);
    const SceneView view = MakeGlobeView(f.rig, ImageSize);
    const auto draw = [&] {
        return RenderSceneImage(releasing, f.scene.state, view, ImageSize, 0)
            .convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(draw(), kept);
    // Release drops the pixels from memory after the upload, but the size stays known.
    QVERIFY(earth.image().isNull() && stars.image().isNull());
    QCOMPARE(earth.size(), QSize(64, 32));
    QCOMPARE(stars.size(), textures.stars.size());
    // A sphere hidden for a frame comes back with its texture, though its pixels are gone.
    f.scene.state[f.scene.ids.starmap].visible = false;
    QVERIFY(draw() != kept);
    f.scene.state[f.scene.ids.starmap].visible = true;
    QCOMPARE(draw(), kept);
    // The picture read back from the GPU has its full size and exact colour, so the upload altered
    // nothing.
    const QImage onGpu = releasing.UploadedImage(earth);
    QCOMPARE(onGpu.size(), QSize(64, 32));
    QCOMPARE(onGpu.pixel(10, 20), QRgb(0xFF3060C0));
    // A texture this renderer has never drawn gives a null picture.
    QVERIFY(releasing.UploadedImage(SceneTexture(Uniform(0xFF000000))).isNull());
}

void GlobeRenderTest::decodedTexturesLeaveTheGpuWhileHidden()
{
    int decodes = 0;
    TSceneTextures own = textures;
    // Made from a size and a function that supplies the pixels on demand; the counter shows when
    // the renderer calls it.
    own.stars = SceneTexture(QSize(64, 32), [&] {
        ++decodes;
        return Uniform(0xFFFFFFFF);
    });
    GlobeFixture f = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -10}, own);
    const SceneTexture &stars = f.scene.state[f.scene.ids.starmap].material.texture;
    SceneRenderer releasing(SceneRenderer::UploadedImages::Release);
    const SceneView view = MakeGlobeView(f.rig, ImageSize);
    const auto draw = [&] {
        return RenderSceneImage(releasing, f.scene.state, view, ImageSize, 0)
            .convertToFormat(QImage::Format_RGB32);
    };
    QCOMPARE(decodes, 0); // nothing is decoded before it is drawn
    const QImage shown = draw();
    draw();
    // The second frame uses the texture already on the GPU.
    QCOMPARE(decodes, 1);
    QCOMPARE(releasing.UploadedImage(stars).pixel(3, 3), QRgb(0xFFFFFFFF));

    f.scene.state[f.scene.ids.starmap].visible = false;
    QVERIFY(draw() != shown);
    // Unlike a picture handed over ready-made, this one can be decoded again, so one hidden frame
    // is enough to free its GPU memory. Showing it again costs the second decode.
    QVERIFY(releasing.UploadedImage(stars).isNull());
    f.scene.state[f.scene.ids.starmap].visible = true;
    QCOMPARE(draw(), shown);
    QCOMPARE(decodes, 2);

    // A picture that can no longer be decoded is not tried again with every frame.
    f.scene.state[f.scene.ids.starmap].material.texture = SceneTexture(QSize(64, 32), [&] {
        ++decodes;
        return QImage();
    });
    draw();
    draw();
    // Two frames but only one more attempt, from 2 to 3: the failure is remembered.
    QCOMPARE(decodes, 3);
}

void GlobeRenderTest::mapsGoUpFromTheFinestLevelTheViewNeeds()
{
    // The day map made on demand, so that the renderer can have it again.
    int decodes = 0;
    const QImage day(QStringLiteral(VELKARO_SOURCE_DIR "/resources/EarthMap_2048x1024.png"));
    QCOMPARE(day.width(), 2048);
    TSceneTextures own = textures;
    own.earthDay = SceneTexture(day.size(), [&] {
        ++decodes;
        return day;
    });
    GlobeFixture far = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -40}, own);
    // Both scenes hold copies of the same SceneTexture, and the renderer must treat them as one
    // picture. That is why the map of the far scene can be asked about after the near one was
    // drawn.
    GlobeFixture near = MakeGlobeFixture({NorthernWinterNight, {0, 0}, -6}, own);
    const SceneTexture &map = far.scene.state[far.scene.ids.sphereEarth].material.texture;
    SceneRenderer releasing(SceneRenderer::UploadedImages::Release);
    const auto draw = [&](GlobeFixture &f) {
        return RenderSceneImage(releasing, f.scene.state, MakeGlobeView(f.rig, ImageSize),
                                ImageSize, 0)
            .convertToFormat(QImage::Format_RGB32);
    };
    // The far globe samples no level finer than a quarter of the map.
    const QImage farFrame = draw(far);
    // At most 2048 / 4 = 512 columns may be on the GPU for the distant view.
    QVERIFY2(releasing.UploadedImage(map).width() <= day.width() / 4,
             qPrintable(QString::number(releasing.UploadedImage(map).width())));
    QCOMPARE(decodes, 1);
    // Closer, the whole map goes up; the far globe then looks as it did.
    draw(near);
    // The near view needs the finest level, and as only a reduced one is on the GPU, the map is
    // decoded a second time.
    QCOMPARE(releasing.UploadedImage(map).width(), day.width());
    QCOMPARE(decodes, 2);
    // Going back to the far view keeps the full map, so no third decode follows, and the frame
    // must match the one drawn from the reduced map exactly.
    QCOMPARE(draw(far), farFrame);
    QCOMPARE(decodes, 2);
}

void GlobeRenderTest::snapshots()
{
    // Writes pictures for people to look at and compares nothing, so it is skipped unless a folder
    // is named.
    const QString folder = qEnvironmentVariable("VELKARO_SNAPSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("set VELKARO_SNAPSHOT_DIR to write snapshots");
    const struct {
        const char *name;
        GlobeMoment moment;
    } shots[] = {{"scandinavia-winter-night", {NorthernWinterNight, {62, 15}, -10, 4}},
                 {"southern-winter-night", {SouthernWinterNight, {-60, 140}, -10, 4}}};
    for (const auto &shot : shots) {
        GlobeFixture f = MakeGlobeFixture(shot.moment, textures);
        // Larger than the test pictures but with the same 4:3 shape.
        const QSize size(1280, 960);
        const QImage image = RenderSceneImage(*renderer, f.scene.state,
                                              MakeGlobeView(f.rig, size), size);
        QVERIFY(image.save(QDir(folder).filePath(QString(shot.name) + ".png")));
    }
}

QTEST_MAIN(GlobeRenderTest)
#include "tst_GlobeRenderForm.moc"
