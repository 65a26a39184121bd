// The window's all-sky pictures, driven through the update cycle with a fixed clock.
#include "astro/EphemerisSeen.h"
#include "sky/AllSkyOval.h"
#include "sky/SkyColor.h"
#include "support/FormFixture.h"

#include <QPropertyAnimation>
#include <QTabWidget>
#include <QTest>

namespace {

// Evening in northern Europe: dark at 65° N, 25° E.
const QDateTime Now(QDate(2025, 12, 25), QTime(17, 47, 3), Qt::UTC);

// A pixel counts when its whole ARGB value equals the colour, alpha included, so a colour of 0
// counts fully transparent pixels. A null image has no rows and gives 0.
int CountPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class AllSkyFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // Hands over the fixed time before opening the window, so that its first cycle already sees
    // that evening. The reference is good until m_fx.Form is reset.
    TForm1 &Form()
    {
        m_fx.Restart(Now);
        return m_fx.Open();
    }

    // Ticks up to and through the first refresh step.
    static void RunToRefresh(TForm1 &form)
    {
        for (int tick = 0; tick < 3; ++tick)
            form.Tick();
    }

private Q_SLOTS:
    // Qt Test runs this after every test function and every data row, failed ones too, so no
    // window lives on into the next Restart.
    void cleanup() { m_fx.Form.reset(); }

    void refreshStepMakesBothSkyPictures()
    {
        TForm1 &form = Form();
        form.ShowTab(TTab::Sky);
        RunToRefresh(form);
        TImageItem *disc = form.Element<TImageItem>("Image14");
        TImageItem *oval = form.Element<TImageItem>("Image65");
        QVERIFY(disc && oval);
        QTRY_VERIFY(!disc->Image().isNull());
        QCOMPARE(disc->Image().size(), QSize(640, 640));
        QCOMPARE(oval->Image().size(), QSize(640, 640));

        TOrbitalTable table;
        // Works out the Sun again from the cycle's own ViewTime and TrackPoint, so that both sides
        // stand for the same moment and place and 1e-6 need only cover rounding.
        ComputeEphemeris(form.Cycle.ViewTime, table);
        const THorizontal sun = TopocentricHorizontal(table[BodySun], form.Place.TrackPoint.Latitude, form.Place.TrackPoint.Longitude,
                                                      form.Cycle.ViewTime);
        QVERIFY(std::abs(form.View.Sun.Elevation - sun.Elevation) < 1e-6);
        QVERIFY(std::abs(form.View.Sun.Azimuth - sun.Azimuth) < 1e-6);
        QCOMPARE(form.Sky.OvalSkyOpacity, OvalOpacityForSun(form.View.Sun.Elevation));
        QCOMPARE(oval->opacity(), form.Sky.OvalSkyOpacity);

        // The disc's zenith comes to have the model's zenith colour for this Sun (pictures asked
        // for earlier in the start may arrive first).
        const QRgb expected = SkyColor({form.View.Sun.Elevation, form.View.Sun.Azimuth, 90, 0});
        // Reads the picture anew at each call, so the retry below notices when a later one
        // replaces it. Pixel (320, 320) is the middle of the 640-pixel disc, where the elevation
        // is 90.
        const auto zenithMatches = [&] {
            const QRgb zenith = disc->Image().pixel(320, 320);
            return std::abs(qBlue(zenith) - qBlue(expected)) <= 1 && std::abs(qRed(zenith) - qRed(expected)) <= 1;
        };
        QTRY_VERIFY(zenithMatches());

        // The layers lie where the sky view lies.
        if (const auto *sky = form.Element<TViewItem>("Image6"))
            for (const TImageItem *layer : {disc, oval}) {
                QCOMPARE(layer->pos(), sky->pos());
                QCOMPARE(layer->Size(), sky->Size());
                QCOMPARE(layer->rotation(), sky->rotation());
            }
    }

    void daylightDiscWaitsForTheSkyTab()
    {
        TForm1 &form = Form();
        RunToRefresh(form);
        // The refresh step has run by now, yet with the Sky tab unopened it must not have asked
        // for a disc.
        QCOMPARE(form.Sky.DaylightDiscRequests, quint64(0));
        form.ShowTab(TTab::Sky);
        QTRY_VERIFY(!form.Element<TImageItem>("Image14")->Image().isNull());
    }

    void ovalLayerFollowsObserver_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<bool>("ovalSeen");
        QTest::newRow("under the oval") << 66.0 << true;
        QTest::newRow("far south of it") << 20.0 << false;
    }

    void ovalLayerFollowsObserver()
    {
        QFETCH(double, latitude);
        QFETCH(bool, ovalSeen);
        TForm1 &form = Form();
        RunToRefresh(form);
        // The move has to come before the drawing, which takes the observer's place; the picture
        // is then read at once, without waiting.
        form.MoveTrackPoint({latitude, 25});
        form.MakeOvalSkyImage(form.View);
        const QImage picture = form.Element<TImageItem>("Image65")->Image();
        // Checks both ways: the 66° row needs more than 1000 green pixels out of 409600, the 20°
        // row at most 1000.
        QCOMPARE(CountPixels(picture, 0xFF008000) > 1000, ovalSeen);
        // Without a forecast the Kp is assumed: its note lies under the horizon, the sky is clear.
        const int noteTop = int(SkyProjection::NoteTop);
        if (!ovalSeen)
            QCOMPARE(CountPixels(picture.copy(0, 0, 640, noteTop), 0), 640 * noteTop);
        QCOMPARE(form.Sky.OvalSkyOpacity, OvalOpacityForSun(form.View.Sun.Elevation));
        QVERIFY(form.View.Sun.Elevation < -6); // winter evening at 25° E
        QCOMPARE(form.Sky.OvalSkyOpacity, 0.4);
    }

    void chartBackgroundFadesIn()
    {
        TForm1 &form = Form();
        RunToRefresh(form);
        form.ComputeSunMoonDay();
        if (auto *kpChart = form.Element<TViewItem>("Image58"))
            kpChart->SetTag(1);
        form.MakePerezAllsky();
        TImageItem *background = form.Element<TImageItem>("Image66");
        QCOMPARE(qAlpha(background->Image().pixel(160, 10)), 0); // cleared while the worker runs
        // Waiting for full opacity lets the event loop deliver the picture and run the fade; the
        // size and alpha checks below hold only after that.
        QTRY_COMPARE(background->opacity(), 1.0);
        QCOMPARE(background->Image().size(), QSize(320, 240));
        QVERIFY(qAlpha(background->Image().pixel(160, 10)) >= 250);
        if (const auto *kpChart = form.Element<TViewItem>("Image58"))
            QCOMPARE(kpChart->Tag(), 0);
    }

    void windowMayCloseWhileWorkersRun()
    {
        TForm1 &form = Form();
        RunToRefresh(form);
        for (int i = 0; i < 4; ++i) {
            form.MakePerezAllskyImage(form.View);
            form.MakePerezAllsky();
        }
        m_fx.Form.reset();
        // Running the event loop here gives late results their chance to reach the destroyed
        // window, where a crash would fail the test. The reset in cleanup then meets an empty
        // pointer.
        QTest::qWait(300); // the workers finish with nobody to take their pictures
    }
};

QTEST_MAIN(AllSkyFormTest)
#include "tst_AllSkyForm.moc"
