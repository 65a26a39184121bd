// When the sky view is drawn again: the shift of a turn of the sky bounds how far its stars
// move in the picture, a symbol that comes up counts as the whole picture, and every input but
// the moment forces a new picture.
#include "sky/SkyViewMotion.h"

#include <QTest>
#include <cmath>

namespace {

// Gives 36 right ascensions by 17 declinations, 612 stars. The grid stops at 80° because at a pole
// the stars of every right ascension would coincide.
std::vector<Stars_rec> StarGrid()
{
    std::vector<Stars_rec> stars;
    for (int ra = 0; ra < 360; ra += 10)
        for (int dec = -80; dec <= 80; dec += 10) {
            Stars_rec s;
            // Taken before the star is added, so numbers run from 1 to 612 and a star's index is
            // its number less one.
            s.Info.hd = int(stars.size()) + 1;
            s.Info.ar = int(ra * CatalogUnit);
            s.Info.de = int(dec * CatalogUnit);
            s.Info.mv = 300;
            stars.push_back(s);
        }
    return stars;
}

// A span does not own its stars, so the caller's list has to outlive the input. Sun and Moon are
// far enough down to stay out of the picture.
TSkyViewInput Night(std::span<const Stars_rec> stars)
{
    TSkyViewInput input;
    input.Latitude = 60;
    input.Longitude = 10;
    input.SunElevation = -30;
    input.MoonElevation = -30;
    input.Stars = stars;
    return input;
}

} // namespace

class SkyViewMotionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shiftBoundsTheStarsMove_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("turn");
        QTest::newRow("north, 2 degrees") << 60.0 << 2.0;
        QTest::newRow("equator, 3 degrees") << 0.0 << 3.0;
        QTest::newRow("south, back 2 degrees over 0") << -45.0 << -2.0;
    }

    void shiftBoundsTheStarsMove()
    {
        QFETCH(double, latitude);
        QFETCH(double, turn);
        const std::vector<Stars_rec> stars = StarGrid();
        TSkyViewInput before = Night(stars);
        before.Latitude = latitude;
        before.GmstDeg = 1;
        TSkyViewInput after = before;
        // std::fmod keeps the sign of its first argument, so a full turn is added first: 1 - 2 +
        // 360 gives 359, not -1.
        after.GmstDeg = std::fmod(1 + turn + 360, 360);
        const TSkyViewPicture a = MakeSkyViewPicture(before), b = MakeSkyViewPicture(after);
        double moved = 0;
        // A null pixel means the star was not drawn, so stars that rise or set between the two
        // pictures are left out.
        for (std::size_t i = 0; i < stars.size(); ++i)
            if (!a.StarPixels[i].isNull() && !b.StarPixels[i].isNull())
                moved = std::max(moved, QLineF(a.StarPixels[i], b.StarPixels[i]).length());
        const double shift = SkyViewShift(SkyViewMotionOf(before), SkyViewMotionOf(after));
        // Each position is rounded to whole pixels and may be off by about 0.71, the two together
        // by 1.42; hence the allowance of 1.5.
        QVERIFY2(moved <= shift + 1.5, qPrintable(QString("%1 > %2").arg(moved).arg(shift)));
        // The bound must also be close: a shift far above the real movement would cause needless
        // drawing.
        QVERIFY2(moved > shift / 2, qPrintable(QString("%1 against %2").arg(moved).arg(shift)));
        // One second of the Earth's turn moves nothing by a tenth of a pixel.
        after.GmstDeg = 1 + 360.0 / 86164;
        QVERIFY(SkyViewShift(SkyViewMotionOf(before), SkyViewMotionOf(after)) < 0.1);
    }

    void symbolsMoveAndComeUp()
    {
        TSkyViewInput before = Night({});
        before.SunAzimuth = 180;
        before.SunElevation = 10;
        TSkyViewInput after = before;
        after.SunElevation = 11;
        // One degree of elevation is a ninetieth of the radius, and nothing but the Sun has moved.
        QCOMPARE(SkyViewShift(SkyViewMotionOf(before), SkyViewMotionOf(after)), SkyProjection::HorizonRadius / 90);
        // Puts the Sun back, so that the Moon is the one difference.
        after = before;
        after.MoonElevation = -0.9; // its symbol shows from −1° on
        // A symbol that appears counts as the picture's full size, not as the distance it has
        // climbed.
        QCOMPARE(SkyViewShift(SkyViewMotionOf(before), SkyViewMotionOf(after)), double(SkyProjection::Size));
    }

    void inputsButTheMomentDiffer()
    {
        const std::vector<Stars_rec> stars = StarGrid();
        const TSkyViewInput base = Night(stars);
        TSkyViewInput later = base;
        later.GmstDeg += 20;
        later.SunElevation += 1;
        // Sidereal time and the Sun's place belong to the moment. SkyViewShift measures them, so
        // they must not count as a changed input here.
        QVERIFY(!SkyViewInputsDiffer(base, later));
        // The values set must differ from those Night leaves in place, or the input would stay
        // equal and the check would fail.
        const std::vector<std::function<void(TSkyViewInput &)>> changes = {
            [](TSkyViewInput &i) { i.Latitude += 0.01; },
            [](TSkyViewInput &i) { i.CurrentKp = 5; },
            [](TSkyViewInput &i) { i.Stars = {}; },
            [](TSkyViewInput &i) { i.TargetKind = TSkyTarget::Star; },
            [](TSkyViewInput &i) { i.TargetStarHd = 3; },
            [](TSkyViewInput &i) { i.LinesShown = false; },
            [](TSkyViewInput &i) { i.AssumedKp = 2.0; },
            [](TSkyViewInput &i) { i.MoonSymbol = QImage(4, 4, QImage::Format_ARGB32); },
        };
        for (const auto &change : changes) {
            // Starts from a fresh copy, so one change cannot hide that another goes unnoticed.
            TSkyViewInput other = base;
            change(other);
            QVERIFY(SkyViewInputsDiffer(base, other));
        }
    }

    void targetSeenAsThePictureSeesIt()
    {
        const std::vector<Stars_rec> stars = StarGrid();
        TSkyViewInput input = Night(stars);
        input.GmstDeg = 123;
        input.TargetKind = TSkyTarget::Star;
        // The numbers must exist in the grid. The first and last of these stars are below the
        // horizon, where a direction is still expected.
        for (const int hd : {5, 200, 600}) {
            input.TargetStarHd = hd;
            const TSkyViewPicture picture = MakeSkyViewPicture(input);
            const TSkyTargetSeen seen = SkyTargetOf(input);
            QCOMPARE(seen.Star, picture.SelectedStar);
            // Has to come before the direction is read: a failed QVERIFY leaves the test.
            QVERIFY(seen.Direction);
            QCOMPARE(seen.Direction->Azimuth, picture.TargetDirection.Azimuth);
            QCOMPARE(seen.Direction->Elevation, picture.TargetDirection.Elevation);
        }
        input.TargetStarHd = 100000;
        QVERIFY(!SkyTargetOf(input).Direction);
        input.TargetKind = TSkyTarget::None;
        // This star exists, so the missing direction is due to the target kind alone.
        input.TargetStarHd = 5;
        QVERIFY(!SkyTargetOf(input).Direction);
    }
};

QTEST_MAIN(SkyViewMotionTest)
#include "tst_SkyViewMotion.moc"
