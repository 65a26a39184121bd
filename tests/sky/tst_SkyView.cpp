// The sky view picture: where stars, the Sun and the figures land, what the line switch hides,
// the selection marks, and picking from the positions of the last picture.
#include "astro/TimeAngle.h"
#include "sky/Compass.h"
#include "sky/SkyView.h"

#include <QTest>
#include <cmath>

namespace {

// Elevation maps linearly to distance from the picture's centre at (320, 320): an object at
// elevation e lies R * (90 - e) / 90 out, so 30° gives 2/3 R and 45° gives R / 2. The expected
// pixels below rest on this.
constexpr double R = SkyProjection::HorizonRadius;

// Stores the catalogue's integers: 1/100000 degree and 1/100 magnitude. Rounding matters because a
// product can fall just short of the whole number and a bare cast would then lose one unit;
// 89.9999 becomes 8999990.
Stars_rec Star(int hd, double raDeg, double decDeg, double magnitude, quint32 colour = 0xFFFFFFFF)
{
    Stars_rec s;
    s.Info.hd = hd;
    s.Info.ar = int(std::lround(raDeg * 100000));
    s.Info.de = int(std::lround(decDeg * 100000));
    s.Info.mv = int(std::lround(magnitude * 100));
    s.Color = colour;
    return s;
}

// Copies the star's own integers, so node and star project to the same point. The flag is true for
// a node; the tests put an entry with false between two runs of nodes.
AST_DATA Node(const Stars_rec &s)
{
    return {s.Info.hd, s.Info.ar, s.Info.de, true};
}

// Observer on the equator at sidereal time 0: a star of declination 0 and right ascension 60
// stands at azimuth 90 (east), elevation 30.
TSkyViewInput EquatorInput()
{
    // Latitude, longitude and sidereal time keep their defaults, which the tests take as 0 when
    // they compare against TSkyFrame(0, 0, 0).
    TSkyViewInput input;
    input.SunElevation = -30; // out of the picture unless a test places it
    input.MoonElevation = -30;
    return input;
}

// Rounds to the nearest pixel, as the tests expect of StarPixels and BodyPixels. The rounded point
// must lie inside the image.
QRgb Pixel(const QImage &image, QPointF p)
{
    return image.pixel(p.toPoint());
}

// Pixels of the premultiplied pictures compared as plain ARGB.
bool IsColour(QRgb pixel, QRgb colour, int tolerance = 40)
{
    // White at half opacity is stored as about 128 in its colour channels, so it matches white
    // only once the alpha is divided out.
    pixel = qUnpremultiply(pixel);
    // The alpha of the wanted colour is ignored. The pixel's own must exceed 150, so white at
    // opacity 0.4, alpha 102, does not pass as white.
    return std::abs(qRed(pixel) - qRed(colour)) <= tolerance && std::abs(qGreen(pixel) - qGreen(colour)) <= tolerance &&
           std::abs(qBlue(pixel) - qBlue(colour)) <= tolerance && qAlpha(pixel) > 150;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data, row by row. The picture tests draw a real picture and probe its pixels; the picking tests
// set positions by hand and draw nothing.
class SkyViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void starsLandAtTheirDirection_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("gmst");
        QTest::addColumn<double>("ra");
        QTest::addColumn<double>("dec");
        QTest::addColumn<QPointF>("pixel");
        // Right ascension equals sidereal time, so the star is on the meridian, and its
        // declination equals the latitude: it stands overhead.
        QTest::newRow("zenith") << 60.0 << 100.0 << 100.0 << 60.0 << QPointF(320, 320);
        // Seen from below: east on the left, west on the right.
        QTest::newRow("east at 30") << 0.0 << 0.0 << 60.0 << 0.0 << QPointF(320 - R * 2 / 3, 320);
        // The hour angle is 0 - 300, the same as 60° past the meridian, which on the equator
        // leaves the star 30° up in the west.
        QTest::newRow("west at 30") << 0.0 << 0.0 << 300.0 << 0.0 << QPointF(320 + R * 2 / 3, 320);
        // The pole at latitude 45 is due north at 45° elevation.
        QTest::newRow("north pole star") << 45.0 << 10.0 << 0.0 << 89.9999 << QPointF(320, 320 - R / 2);
        // On the meridian again (20 - 20 = 0), and a star of declination 0 culminates at 90 - 45 =
        // 45° in the south, half a radius below the centre.
        QTest::newRow("south at 45") << 45.0 << 20.0 << 20.0 << 0.0 << QPointF(320, 320 + R / 2);
    }

    void starsLandAtTheirDirection()
    {
        QFETCH(double, latitude);
        QFETCH(double, gmst);
        QFETCH(double, ra);
        QFETCH(double, dec);
        QFETCH(QPointF, pixel);
        // Magnitude 0 lies between two rows of starDotRadius that both give 9 pixels, so the
        // probed centre is well inside the dot. Cyan cannot be mistaken for the white or red of
        // the compass marks.
        const std::vector<Stars_rec> stars{Star(1, ra, dec, 0.0, 0xFF00FFFF)};
        TSkyViewInput input = EquatorInput();
        input.Latitude = latitude;
        input.GmstDeg = gmst;
        input.Stars = stars;
        const TSkyViewPicture picture = MakeSkyViewPicture(input);
        QCOMPARE(picture.Image.size(), QSize(640, 640));
        // The Manhattan length allows one pixel on one axis, for an expected coordinate that lies
        // close to a half and rounds the other way.
        QVERIFY2((picture.StarPixels[0] - pixel.toPoint()).manhattanLength() <= 1,
                 qPrintable(QString("%1,%2").arg(picture.StarPixels[0].x()).arg(picture.StarPixels[0].y())));
        QVERIFY(IsColour(Pixel(picture.Image, pixel), 0xFF00FFFF));
    }

    // Gets the star's direction by two routes, HorizontalFromEquatorial from the moment and
    // TSkyFrame from the sidereal time, and requires them to agree before the picture is held
    // against the first.
    void brightStarAgreesWithTheEphemerisFrame()
    {
        // Sirius from Oslo on 2026-12-31 22:00 UT, against the ephemeris' own conversion.
        const TDateTime t = 46387 + 22.0 / 24;
        const double lat = 59.91, lon = 10.75;
        std::vector<Stars_rec> stars;
        BuildStarList(stars);
        // Points into the list, which must not grow or be reordered from here on: the star's index
        // is later taken as the distance from the list's start.
        const Stars_rec *sirius = FindStar(stars, 48915);
        QVERIFY(sirius);
        const double ra = sirius->Info.ar / 100000.0, dec = sirius->Info.de / 100000.0;
        const THorizontal expected = HorizontalFromEquatorial(ra, dec, lat, lon, t);
        // Makes sure the star is up; below the horizon its pixel would be 0, 0 and the comparison
        // with the projected point would mean nothing.
        QVERIFY(expected.Elevation > 5);
        const SkyProjection::TSkyDirection d =
            TSkyFrame(lat, lon, SiderealTime(JulianDay(t)) * RadToDeg).Horizontal(ra, dec);
        // Rev brings the azimuth into one turn, so that -170 and 190 compare as the same
        // direction.
        QVERIFY(std::abs(Rev(d.Azimuth, 360) - expected.Azimuth) < 1e-6);
        QVERIFY(std::abs(d.Elevation - expected.Elevation) < 1e-6);

        TSkyViewInput input = EquatorInput();
        input.Latitude = lat;
        input.Longitude = lon;
        input.GmstDeg = SiderealTime(JulianDay(t)) * RadToDeg;
        input.Stars = stars;
        const TSkyViewPicture picture = MakeSkyViewPicture(input);
        const QPointF at = SkyProjection::Project(expected.Azimuth, expected.Elevation);
        const int index = int(sirius - stars.data());
        QCOMPARE(picture.StarPixels[index], at.toPoint());
        QVERIFY(IsColour(Pixel(picture.Image, at), sirius->Color));
        // Stars below the horizon keep 0, 0.
        int below = 0;
        // Stars within 0.01° of the horizon are passed over, since a tiny difference between the
        // two conversions could put them on either side. The marker 0, 0 is a corner of the
        // picture, outside the circle, so it cannot be confused with a star's place.
        for (std::size_t i = 0; i < stars.size(); ++i) {
            const auto h = HorizontalFromEquatorial(stars[i].Info.ar / 1e5, stars[i].Info.de / 1e5, lat, lon, t);
            if (h.Elevation < -0.01) {
                ++below;
                QCOMPARE(picture.StarPixels[i], QPoint(0, 0));
            }
        }
        // Without this count the loop would also pass if no star had been below the horizon.
        QVERIFY(below > 100);
    }

    void northMarkerRedAboveSouthMarkerWhiteBelow()
    {
        const QImage image = MakeSkyViewPicture(EquatorInput()).Image;
        // Just outside the horizon circle, beyond the labels' centres.
        QVERIFY(IsColour(image.pixel(320, int(320 - R - 17)), 0xFFFF0000));
        QVERIFY(IsColour(image.pixel(320, int(320 + R + 23)), 0xFFFFFFFF));
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0); // transparent corners
    }

    // The first two rows show the upper limit of 9 pixels and the last two the lower limit of 1;
    // magnitude 3 falls between them.
    void starDotRadius_data()
    {
        QTest::addColumn<double>("magnitude");
        QTest::addColumn<double>("radius");
        QTest::newRow("Sirius") << -1.46 << 9.0;
        QTest::newRow("magnitude 1.06") << 1.06 << 9.0;
        QTest::newRow("magnitude 3") << 3.0 << 1.5071;
        QTest::newRow("magnitude 4") << 4.0 << 1.0;
        QTest::newRow("magnitude 6") << 6.0 << 1.0;
    }

    void starDotRadius()
    {
        QFETCH(double, magnitude);
        QFETCH(double, radius);
        QVERIFY(std::abs(StarDotRadius(magnitude) - radius) < 0.01);
    }

    // The probe for long rays sits 25 pixels out. Rays reach 19 pixels at Kp 0, 22 at Kp 3 and 28
    // at Kp 9, so just the storm covers it. The last two rows place the limit for drawing below
    // the horizon: -0.5° is still drawn, -1° is not.
    void sunDrawnWithRaysGrowingWithKp_data()
    {
        QTest::addColumn<double>("elevation");
        QTest::addColumn<double>("kp");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<bool>("longRays");
        QTest::newRow("quiet") << 30.0 << 0.0 << true << false;
        QTest::newRow("storm") << 30.0 << 9.0 << true << true;
        QTest::newRow("just below the horizon") << -0.5 << 3.0 << true << false;
        QTest::newRow("a degree down") << -1.0 << 3.0 << false << false;
    }

    void sunDrawnWithRaysGrowingWithKp()
    {
        QFETCH(double, elevation);
        QFETCH(double, kp);
        QFETCH(bool, drawn);
        QFETCH(bool, longRays);
        TSkyViewInput input = EquatorInput();
        input.SunAzimuth = 135;
        input.SunElevation = elevation;
        input.CurrentKp = kp;
        const QImage image = MakeSkyViewPicture(input).Image;
        const QPointF sun = SkyProjection::Project(135, elevation);
        // Inside the disc, below the smile.
        QCOMPARE(IsColour(Pixel(image, sun + QPointF(0, 11)), 0xFFFFA500), drawn);
        // The tip of the ray at 15° (clockwise from up) reaches kp + 19.
        const double a = 15 * DegToRad;
        // The picture's y grows downwards, hence the minus on the cosine: at 15° the offset is
        // about (6.5, -24.1).
        const QPointF tip = sun + QPointF(std::sin(a), -std::cos(a)) * 25;
        // Looser than IsColour, with alpha above 100 and a strong red, because a narrow ray tip
        // may cover its pixel only in part.
        QCOMPARE(qAlpha(Pixel(image, tip)) > 100 && qRed(qUnpremultiply(Pixel(image, tip))) > 200, longRays);
    }

    void figureLinesFollowTheSwitch()
    {
        // The two stars stand on opposite sides of the zenith, both above 40°, so the middle of
        // their line is far from either dot.
        const std::vector<Stars_rec> stars{Star(10, 40, 30, 4), Star(11, 320, -20, 4)};
        std::vector<AST_REC> figures(1);
        figures[0].Name = "Test ";
        figures[0].Data = {Node(stars[0]), {0, 0, 0, false}, Node(stars[0]), Node(stars[1])};
        TSkyViewInput input = EquatorInput();
        input.Stars = stars;
        input.Asterisms = figures;
        // TargetKind keeps its default here: the selected figure is found from the star's number
        // alone.
        input.TargetStarHd = 11;
        const TSkyFrame frame(0, 0, 0);
        const auto at = [&](const Stars_rec &s) {
            const auto d = frame.Horizontal(s.Info.ar / 1e5, s.Info.de / 1e5);
            return SkyProjection::Project(d.Azimuth, d.Elevation);
        };
        // The figure's line is straight in the picture, so its middle is the mean of the two
        // projected ends.
        const QPointF middle = (at(stars[0]) + at(stars[1])) / 2;

        input.LinesShown = true;
        const TSkyViewPicture shown = MakeSkyViewPicture(input);
        QCOMPARE(shown.SelectedFigure, 0);
        QVERIFY(IsColour(Pixel(shown.Image, middle), 0xFFFFFF00)); // the selected figure is yellow

        // No star has this number, so no figure is selected and the line gets its plain colour.
        input.TargetStarHd = 99;
        const TSkyViewPicture plain = MakeSkyViewPicture(input);
        QCOMPARE(plain.SelectedFigure, -1);
        // Opacity 0.4 gives alpha 102. The upper bound also catches a line painted twice, which
        // would reach about 163.
        QVERIFY(qAlpha(Pixel(plain.Image, middle)) < 140); // white at opacity 0.4
        QVERIFY(qAlpha(Pixel(plain.Image, middle)) > 60);

        input.TargetStarHd = 11;
        input.LinesShown = false;
        const TSkyViewPicture hidden = MakeSkyViewPicture(input);
        QCOMPARE(hidden.SelectedFigure, 0); // still names the label
        QCOMPARE(qAlpha(Pixel(hidden.Image, middle)), 0);
    }

    // The two low stars add up to about -59°, so the figure is left out. A zenith star adds 90°,
    // which lifts the sum above 0 and brings in the whole figure, low line included.
    void figureDrawnWhileItsElevationSumIsPositive_data()
    {
        QTest::addColumn<bool>("highStart");
        QTest::newRow("only below the horizon") << false;
        QTest::newRow("a zenith star first") << true;
    }

    void figureDrawnWhileItsElevationSumIsPositive()
    {
        QFETCH(bool, highStart);
        // On the equator at sidereal time 0: RA 120 and 240 stand about 30° down a little north
        // of east and west, RA 0 at the zenith.
        const std::vector<Stars_rec> stars{Star(10, 120, 10, 4), Star(11, 240, 10, 4), Star(12, 0, 0, 4)};
        std::vector<AST_REC> figures(1);
        if (highStart)
            figures[0].Data = {Node(stars[2]), {0, 0, 0, false}};
        figures[0].Data.push_back(Node(stars[0]));
        figures[0].Data.push_back(Node(stars[1]));
        TSkyViewInput input = EquatorInput();
        input.Stars = stars;
        input.Asterisms = figures;
        const QImage image = MakeSkyViewPicture(input).Image;
        const TSkyFrame frame(0, 0, 0);
        const auto at = [&](const Stars_rec &s) {
            const SkyProjection::TSkyDirection d = frame.Horizontal(s.Info.ar / 1e5, s.Info.de / 1e5);
            return SkyProjection::Project(d.Azimuth, d.Elevation);
        };
        const double lineY = at(stars[0]).y();
        // The stars mirror each other about the meridian, so their line is level and one pixel row
        // can be probed along it.
        QVERIFY(std::abs(at(stars[1]).y() - lineY) < 1e-9);
        // The line between the two low stars shows inside the horizon only, cut at the circle.
        QCOMPARE(qAlpha(image.pixel(int(320 + 0.5 * R), int(std::lround(lineY)))) > 0, highStart);
        QCOMPARE(qAlpha(image.pixel(int(320 + 1.2 * R), int(std::lround(lineY)))), 0);
    }

    void selectedStarRingedAndBodyBelowHorizonNotDrawn()
    {
        const std::vector<Stars_rec> stars{Star(7, 60, 0, 1)};
        TOrbitalTable bodies;
        bodies[BodyMars].RA = 180; // below the horizon at sidereal time 0 on the equator
        bodies[BodyMars].DEC = 0;
        TSkyViewInput input = EquatorInput();
        input.Stars = stars;
        // The input holds a pointer, so later changes to the table reach the next picture without
        // setting it again, and the table must outlive the input.
        input.Bodies = &bodies;
        input.TargetKind = TSkyTarget::Star;
        input.TargetStarHd = 7;
        TSkyViewPicture picture = MakeSkyViewPicture(input);
        QVERIFY(picture.TargetDrawn);
        QCOMPARE(picture.SelectedStar, 0);
        const QPointF star(320 - R * 2 / 3, 320); // east, on the left
        QVERIFY(std::abs(picture.TargetPixel.x() - star.x()) < 1e-6);
        // A star of magnitude 1 has a dot of 9 pixels' radius, so 11 pixels up is past the dot and
        // on the ring.
        QVERIFY(IsColour(Pixel(picture.Image, star + QPointF(0, -11)), 0xFFFF0000)); // the red ring
        QVERIFY(std::abs(Rev(picture.TargetDirection.Azimuth, 360) - 90) < 1e-6);

        input.TargetKind = TSkyTarget::Body;
        input.TargetBody = BodyMars;
        picture = MakeSkyViewPicture(input);
        QVERIFY(!picture.TargetDrawn);
        QCOMPARE(picture.BodyPixels[BodyMars], QPoint(0, 0));
        // The direction is filled in even for a target that is not drawn: Mars is straight below
        // the observer, at -90°.
        QVERIFY(std::abs(picture.TargetDirection.Elevation + 90) < 1e-6);

        // The Moon high in the west, selected: ringed in green like a planet.
        bodies[BodyMoon].RA = 300;
        // MoonElevation is still -30, so the selected Moon's place comes from the table of bodies.
        input.TargetBody = BodyMoon;
        picture = MakeSkyViewPicture(input);
        QVERIFY(picture.TargetDrawn);
        const QPointF moon(320 + R * 2 / 3, 320); // west, on the right
        QCOMPARE(picture.BodyPixels[BodyMoon], moon.toPoint());
        QVERIFY(IsColour(Pixel(picture.Image, moon + QPointF(0, -24)), 0xFF00FF00));
    }

    void pickFromLastPicture_data()
    {
        QTest::addColumn<QPoint>("click");
        QTest::addColumn<int>("star");
        QTest::addColumn<int>("body");
        QTest::addColumn<bool>("inside");
        // Reach 12 picture pixels. Stars at (300, 300), (400, 400), (403, 401), (202, 198),
        // one below the horizon (0, 0); Jupiter at (225, 225), Mars at (300, 320).
        QTest::newRow("on the first star") << QPoint(300, 300) << 0 << -1 << true;
        QTest::newRow("12 pixels off") << QPoint(312, 300) << 0 << -1 << true;
        QTest::newRow("13 pixels off") << QPoint(300, 287) << -1 << -1 << true;
        // The click is 1 pixel from (403, 401) and about 2.2 from (400, 400).
        QTest::newRow("the nearer of two stars") << QPoint(402, 401) << 2 << -1 << true;
        QTest::newRow("a star nearer than a body") << QPoint(205, 202) << 3 << -1 << true;
        QTest::newRow("a body nearer than a star") << QPoint(222, 222) << -1 << int(BodyJupiter) << true;
        // Star and planet are both 10 pixels away, and the body wins.
        QTest::newRow("a body on a tie") << QPoint(300, 310) << -1 << int(BodyMars) << true;
        QTest::newRow("empty sky") << QPoint(320, 200) << -1 << -1 << true;
        QTest::newRow("outside the circle") << QPoint(320, 570) << -1 << -1 << false;
        // The star at 0, 0 is within reach, about 2.8 pixels off, but a click outside the circle
        // picks nothing.
        QTest::newRow("objects below the horizon") << QPoint(2, 2) << -1 << -1 << false;
    }

    void pickFromLastPicture()
    {
        QFETCH(QPoint, click);
        QFETCH(int, star);
        QFETCH(int, body);
        QFETCH(bool, inside);
        std::vector<Stars_rec> stars(5);
        const QPoint at[] = {{300, 300}, {400, 400}, {403, 401}, {202, 198}, {0, 0}};
        for (int i = 0; i < 5; ++i)
            stars[i].X = at[i].x(), stars[i].Y = at[i].y();
        TOrbitalTable bodies;
        bodies[BodyJupiter].X = 225;
        bodies[BodyJupiter].Y = 225;
        bodies[BodyMars].X = 300;
        bodies[BodyMars].Y = 320;
        // Works from the X and Y stored with the objects; -1 in the result means that nothing of
        // that kind was picked.
        const TSkyPick pick = PickSkyObject(stars, bodies, click, 12);
        QCOMPARE(pick.Inside, inside);
        QCOMPARE(pick.Star, star);
        QCOMPARE(pick.Body, body);
    }

    // 12 pixels on the screen, however large the picture shows.
    void pickReachFollowsTheDisplay()
    {
        // The argument is screen pixels per picture pixel, and the reach is 12 divided by it.
        QCOMPARE(SkyPickReach(0.5), 24.0); // 640 picture pixels on 320 screen pixels
        QCOMPARE(SkyPickReach(1), 12.0);
        QCOMPARE(SkyPickReach(2), 6.0);    // a high-density screen
    }

    // The expected values map the first pixel to the first and the last to the last, x * 639 /
    // (width - 1), with halves rounded up: 172 * 639 / 344 = 319.5 gives 320.
    void viewPointToPicturePixel()
    {
        QCOMPARE(SkyPixelFromView({0, 0}, {320, 320}), QPoint(0, 0));
        QCOMPARE(SkyPixelFromView({319, 319}, {320, 320}), QPoint(639, 639));
        QCOMPARE(SkyPixelFromView({159.5, 159.5}, {320, 320}), QPoint(320, 320));
        QCOMPARE(SkyPixelFromView({172, 0}, {345, 345}), QPoint(320, 0));
    }
};

// Creates the Qt application object, which drawing text into an image needs, and runs the slots.
QTEST_MAIN(SkyViewTest)
#include "tst_SkyView.moc"
