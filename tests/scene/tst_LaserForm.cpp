// The laser, the body cards and the rocket driven as a user would: clicks on the 3D view at
// a planet and at a star, the laser switch, the rocket's flight and the way home.
#include "scene/BodyFlight.h"
#include "scene/LaserShot.h"
#include "shell/view/Stage.h"
#include "speech/SpeechFacts.h"
#include "support/FormFixture.h"

#include <QComboBox>
#include <QMouseEvent>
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
    form.CameraRig.dummyYAngle = 90 - g.longitude + 3;
    form.CameraRig.dummyXAngle = -g.latitude;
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
    QTest::mouseClick(form.Viewport3D1->viewport(), Qt::LeftButton, {}, at);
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
        form.Timer1->stop();
        form.Timer1Timer();
        form.Timer1->stop();
        for (QVariantAnimation *a : {form.FloatAnimationX, form.FloatAnimationY, form.FloatAnimationZ})
            a->stop();
        if (form.Image34->Tag() != 0)
            form.Image34Click(form.Image34);
        m_fx.Voice->said.clear();
        return form;
    }

    // Clicks the planet's click sphere where it shows on the screen.
    void ClickBody(TForm1 &form, int body)
    {
        const QVector3D centre = form.Globe.state.WorldPosition(form.Globe.ids.bodies[size_t(body)]);
        LookToward(form, centre);
        Click(form, ViewPointOf(form, centre));
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void clickOnAPlanetShowsItsCard()
    {
        TForm1 &form = Form();
        form.LaserTargetKind = -1;
        ClickBody(form, BodyJupiter);

        QCOMPARE(form.LaserTargetKind, 2);
        QCOMPARE(form.LaserBody, int(BodyJupiter));
        QCOMPARE(form.SelectedBody, int(BodyJupiter));
        const QString card = form.Text1->Text();
        QVERIFY2(card.startsWith("Jupiter m-") && card.contains(" RA ") && card.endsWith("AU"),
                 qPrintable(card));
        QVERIFY(form.EncyclopediaLink.endsWith("/wiki/Jupiter"));
        QVERIFY(form.Image16->isVisible() && form.Image17->isVisible());
        QVERIFY(m_fx.Item("BodyCard")->isVisible());
        QTRY_VERIFY(m_fx.Voice->said.contains("Jupiter"));
        // The beam runs from the globe's centre (the camera's target) to the planet.
        const QVector3D jupiter = form.Globe.state.WorldPosition(form.Globe.ids.bodies[BodyJupiter]);
        QVERIFY((QVector3D(form.LIDAR2.X, form.LIDAR2.Y, form.LIDAR2.Z) - jupiter).length() < 1e-3f);
        const std::vector<TMarkerLine> lines = form.LaserLineList();
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(lines.front().color, LaserGreen);

        // Positive magnitudes carry their sign, and the refresh rewrites the card unchanged.
        form.BodyMouseDown(BodyUranus);
        QVERIFY2(form.Text1->Text().startsWith("Uranus m+5."), qPrintable(form.Text1->Text()));
        form.OrbitalTable[BodyMars].Mv = 0.8;
        form.BodyMouseDown(BodyMars);
        const QString marsCard = form.Text1->Text();
        QVERIFY2(marsCard.startsWith("Mars m+0.8 "), qPrintable(marsCard));
        const QImage marsPicture = form.BodyCard->Image();
        form.ShowLaserTargetLine();
        QCOMPARE(form.Text1->Text(), marsCard);
        // Fresh values reach the card picture as well.
        form.OrbitalTable[BodyMars].Mv = 1.5;
        form.ShowLaserTargetLine();
        QVERIFY(form.Text1->Text().startsWith("Mars m+1.5 "));
        QVERIFY(form.BodyCard->Image() != marsPicture);
        form.BodyMouseDown(BodyMoon);
        QVERIFY2(form.Text1->Text().endsWith("%"), qPrintable(form.Text1->Text()));
        form.BodyMouseDown(BodySun);
        QVERIFY2(form.Text1->Text().startsWith("Sun m-26.7 ") && form.Text1->Text().endsWith(" 1.00AU"),
                 qPrintable(form.Text1->Text()));
        QTRY_VERIFY(m_fx.Voice->said.contains("The Sun"));
    }

    void laserShotAtAStar()
    {
        TForm1 &form = Form();
        QVERIFY(form.StarCatalogLoaded);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.aster));
        const std::optional<TLidar> betelgeuse = form.StarTarget(39801);
        QVERIFY(betelgeuse);
        QCOMPARE(betelgeuse->target, QString("Alp Ori  m+0.5 RA 05h55'10\" DEC 7.4°"));
        QVERIFY(!form.StarTarget(1));

        const QVector3D star(betelgeuse->X, betelgeuse->Y, betelgeuse->Z);
        QVERIFY(std::abs(star.length() - AsterSphereScale / 2) < 1e-2f);
        LookToward(form, star);
        const QPoint at = ViewPointOf(form, star);

        // Laser off: the click changes nothing.
        form.Image34Click(form.Image34);
        QCOMPARE(form.Image34->Tag(), 1);
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.aster));
        form.LaserTargetKind = -1;
        Click(form, at);
        QCOMPARE(form.LaserTargetKind, -1);
        QTRY_VERIFY(m_fx.Voice->said.contains("Laser off"));

        form.Image34Click(form.Image34);
        QCOMPARE(form.Image34->Tag(), 0);
        QCOMPARE(form.RefreshTickCount, 15);
        form.Image16->show();
        Click(form, at);
        QCOMPARE(form.LaserTargetKind, 1);
        QCOMPARE(form.LaserStarHd, 39801);
        QCOMPARE(form.Text1->Text(), betelgeuse->target);
        QCOMPARE(form.LIDAR.target, betelgeuse->target);
        QVERIFY(AsterismHasStar(39801, form.SelectedAsterismData));
        QVERIFY(form.HintText->isVisible());
        QVERIFY2(form.HintText->Text().startsWith("Orion"), qPrintable(form.HintText->Text()));
        QVERIFY(!form.Image16->isVisible());
        QVERIFY(form.EncyclopediaLink.contains("Orion"));
        QTRY_VERIFY(m_fx.Voice->said.contains("Laser on"));
        QTRY_VERIFY(m_fx.Voice->said.filter("Hunter", Qt::CaseInsensitive).size() > 0);

        // The globe draws the red beam and Orion's figure.
        const std::vector<TMarkerLine> lines = form.LaserLineList();
        QVERIFY(std::count_if(lines.begin(), lines.end(), [](const TMarkerLine &l) { return l.color == MarkerRed; }) == 1);
        QVERIFY(lines.size() > 5);

        // A drag between press and release turns the camera instead.
        form.LaserTargetKind = -1;
        QWidget *viewport = form.Viewport3D1->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QMouseEvent move(QEvent::MouseMove, at + QPoint(5, 0), viewport->mapToGlobal(at + QPoint(5, 0)),
                         Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at + QPoint(5, 0));
        QCOMPARE(form.LaserTargetKind, -1);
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
        form.BodyMouseDown(body);
        form.Image16Click(form.Image16);

        const int node = form.Globe.ids.bodies[size_t(body)];
        QCOMPARE(form.CameraTarget, node);
        QCOMPARE(form.Text2->Text(), form.OrbitalTable[size_t(body)].Name);
        QCOMPARE(form.QuizesListbox->currentIndex(), body);
        QVERIFY(!form.Image16->isVisible() && !form.Image17->isVisible());
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.sunLight));
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.light2));
        QVERIFY(!form.Globe.state[form.Globe.ids.atm[size_t(body)]].hitTest);
        QVERIFY(form.Globe.state[form.Globe.ids.sun].hitTest);
        QTRY_VERIFY_WITH_TIMEOUT(form.FloatAnimationZ->state() == QAbstractAnimation::Stopped, 3000);
        QCOMPARE(form.CameraRig.z, BodyFlights[size_t(body)].z);
        QCOMPARE(form.CameraRig.dummyXAngle, BodyFlights[size_t(body)].dummyXAngle);
        QCOMPARE(form.CameraRig.dummyYAngle, 0.0);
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
            QCOMPARE(form.Text1->Text(), QString("Io"));
            QCOMPARE(form.LaserBody, int(BodyJupiter));
            QVERIFY(form.EncyclopediaLink.endsWith("/wiki/Jupiter"));
            QTRY_VERIFY(m_fx.Voice->said.contains("Io"));
        }

        form.GoHome1(nullptr);
        QCOMPARE(form.CameraTarget, form.Globe.ids.sphereEarth);
        QVERIFY(form.Globe.state[form.Globe.ids.atm[size_t(body)]].hitTest);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.sunLight));
    }
};

QTEST_MAIN(LaserFormTest)
#include "tst_LaserForm.moc"
