// The window's ephemeris steps: the tick follows Cycle.ViewTime with the shared table, the apparent
// solar time uses the Sun's true right ascension, and opening the SUN tab fills the Sun and Moon day.
#include "astro/TimeAngle.h"
#include "support/FormFixture.h"

#include <QTimer>

// Checks a window's ephemeris results against the same astronomy functions called directly by the
// test. Each test builds its window through the shared fixture at a chosen UTC moment, drives it
// by a tick or a tab click, then reads its public state. Expected values use the window's own
// ViewTime or the moment it was given, so both sides describe one instant.
class EphemerisFormTest : public QObject {
    Q_OBJECT
private:
    TFormFixture m_fx;

    // A window at that moment in the folder the tests share; not shown.
    TForm1 &Form(const QDateTime &utc, const QString &encyclopedia = {})
    {
        m_fx.Restart(utc, false);
        TFormOptions options = m_fx.Options();
        options.EncyclopediaBase = encyclopedia;
        return m_fx.Create(options);
    }

private Q_SLOTS:
    // Qt Test runs this after each test function, also when a failed check returned early.
    void cleanup() { m_fx.Form.reset(); }

    void tickFollowsViewTime()
    {
        const QDateTime utc(QDate(2024, 5, 11), QTime(0, 0), Qt::UTC);
        TForm1 &form = Form(utc);
        form.Tick();

        TOrbitalTable expected;
        ComputeEphemeris(FromQDateTime(utc), expected);
        QCOMPARE(form.Cycle.ViewTime, FromQDateTime(utc));
        QCOMPARE(form.View.SunRaDeg, expected[BodySun].RA);
        QCOMPARE(form.View.SunDecDeg, expected[BodySun].DEC);
        QCOMPARE(form.Ephemeris.OrbitalTable[BodyMoon].RA, expected[BodyMoon].RA);
        // Sidereal time and longitude come from the window itself, so only the right ascension is
        // checked independently here.
        QCOMPARE(form.View.AstDeg,
                 ApparentSolarTime(form.View.GmstDeg, form.Place.TrackPoint.Longitude, expected[BodySun].RA));
        const TMoonPhaseName phase = MoonPhaseName(form.Cycle.ViewTime);
        QCOMPARE(form.View.MoonPhaseText, phase.Name);
        QCOMPARE(form.View.MoonWaxing, phase.Waxing);
    }

    void encyclopediaBaseIsASetting()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QVERIFY(Form(now).Ephemeris.OrbitalTable[BodyMars].www.startsWith("https://en.m.wikipedia.org/"));
        QVERIFY(Form(now, "http://127.0.0.1:8080").Ephemeris.OrbitalTable[BodyMars].www.startsWith("http://127.0.0.1:8080/"));
    }

    void sunMoonDayForTrackPoint()
    {
        Form(QDateTime(QDate(2024, 12, 21), QTime(12, 0), Qt::UTC));
        TForm1 &form = m_fx.Show();
        form.TickTimer->stop();
        form.Tick();
        // Stopped again after the manual tick, so no timed tick comes between filling the day and
        // computing the expected one.
        form.TickTimer->stop();
        // Must precede the tab click, which fills the day for the current track point.
        form.MoveTrackPoint({69.65, 18.96});
        ClickTab(form, TTab::Sun);
        TSunMoonDay expected;
        QVERIFY(ComputeSunMoonDay(form.Cycle.ViewTime, 69.65, 18.96, expected));
        // At the December solstice the noon Sun stands near 90 − 69.65 − 23.44 = −3.1°, below the
        // −0.833° rise altitude.
        QCOMPARE(form.Ephemeris.SunMoonDay.SunRiseText, QString("No rise"));
        QCOMPARE(form.Ephemeris.SunMoonDay.MoonRiseText, expected.MoonRiseText);
        QCOMPARE(form.Ephemeris.SunMoonDay.DaySamples[12].SunElevation, expected.DaySamples[12].SunElevation);
    }
};

QTEST_MAIN(EphemerisFormTest)
#include "tst_EphemerisForm.moc"
