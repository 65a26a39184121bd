// The 3D tab driven as a user would: bodies placed and ovals shown by the update cycle, the
// flight to the site, turning by drag, zooming by wheel and buttons, and the picture on screen.
#include "scene/GlobeScene.h"
#include "shell/view/Stage.h"
#include "support/FormFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QTimer>
#include <QVariantAnimation>
#include <QWheelEvent>
#include <QWindow>

namespace {

QDateTime Utc(int y, int mo, int d, int h, int mi)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

void Wheel(QWidget *viewport, QPoint at, int delta, int sideways = 0)
{
    QWheelEvent event(at, viewport->mapToGlobal(at), {}, {sideways, delta}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
}

// What the screen shows of `part` of a widget (widget coordinates).
QImage OnScreen(QWidget *widget, QRect part)
{
    const QPoint origin = widget->mapToGlobal(part.topLeft());
    return widget->window()->windowHandle()->screen()
        ->grabWindow(0, origin.x(), origin.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A quiet point of the 3D view, away from the buttons and texts.
// Counts the scene's renders: the globe's render hook runs once in each.
void CountRenders(TForm1 &form, int &renders)
{
    auto &hook = form.Globe.state[form.Globe.ids.sphereEarth].renderHook;
    hook = [&renders, markers = hook](SceneLineList &lines) {
        ++renders;
        markers(lines);
    };
}

// Grey level of the 3D view's centre as it is on screen.
int CentreGrey(TForm1 &form)
{
    QWidget *viewport = form.GlobeView->viewport();
    const QImage shot = OnScreen(viewport, viewport->rect());
    return qGray(shot.pixel(shot.width() / 2, shot.height() / 2));
}

QPoint Empty(TStage *stage)
{
    return QPoint(stage->width() / 3, stage->height() / 2);
}

} // namespace

class SceneFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // The window after its first tick, its cycle stopped; the tests share one data folder.
    TForm1 &Form()
    {
        m_fx.Restart(Utc(2026, 12, 21, 22, 0), false);
        m_fx.Create().SetSoundOn(false);
        TForm1 &form = m_fx.Show();
        form.TickTimer->stop();
        form.Tick();
        form.TickTimer->stop();
        return form;
    }

private Q_SLOTS:
    void cleanup() { m_fx.Form.reset(); }

    void updateCyclePlacesBodiesAndShowsOvals()
    {
        TForm1 &form = Form();
        const TOrbital_Elements &sun = form.Ephemeris.OrbitalTable[BodySun];
        QVERIFY(std::abs(sun.sR - 82.18) < 0.01);
        const QVector3D sunNode = form.Globe.state.WorldPosition(form.Globe.ids.sun);
        QVERIFY(std::abs(sunNode.x() - float(sun.X1)) < 1e-3f);
        QCOMPARE(form.Ephemeris.OrbitalTable[BodyJupiter].sR, 240.0);

        const SceneNode &ovalN = form.Globe.state[form.Globe.ids.ovalN];
        QVERIFY(ovalN.mesh);
        QCOMPARE(ovalN.mesh->positions.size(), size_t(800));
        QCOMPARE(form.Globe.state[form.Globe.ids.cuspS].mesh->indices.size(), size_t(240));
        QVERIFY(!form.Globe.state[form.Globe.ids.sphereEarth].material.texture.isNull());
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.ball4)); // until the flight ends
    }

    void flightEndsOverTheSite()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.ball4));
        const TGeoPoint under = TrackPointFromCamera(form.Camera.Rig);
        QVERIFY2(std::abs(under.latitude - form.Place.HomeSite.latitude) < 1e-6,
                 qPrintable(QString::number(under.latitude)));
        QVERIFY(std::abs(std::remainder(under.longitude - form.Place.HomeSite.Longitude, 360)) < 1e-6);
        QCOMPARE(form.Camera.Rig.z, form.Place.SiteViewAltitude);
    }

    void dragTurnsTheCameraAndMovesTheTrackPoint()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.SetCameraZ(-20);
        QWidget *viewport = form.GlobeView->viewport();
        const QPoint from = Empty(form.GlobeView);
        const double y = form.Camera.Rig.dummyYAngle;
        const QString before = form.PlaceLine3D->Text();
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(10, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(10, 0));
        QVERIFY(std::abs(form.Camera.Rig.dummyYAngle - y - 3) < 1e-9);
        QVERIFY(!form.Camera.VMouseDown);
        const TGeoPoint under = TrackPointFromCamera(form.Camera.Rig);
        QCOMPARE(form.Place.TrackPoint.Latitude, under.latitude);
        QCOMPARE(form.Place.TrackPoint.Longitude, under.longitude);
        QVERIFY(form.PlaceLine3D->Text() != before);
    }

    // A drag that ends 0.3" short of 87° N shows the position rounded up to the whole degree.
    void dragShowsThePositionRoundedToTheSecond()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.SetCameraZ(-20);
        form.Camera.Rig.dummyXAngle = -(87 - 0.3 / 3600 - 3); // 10 px down turn it by 3°
        form.Camera.Rig.dummyYAngle = 90 - 107.8;
        QWidget *viewport = form.GlobeView->viewport();
        const QPoint from = Empty(form.GlobeView);
        QTest::mousePress(viewport, Qt::LeftButton, {}, from);
        QTest::mouseMove(viewport, from + QPoint(0, 10));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(0, 10));
        QCOMPARE(form.PlaceLine3D->Text(), QString("N87°00'00\" E107°48'00\""));
    }

    void wheelAndButtonsZoomWithinLimits()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.SetCameraZ(-20);
        QWidget *viewport = form.GlobeView->viewport();
        Wheel(viewport, Empty(form.GlobeView), 120);
        QCOMPARE(form.Camera.Rig.z, -19.0);
        Wheel(viewport, Empty(form.GlobeView), -120);
        QCOMPARE(form.Camera.Rig.z, -20.0);
        Wheel(viewport, Empty(form.GlobeView), 0, 120);
        QCOMPARE(form.Camera.Rig.z, -20.0);

        Click(m_fx.Item("Image3"));
        QCOMPARE(form.Camera.Rig.z, -19.0);
        Click(m_fx.Item("Image4"));
        QCOMPARE(form.Camera.Rig.z, -20.0);
        form.SetCameraZ(-5.5);
        Click(m_fx.Item("Image3"));
        QCOMPARE(form.Camera.Rig.z, -5.5);
    }

    // What a click on a zoom button changes is on screen with the next paced frame: the globe's
    // middle looks the same as after a render from scratch.
    void zoomClicksShowTheNewSceneAtOnce()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        form.SetCameraZ(-20);
        QWidget *viewport = form.GlobeView->viewport();
        const QRect middle(viewport->width() / 2 - 40, viewport->height() / 2 - 40, 80, 80);
        const auto shot = [&] { return OnScreen(viewport, middle); };
        const QImage far = shot();
        for (int i = 0; i < 3; ++i) {
            const double z = form.Camera.Rig.z;
            Click(m_fx.Item("Image3"));
            QVERIFY(form.Camera.Rig.z > z);
            QTest::qWait(300);
            const QImage seen = shot();
            QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
            form.Repaint3D();
            QVERIFY(frames.wait(3000));
            QTest::qWait(100);
            QCOMPARE(seen, shot());
        }
        QVERIFY(shot() != far);
    }

    void pinchSetsTheWheelStep()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.SetCameraZ(-20);
        TSceneGesture pinch;
        pinch.kind = TSceneGesture::Kind::Zoom;
        pinch.phase = GesturePhase::Begin;
        pinch.location = Empty(form.GlobeView);
        pinch.distance = 100;
        bool handled = false;
        form.ViewPortGesture(form.GlobeView, pinch, handled);
        QVERIFY(handled);
        QVERIFY(form.Camera.GestureActive && !form.Camera.GestureRunning);
        QCOMPARE(form.Camera.ZoomStep, 4.0);
        Wheel(form.GlobeView->viewport(), Empty(form.GlobeView), 120);
        QCOMPARE(form.Camera.Rig.z, -16.0);
        pinch.phase = GesturePhase::End;
        form.ViewPortGesture(form.GlobeView, pinch, handled);
        QVERIFY(!form.Camera.GestureActive);
    }

    void sceneRenderedOnlyWhenItChanges()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        int frames = 0;
        connect(&form, &TForm1::SceneFrameDrawn, this, [&frames] { ++frames; });
        QWidget *viewport = form.GlobeView->viewport();
        // The frame the camera's last move asked for, paced, may still be due.
        viewport->update();
        QTRY_VERIFY(frames > 0);
        int renders = 0;
        CountRenders(form, renders);
        // What a moving 2D item asks for: the view drawn again, the scene unchanged.
        for (int i = 0; i < 3; ++i) {
            const int before = frames;
            viewport->update();
            QTRY_VERIFY(frames > before);
        }
        QCOMPARE(renders, 0);
        form.Repaint3D();
        QTRY_COMPARE(renders, 1);
        // A marker's source moved: the next frame renders the scene.
        form.MoveTrackPoint({form.Place.TrackPoint.Latitude + 1, form.Place.TrackPoint.Longitude});
        viewport->update();
        QTRY_COMPARE(renders, 2);
    }

    void theGlobeIsRenderedAnewAfterAnotherTab()
    {
        // The 3D frame goes while another tab shows and comes back with the 3D tab; the SKY
        // tab's backdrop is made when that tab first shows.
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        QTest::qWait(100);
        int renders = 0;
        CountRenders(form, renders);
        QVERIFY(form.GlobeFrame->HoldsFrame());
        QVERIFY(form.SkyBackdrop->Image().isNull());
        m_fx.ClickTab(TTab::Sky);
        QTest::qWait(100);
        QVERIFY(!form.GlobeFrame->HoldsFrame());
        QCOMPARE(renders, 0);
        QCOMPARE(form.SkyBackdrop->Image().size(), form.SkyViewImage->Image().size());
        m_fx.ClickTab(TTab::Globe);
        QTRY_COMPARE(renders, 1);
        QTest::qWait(100);
        QVERIFY(CentreGrey(form) > 5);
    }

    void theFramebufferGoesWhileTheGlobeRests()
    {
        // The frame stays shown without its framebuffer; the next change renders into a new one.
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        QTRY_VERIFY_WITH_TIMEOUT(!form.GlobeFrame->HoldsFramebuffer(),
                                 10 * SceneFrameCache::FramebufferKeptMs);
        QVERIFY(form.GlobeFrame->HoldsFrame());
        int renders = 0;
        CountRenders(form, renders);
        QVERIFY(CentreGrey(form) > 5);
        QCOMPARE(renders, 0);
        m_fx.Click("Image3"); // zoom in
        QTRY_VERIFY(renders > 0);
        QVERIFY(form.GlobeFrame->HoldsFramebuffer());
        QTest::qWait(100);
        QVERIFY(CentreGrey(form) > 5);
    }

    void framesOfAnAnimationComeAtMostEveryAnimationInterval()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        int frames = 0;
        connect(&form, &TForm1::SceneFrameDrawn, this, [&frames] { ++frames; });
        // Without a held button, as in a flight: a new frame asked for every 5 ms for a second.
        QTimer asks;
        connect(&asks, &QTimer::timeout, &form, &TForm1::Repaint3D);
        asks.start(5);
        QElapsedTimer elapsed;
        elapsed.start();
        QTest::qWait(1000);
        asks.stop();
        const qint64 ms = elapsed.elapsed();
        QVERIFY(frames > 0);
        QVERIFY2(frames <= ms / TStage::AnimationFrameIntervalMs + 2,
                 qPrintable(QString("%1 frames in %2 ms").arg(frames).arg(ms)));
    }

    void aChangedTextRepaintsItsPartAndKeepsTheRest()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        form.TickTimer->stop();
        // The start's hint slides by over the status line first.
        QTRY_VERIFY_WITH_TIMEOUT(!form.InfoLineBar->isVisible(), 15000);
        QWidget *viewport = form.GlobeView->viewport();
        const auto shot = [&] { return OnScreen(viewport, viewport->rect()); };
        QSignalSpy frames(&form, &TForm1::SceneFrameDrawn);
        form.Repaint3D();
        QVERIFY(frames.wait(3000));
        QTest::qWait(200);
        frames.clear();
        const QImage before = shot();
        auto *status = m_fx.Item<TTextItem>("Text1");
        status->SetText("A status line of another length");
        QVERIFY(frames.wait(3000));
        QTest::qWait(100);
        const QImage after = shot();
        const QRect part = form.GlobeView->mapFromScene(status->sceneBoundingRect()).boundingRect();
        QVERIFY(!part.isEmpty());
        int changedInside = 0, changedOutside = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    ++(part.adjusted(-3, -3, 3, 3).contains(x, y) ? changedInside : changedOutside);
        QVERIFY(changedInside > 20);
        QCOMPARE(changedOutside, 0);
    }

    void damagedDayMapFallsBackToTheBuiltInOne()
    {
        const QString dayMap = m_fx.Data->filePath("EarthMap_2048x1024.png");
        QFile::remove(dayMap);
        {
            QFile damaged(dayMap);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("not a picture");
        }
        TForm1 &form = Form();
        const SceneTexture &texture = form.Globe.state[form.Globe.ids.sphereEarth].material.texture;
        QCOMPARE(texture.size(), QSize(2048, 1024));
        m_fx.Form.reset();
        QVERIFY(QFile::remove(dayMap)); // the next window installs a good copy
    }

    void keysF11AndF12SwitchTheLighting()
    {
        TForm1 &form = Form();
        const SceneMaterial &earth = form.Globe.state[form.Globe.ids.sphereEarth].material;
        // Keys go to the stage the user looks at and reach the window from there.
        QTest::keyClick(form.GlobeView, Qt::Key_F11);
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.night));
        QVERIFY(!form.Globe.state.IsShown(form.Globe.ids.starmap));
        QCOMPARE(earth.emissive, QColor(Qt::white));
        QTest::keyClick(form.GlobeView, Qt::Key_F12);
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.night));
        QVERIFY(form.Globe.state.IsShown(form.Globe.ids.starmap));
        QCOMPARE(earth.emissive, QColor(Qt::black));
    }

    void globeIsDrawnOnScreen()
    {
        TForm1 &form = Form();
        QTRY_VERIFY_WITH_TIMEOUT(!form.FloatAnimationZ->state(), 3000);
        QTest::qWait(100);
        QWidget *viewport = form.GlobeView->viewport();
        const QImage shot = OnScreen(viewport, viewport->rect());
        const QString folder = qEnvironmentVariable("VELKARO_SNAPSHOT_DIR");
        if (!folder.isEmpty())
            shot.save(folder + "/window-3d.png");
        // The globe under the camera fills the middle; the sky around it is dark.
        const QRgb centre = shot.pixel(shot.width() / 2, shot.height() / 2);
        QVERIFY2(qGray(centre) > 5, qPrintable(QString::number(centre, 16)));
        QVERIFY(qGray(shot.pixel(2, shot.height() / 2)) < 120);
    }
};

QTEST_MAIN(SceneFormTest)
#include "tst_SceneForm.moc"
