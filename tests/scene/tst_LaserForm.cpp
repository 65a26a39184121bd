// The laser, the body cards and the rocket driven as a user would: clicks on the 3D view at
// a planet and at a star, the laser switch, the rocket's flight and the way home.
#include "scene/BodyFlight.h"
#include "scene/LaserShot.h"
#include "shell/view/Stage.h"
#include "speech/SpeechFacts.h"
#include "support/FormFixture.h"

#include <QComboBox>
#include <QMouseEvent>
#include <cmath>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

// Turns the camera so that it looks through the globe toward the scene point p, a little off
// the axis, where the track marker lies.
void LookToward(TForm1 &form, QVector3D p)
{
    const TGeoPoint g = GeoPointOfDirection({-p.x(), -p.y(), -p.z()});
    form.Camera.Rig.dummyYAngle = 90 - g.longitude + 3;
    form.Camera.Rig.dummyXAngle = -g.latitude;
}

QPoint ViewPointOf(const TForm1 &form, QVector3D p)
{
    const ViewProjection s = ProjectToView(form.CameraView(), p);
    if (!s.inFront)
        qFatal("point behind the camera");
    return s.point.toPoint();
}

void Click(TForm1 &form, QPoint at)
{
    QTest::mouseClick(form.GlobeView->viewport(), Qt::LeftButton, {}, at);
}

// Whether a view element that takes clicks lies over the 3D view at p.
bool ElementOver(const TForm1 &form, QPointF p)
{
    for (const QGraphicsItem *item : form.GlobeView->items(p.toPoint()))
        if (item->isVisible() && item->acceptedMouseButtons() != Qt::NoButton)
            return true;
    return false;
}

// Turns the camera about the globe until the sphere at p with radius r shows in the view,
// in front of the globe and clear of the view's elements; returns where it shows.
QPoint ShowBesideTheGlobe(TForm1 &form, QVector3D p, float r)
{
    const TGeoPoint g = GeoPointOfDirection({-p.x(), -p.y(), -p.z()});
    const QVector3D globe = form.Globe.state.WorldPosition(form.Globe.ids.sphereEarth);
    for (double turn = 2; turn < 180; turn += 2)
        for (int k = 0; k < 8; ++k) {
            form.Camera.Rig.dummyYAngle = 90 - g.longitude + turn * std::cos(k * M_PI / 4);
            form.Camera.Rig.dummyXAngle = -g.latitude + turn * std::sin(k * M_PI / 4);
            const SceneView view = form.CameraView();
            const ViewProjection s = ProjectToView(view, p);
            if (!s.inFront || !QRectF(QPointF(), view.size).adjusted(30, 30, -30, -30).contains(s.point) ||
                ElementOver(form, s.point))
                continue;
            const SceneRay ray = RayThrough(view, s.point);
            const std::optional<float> body = RaySphereDistance(ray, p, r);
            const std::optional<float> earth = RaySphereDistance(ray, globe, float(GlobeScale / 2));
            if (body && (!earth || *body < *earth))
                return s.point.toPoint();
        }
    qFatal("no view shows the point beside the globe");
}

} // namespace

class LaserFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // The window after its first tick, its cycle and the site flight stopped, the laser on.
    TForm1 &Form()
    {
        m_fx.Restart(Utc(2026, 12, 31, 6, 0), false);
        m_fx.Create().SetSoundOn(true);
        TForm1 &form = m_fx.Show();
        form.TickTimer->stop();
        form.Tick();
        form.TickTimer->stop();
        for (QVariantAnimation *a : {form.FloatAnimationX, form.FloatAnimationY, form.FloatAnimationZ})
            a->stop();
        if (!form.LaserOn())
            ::Click(form.LaserButton);
        m_fx.Voice->said.clear();
        return form;
    }

    // Clicks the body where it shows on the screen beside the globe.
    void ClickBody(TForm1 &form, int body)
    {
        const SceneState &scene = form.Globe.state;
        const int node = form.Globe.ids.bodies[size_t(body)];
        const float radius = 0.5f * scene.WorldMatrix(node).mapVector(QVector3D(1, 0, 0)).length();
        Click(form, ShowBesideTheGlobe(form, scene.WorldPosition(node), radius));
    }

    // Text lines drawn by a text element: bands of rows holding ink.
    static int DrawnLines(TTextItem *text)
    {
        QImage picture(text->boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        text->paint(&painter, nullptr, nullptr);
        painter.end();
        int bands = 0;
        bool inked = false;
        for (int y = 0; y < picture.height(); ++y) {
            bool row = false;
            for (int x = 0; x < picture.width() && !row; ++x)
                row = qAlpha(picture.pixel(x, y)) > 0;
            bands += row && !inked ? 1 : 0;
            inked = row;
        }
        return bands;
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void clickOnAPlanetShowsItsCard()
    {
        TForm1 &form = Form();
        form.Selection.LaserTargetKind = -1;
        ClickBody(form, BodyJupiter);

        QCOMPARE(form.Selection.LaserTargetKind, 2);
        QCOMPARE(form.Selection.LaserBody, int(BodyJupiter));
        QCOMPARE(form.Selection.SelectedBody, int(BodyJupiter));
        const QString card = form.StatusLine3D->Text();
        QVERIFY2(card.startsWith("Jupiter m-") && card.contains(" RA ") && card.endsWith("AU"),
                 qPrintable(card));
        QVERIFY(form.EncyclopediaLink.endsWith("/wiki/Jupiter"));
        QVERIFY(form.RocketButton3D->isVisible() && form.RocketButtonSky->isVisible());
        QVERIFY(m_fx.Item("BodyCard")->isVisible());
        QTRY_VERIFY(m_fx.Voice->said.contains("Jupiter"));
        // The beam runs from the globe's centre (the camera's target) to the planet.
        const QVector3D jupiter = form.Globe.state.WorldPosition(form.Globe.ids.bodies[BodyJupiter]);
        QVERIFY((QVector3D(form.Selection.LIDAR2.X, form.Selection.LIDAR2.Y, form.Selection.LIDAR2.Z) - jupiter).length() < 1e-3f);
        const std::vector<TMarkerLine> lines = form.LaserLineList();
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(lines.front().color, LaserGreen);

        // Positive magnitudes carry their sign, and the refresh rewrites the card unchanged.
        ClickBody(form, BodyUranus);
        QVERIFY2(form.StatusLine3D->Text().startsWith("Uranus m+5."), qPrintable(form.StatusLine3D->Text()));
        form.Ephemeris.OrbitalTable[BodyMars].Mv = 0.8;
        ClickBody(form, BodyMars);
        const QString marsCard = form.StatusLine3D->Text();
        QVERIFY2(marsCard.startsWith("Mars m+0.8 "), qPrintable(marsCard));
        const QImage marsPicture = form.BodyCard->Image();
        form.ShowLaserTargetLine();
        QCOMPARE(form.StatusLine3D->Text(), marsCard);
        // Fresh values reach the card picture as well.
        form.Ephemeris.OrbitalTable[BodyMars].Mv = 1.5;
        form.ShowLaserTargetLine();
        QVERIFY(form.StatusLine3D->Text().startsWith("Mars m+1.5 "));
        QVERIFY(form.BodyCard->Image() != marsPicture);
        ClickBody(form, BodyMoon);
        QVERIFY2(form.StatusLine3D->Text().endsWith("%"), qPrintable(form.StatusLine3D->Text()));
        ClickBody(form, BodySun);
        QVERIFY2(form.StatusLine3D->Text().startsWith("Sun m-26.7 ") && form.StatusLine3D->Text().endsWith(" 1.00AU"),
                 qPrintable(form.StatusLine3D->Text()));
        QTRY_VERIFY(m_fx.Voice->said.contains("The Sun"));
    }

    void laserShotAtAStar()
    {
        TForm1 &form = Form();
        QVERIFY(form.Catalog.Loaded);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.aster));
        const std::optional<TLidar> betelgeuse = form.StarTarget(39801);
        QVERIFY(betelgeuse);
        QCOMPARE(betelgeuse->target, QString("Betelgeuse · α Ori  m+0.5 RA 05h55'10\" DEC 7.4°"));
        QVERIFY(!form.StarTarget(1));

        const QVector3D star(betelgeuse->X, betelgeuse->Y, betelgeuse->Z);
        QVERIFY(std::abs(star.length() - AsterSphereScale / 2) < 1e-2f);
        // Behind the globe the star cannot be hit.
        LookToward(form, star);
        form.Selection.LaserTargetKind = -1;
        Click(form, ViewPointOf(form, star));
        QCOMPARE(form.Selection.LaserTargetKind, -1);
        const QPoint at = ShowBesideTheGlobe(form, star, 1);
        const TCameraRig besideTheGlobe = form.Camera.Rig;

        // Laser off: the click changes nothing.
        ::Click(form.LaserButton);
        QVERIFY(!form.LaserOn());
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.aster));
        form.Selection.LaserTargetKind = -1;
        Click(form, at);
        QCOMPARE(form.Selection.LaserTargetKind, -1);
        QTRY_VERIFY(m_fx.Voice->said.contains("Laser off"));

        ::Click(form.LaserButton);
        QVERIFY(form.LaserOn());
        QCOMPARE(form.Cycle.RefreshTickCount, 15);
        form.RocketButton3D->show();
        Click(form, at);
        QCOMPARE(form.Selection.LaserTargetKind, 1);
        QCOMPARE(form.Selection.LaserStarHd, 39801);
        QCOMPARE(form.StatusLine3D->Text(), betelgeuse->target);
        QCOMPARE(form.Selection.LIDAR.target, betelgeuse->target);
        QVERIFY(AsterismHasStar(39801, form.Selection.SelectedAsterismData));
        QVERIFY(form.HintText->isVisible());
        QVERIFY2(form.HintText->Text().startsWith("Orion"), qPrintable(form.HintText->Text()));
        QCOMPARE(DrawnLines(form.HintText), 2); // the figure's name over its English name
        QVERIFY(!form.RocketButton3D->isVisible());
        QVERIFY(form.EncyclopediaLink.contains("Orion"));
        QTRY_VERIFY(m_fx.Voice->said.contains("Laser on"));
        QTRY_VERIFY(m_fx.Voice->said.filter("Hunter", Qt::CaseInsensitive).size() > 0);

        // The globe draws the red beam and Orion's figure.
        const std::vector<TMarkerLine> lines = form.LaserLineList();
        QVERIFY(std::count_if(lines.begin(), lines.end(), [](const TMarkerLine &l) { return l.color == MarkerRed; }) == 1);
        QVERIFY(lines.size() > 5);

        // A drag between press and release turns the camera instead.
        form.Selection.LaserTargetKind = -1;
        QWidget *viewport = form.GlobeView->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, at + QPoint(5, 0), viewport->mapToGlobal(at + QPoint(5, 0)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + QPoint(5, 0));
        QCOMPARE(form.Selection.LaserTargetKind, -1);

        // Picking a body takes the hint away.
        form.Camera.Rig = besideTheGlobe;
        Click(form, at);
        QVERIFY(form.HintText->isVisible());
        ClickBody(form, BodyJupiter);
        QCOMPARE(form.Selection.LaserBody, int(BodyJupiter));
        QVERIFY(!form.HintText->isVisible());
        QVERIFY(form.HintText->Text().isEmpty());
    }

    // Mars's enlarged click sphere stands behind the globe: a click on the globe there turns
    // the camera or fires the laser but shows no card.
    void globeHidesTheBodiesBehindIt()
    {
        TForm1 &form = Form();
        const QVector3D mars = form.Globe.state.WorldPosition(form.Globe.ids.bodies[BodyMars]);
        const TGeoPoint g = GeoPointOfDirection({-mars.x(), -mars.y(), -mars.z()});
        form.Camera.Rig.dummyYAngle = 90 - g.longitude;
        form.Camera.Rig.dummyXAngle = -g.latitude;
        const QPoint at = ViewPointOf(form, mars);
        QCOMPARE(form.PickSceneNode(at.x(), at.y()), form.Globe.ids.sphereEarth);
        form.Selection.LaserBody = BodySun;
        Click(form, at);
        QCOMPARE(form.Selection.LaserBody, int(BodySun));
        QVERIFY(!form.StatusLine3D->Text().startsWith("Mars"));
        QVERIFY(!m_fx.Item("BodyCard")->isVisible());
    }

    void rocketFliesToTheBodyAndHome_data()
    {
        QTest::addColumn<int>("body");
        QTest::newRow("Jupiter") << int(BodyJupiter);
        QTest::newRow("Saturn") << int(BodySaturn);
    }

    void rocketFliesToTheBodyAndHome()
    {
        QFETCH(int, body);
        TForm1 &form = Form();
        ClickBody(form, body);
        ::Click(form.RocketButton3D);

        const int node = form.Globe.ids.bodies[size_t(body)];
        QCOMPARE(form.Camera.Target, node);
        QCOMPARE(form.PlaceLine3D->Text(), form.Ephemeris.OrbitalTable[size_t(body)].Name);
        QCOMPARE(form.QuizesListbox->currentIndex(), body);
        QVERIFY(!form.RocketButton3D->isVisible() && !form.RocketButtonSky->isVisible());
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.sunLight));
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.light2));
        QVERIFY(!form.Globe.state[form.Globe.ids.atm[size_t(body)]].hitTest);
        QVERIFY(form.Globe.state[form.Globe.ids.sun].hitTest);
        QTRY_VERIFY_WITH_TIMEOUT(form.FloatAnimationZ->state() == QAbstractAnimation::Stopped, 3000);
        QCOMPARE(form.Camera.Rig.z, BodyFlights[size_t(body)].z);
        QCOMPARE(form.Camera.Rig.dummyXAngle, BodyFlights[size_t(body)].dummyXAngle);
        QCOMPARE(form.Camera.Rig.dummyYAngle, 0.0);
        const QVector3D at = form.Globe.state.WorldPosition(node);
        const QVector3D eye = form.CameraView().eye;
        QVERIFY(std::abs((eye - at).length() - float(-BodyFlights[size_t(body)].z)) < 1e-2f);
        const TPhraseList &facts = BodyFacts[size_t(body)];
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(facts.begin(), facts.end(),
                                             [&](const QString &f) { return m_fx.Voice->said.contains(f); }),
                                 5000);

        // Near the planet its moons answer clicks: the card names the moon and leaves the
        // laser target and the link alone.
        if (body == BodyJupiter) {
            const QVector3D io = form.Globe.state.WorldPosition(form.Globe.ids.io);
            Click(form, ViewPointOf(form, io));
            QCOMPARE(form.StatusLine3D->Text(), QString("Io"));
            QCOMPARE(form.Selection.LaserBody, int(BodyJupiter));
            QVERIFY(form.EncyclopediaLink.endsWith("/wiki/Jupiter"));
            QTRY_VERIFY(m_fx.Voice->said.contains("Io"));
        }
        // The card of the planet leaves its moon free to see and to click.
        if (body == BodySaturn) {
            QVERIFY(form.BodyCard->isVisible());
            const QPoint titan = ViewPointOf(form, form.Globe.state.WorldPosition(form.Globe.ids.titan));
            QVERIFY(!form.BodyCard->sceneBoundingRect().contains(form.GlobeView->mapToScene(titan)));
            Click(form, titan);
            QCOMPARE(form.StatusLine3D->Text(), QString("Titan"));
        }

        form.GoHome1(nullptr);
        QCOMPARE(form.Camera.Target, form.Globe.ids.sphereEarth);
        QVERIFY(form.Globe.state[form.Globe.ids.atm[size_t(body)]].hitTest);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.sunLight));
    }
};

QTEST_MAIN(LaserFormTest)
#include "tst_LaserForm.moc"
