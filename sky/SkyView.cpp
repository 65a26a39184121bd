/*
 * Paints the sky picture and finds the object nearest to a picked pixel. MakeSkyViewPicture sends
 * catalogue and body positions through a TSkyFrame and then SkyProjection, and paints compass,
 * figures, stars, bodies, Sun and Moon in that order, so that later ones cover earlier ones. It
 * also records where the stars and bodies landed. The caller copies those pixels into the X and Y
 * fields before it calls PickSkyObject. The helpers share one painter and leave their pen, brush
 * and opacity behind, so a drawing step sets what it needs.
 */
#include "sky/SkyView.h"

#include "astro/EphemerisSeen.h"
#include "astro/TimeAngle.h"
#include "forecast/AssumedKpNote.h"
#include "sky/Compass.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

using SkyProjection::TSkyDirection;

namespace {

constexpr QRgb DarkGrey = 0xFFA9A9A9;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Green = 0xFF00FF00;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb White = 0xFFFFFFFF;
constexpr double R = SkyProjection::HorizonRadius;

const QPointF Centre(SkyProjection::CentreX, SkyProjection::CentreY);

QPointF OnCircle(double radius, double azimuthDeg)
{
    // Undoes SkyProjection::Radius: a radius of R / 2 is elevation 45. A radius beyond R gives a
    // negative elevation, which Project accepts; the markers outside the horizon circle rely on
    // that.
    return SkyProjection::Project(azimuthDeg, 90 * (1 - radius / R));
}

QPolygonF Circle(double radius, int step)
{
    QPolygonF polygon;
    for (int a = 0; a < 360; a += step)
        polygon << OnCircle(radius, a);
    return polygon;
}

// The marker triangle pointing away from the centre along azimuth a, d pixels out.
QPolygonF Marker(const QPolygonF &base, double azimuthDeg, double d)
{
    QPolygonF marker = base;
    RotatePolygon(marker, azimuthDeg * DegToRad); // east lies to the left
    TranslatePolygon(marker, OnCircle(d, azimuthDeg));
    return marker;
}

void Fill(QPainter &painter, const QPolygonF &polygon, QRgb colour)
{
    // Leaves the painter opaque and without a pen, so the star and body loops set their opacity
    // again for the next dot.
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(colour));
    painter.drawPolygon(polygon);
}

void Ring(QPainter &painter, QPointF centre, double radius, QRgb colour)
{
    painter.setOpacity(0.8);
    painter.setPen(QPen(QColor::fromRgba(colour), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}

struct TTextMetrics {
    double h = 0, w0 = 0;
};

TTextMetrics DrawCompassAndRings(QPainter &painter)
{
    const QColor grey = QColor::fromRgba(DarkGrey);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(grey, 1));
    painter.setOpacity(0.5);
    painter.drawPolygon(Circle(R, 2));

    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(26);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const TTextMetrics m{metrics.height(), metrics.horizontalAdvance("W")};

    // Letters reuse the width of the last number drawn, and the ring labels below that of
    // \"330°\". The text is centred and not clipped, so the box width does not move it.
    double w = m.w0;
    for (int a = 0; a < 360; a += 30) {
        QString label;
        switch (a) {
        case 0: label = "N"; break;
        case 90: label = "E"; break;
        case 180: label = "S"; break;
        case 270: label = "W"; break;
        default:
            label = QString::number(a) + QChar(0xB0);
            w = metrics.horizontalAdvance(label);
        }
        const QPointF p = OnCircle(R, a);
        painter.setOpacity(0.5);
        painter.drawLine(Centre, p);
        painter.setOpacity(1);
        painter.drawText(QRectF(p.x() - w, p.y() - m.h, 2 * w, 2 * m.h), Qt::AlignCenter | Qt::TextDontClip, label);
    }
    // Elevation 15 gives a radius of 5/6 R, about 198 pixels. The labels stand along azimuth 15,
    // between the spokes at 0 and 30.
    for (int e = 15; e <= 75; e += 15) {
        const double r = R * (1 - e / 90.0);
        painter.setOpacity(0.5);
        painter.drawPolygon(Circle(r, 5));
        const QPointF p = OnCircle(r, 15);
        painter.setOpacity(1);
        painter.drawText(QRectF(p.x() - w, p.y() - m.h, 2 * w, 2 * m.h), Qt::AlignCenter | Qt::TextDontClip,
                         QString::number(e) + QChar(0xB0));
    }
    return m;
}

// Cuts a segment to its part inside the horizon circle; false when nothing is left.
bool ClipToHorizon(QLineF &segment)
{
    // Solves |p + t·d|² = R² for t, with t = 0 at the start of the segment and 1 at its end. From
    // the centre out to 2R, a = 4R², b = 0 and c = −R², so the roots are ±0.5 and the part from 0
    // to 0.5 remains.
    const QPointF p = segment.p1() - Centre, d = segment.p2() - segment.p1();
    const double a = QPointF::dotProduct(d, d);
    const double b = QPointF::dotProduct(p, d);
    const double c = QPointF::dotProduct(p, p) - R * R;
    const double discriminant = b * b - a * c;
    // Handled before the division by a: a segment without length is dropped, and so is one whose
    // line misses the circle, since its start then lies outside and c is positive.
    if (a == 0 || discriminant <= 0)
        return c <= 0 && a > 0;
    const double root = std::sqrt(discriminant);
    const double t0 = std::max(0.0, (-b - root) / a), t1 = std::min(1.0, (-b + root) / a);
    // Both crossings lie before the start or beyond the end of the segment.
    if (t0 >= t1)
        return false;
    segment = QLineF(segment.pointAt(t0), segment.pointAt(t1));
    return true;
}

void DrawFigures(QPainter &painter, const TSkyFrame &frame, const TSkyViewInput &input, TSkyViewPicture &out)
{
    std::vector<QLineF> segments;
    QPolygonF polyline;
    for (int f = 0; f < int(input.Asterisms.size()); ++f) {
        const AST_REC &figure = input.Asterisms[f];
        // Tested before the line switch, so the selected figure is still reported when the lines
        // are hidden.
        const bool selected = AsterismHasStar(input.TargetStarHd, figure.Data);
        if (selected)
            out.SelectedFigure = f;
        if (!input.LinesShown)
            continue;
        // A polyline is drawn when the elevations summed over the figure up to its end are positive.
        double elevationSum = 0;
        segments.clear();
        // Ends a polyline but keeps elevationSum running. With sums of 40 for the first polyline
        // and −60 for the second, the first is drawn and the second, at −20, is not.
        const auto penUp = [&] {
            if (elevationSum > 0)
                for (int i = 0; i + 1 < polyline.size(); ++i)
                    segments.emplace_back(polyline[i], polyline[i + 1]);
            polyline.clear();
        };
        for (const AST_DATA &node : figure.Data) {
            // A node with HD 0 is no star but a break between two polylines.
            if (node.HD == 0) {
                penUp();
                continue;
            }
            const TSkyDirection d = frame.Horizontal(node.RA / CatalogUnit, node.DEC / CatalogUnit);
            polyline << SkyProjection::Project(d.Azimuth, d.Elevation);
            elevationSum += d.Elevation;
        }
        // The last polyline need not be followed by a break. If it was, the polyline is empty here
        // and adds nothing.
        penUp();
        painter.setOpacity(selected ? 1 : 0.4);
        painter.setPen(QPen(QColor::fromRgba(selected ? Yellow : White), 2));
        for (QLineF segment : segments)
            if (ClipToHorizon(segment))
                painter.drawLine(segment);
    }
}

} // namespace

// The local sidereal angle is not reduced to 0 … 360, since Horizontal takes only its sine and
// cosine. East longitudes are positive.
TSkyFrame::TSkyFrame(double latitude, double longitude, double gmstDeg)
    : m_latitude(latitude), m_sinLat(std::sin(latitude * DegToRad)), m_cosLat(std::cos(latitude * DegToRad)),
      m_siderealDeg(gmstDeg + longitude)
{
}

TSkyDirection TSkyFrame::Horizontal(double raDeg, double decDeg) const
{
    // The hour angle, growing toward the west. A star on the celestial equator at h = 90° gives
    // atan2(−1, 0), azimuth −90, which is west.
    const double h = (m_siderealDeg - raDeg) * DegToRad;
    const double d = decDeg * DegToRad;
    const double sinH = std::sin(h), cosH = std::cos(h), sinD = std::sin(d), cosD = std::cos(d);
    const double azimuth = std::atan2(-sinH * cosD, m_cosLat * sinD - m_sinLat * cosD * cosH) * RadToDeg;
    const double elevation = ArcSine(sinD * m_sinLat + cosH * cosD * m_cosLat) * RadToDeg;
    return {azimuth, elevation};
}

TSkyDirection TSkyFrame::Seen(const TOrbital_Elements &body) const
{
    const TEquatorial place = TopocentricPlace(body.RA, body.DEC, body.DISTANCE, m_latitude, m_siderealDeg);
    return Horizontal(place.RA, place.DEC);
}

double StarDotRadius(double magnitude)
{
    // The size follows brightness, a factor of 10 for 2.5 magnitudes, between two limits.
    // Magnitude 2 gives s ≈ 1.26 and a radius of 3.8; stars brighter than about 1.1 get 9 pixels,
    // those fainter than about 3.4 get 1.
    const double s = 20 * std::pow(10.0, -(magnitude + 1) / 2.5);
    return std::max(3 * std::min(s, 3.0), 1.0);
}

TSkyViewPicture MakeSkyViewPicture(const TSkyViewInput &input)
{
    TSkyViewPicture out;
    out.Image = QImage(SkyProjection::Size, SkyProjection::Size, QImage::Format_ARGB32_Premultiplied);
    out.Image.fill(Qt::transparent);
    // Sized before the painter is tested, so the list matches the input stars even when nothing
    // can be painted.
    out.StarPixels.assign(input.Stars.size(), QPoint());
    QPainter painter(&out.Image);
    if (!painter.isActive()) {
        out.Image = QImage();
        return out;
    }
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const TSkyFrame frame(input.Latitude, input.Longitude, input.GmstDeg);

    // Comes first because it sets the bold font and returns the text height that sizes the
    // markers.
    const TTextMetrics m = DrawCompassAndRings(painter);
    const double h = m.h;
    const QPolygonF base{{0, -h / 3}, {h / 3, h / 3}, {-h / 3, h / 3}};
    // The base triangle reaches h / 3 from its own centre, so its near edge keeps h / 3 clear of
    // the horizon circle.
    const double markerDistance = R + h / 1.5;
    Fill(painter, Marker(base, 0, markerDistance), Red);
    QPolygonF south = base;
    RotatePolygon(south, M_PI);
    TranslatePolygon(south, OnCircle(R + h / 1.3, 180));
    Fill(painter, south, White);

    DrawFigures(painter, frame, input, out);

    painter.setPen(Qt::NoPen);
    for (int i = 0; i < int(input.Stars.size()); ++i) {
        const Stars_rec &star = input.Stars[i];
        const bool target = input.TargetKind == TSkyTarget::Star && star.Info.hd == input.TargetStarHd;
        const TSkyDirection d = frame.Horizontal(star.Info.ar / CatalogUnit, star.Info.de / CatalogUnit);
        // Noted before the horizon test, so the direction is known for a target that has set.
        if (target) {
            out.SelectedStar = i;
            out.TargetDirection = d;
        }
        if (d.Elevation <= 0)
            continue;
        const QPointF p = SkyProjection::Project(d.Azimuth, d.Elevation);
        // A drawn object cannot round to 0, 0, the sign for below the horizon: that corner is
        // about 452 pixels from the centre, the horizon 237.
        out.StarPixels[i] = p.toPoint();
        const double s = StarDotRadius(star.Info.mv / 100.0);
        painter.setOpacity(0.8);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(star.Color));
        painter.drawEllipse(p, s, s);
        if (target) {
            Ring(painter, p, 10, Red);
            Fill(painter, Marker(base, d.Azimuth, markerDistance), Yellow);
            out.TargetDrawn = true;
            out.TargetPixel = p;
        }
    }

    if (input.Bodies) {
        for (int i = 0; i < BodyCount; ++i) {
            const TOrbital_Elements &body = (*input.Bodies)[i];
            const TSkyDirection d = frame.Seen(body);
            const bool target = input.TargetKind == TSkyTarget::Body && i == input.TargetBody;
            if (target)
                out.TargetDirection = d;
            if (d.Elevation <= 0)
                continue;
            const QPointF p = SkyProjection::Project(d.Azimuth, d.Elevation);
            // Also recorded for the Sun and the Moon, which get no dot here but can be picked like
            // the planets.
            out.BodyPixels[i] = p.toPoint();
            if (i >= BodyMercury) { // the Sun and the Moon have symbols of their own
                painter.setOpacity(0.8);
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor::fromRgba(body.Color));
                painter.drawEllipse(p, 12, 12);
            }
            if (target) {
                Ring(painter, p, 24, Green);
                Fill(painter, Marker(base, d.Azimuth, markerDistance), Yellow);
                out.TargetDrawn = true;
                out.TargetPixel = p;
            }
        }
    }

    // The symbols remain until 1° below the horizon, where the centre is under 3 pixels outside
    // the circle.
    if (input.SunElevation > -1)
        DrawSunSymbol(painter, SkyProjection::Project(input.SunAzimuth, input.SunElevation), input.CurrentKp);
    if (input.MoonElevation > -1 && !input.MoonSymbol.isNull())
        DrawMoonSymbol(painter, input.MoonSymbol, SkyProjection::Project(input.MoonAzimuth, input.MoonElevation),
                       MoonSymbolTurn(input.MoonAzimuth, input.MoonElevation, input.SunAzimuth, input.SunElevation,
                                      input.MoonLitOnTheRight));
    if (input.AssumedKp)
        DrawAssumedKpNote(painter, QRectF(0, SkyProjection::NoteTop, SkyProjection::Size, SkyProjection::NoteHeight),
                          *input.AssumedKp);
    return out;
}

QPoint SkyPixelFromView(QPointF local, QSizeF viewSize)
{
    // Maps first pixel to first and last to last: in a view 320 wide, x = 319 becomes 639. Points
    // outside the view are not clamped.
    const double last = SkyProjection::Size - 1;
    return {int(std::lround(local.x() / (viewSize.width() - 1) * last)),
            int(std::lround(local.y() / (viewSize.height() - 1) * last))};
}

TSkyPick PickSkyObject(std::span<const Stars_rec> stars, const TOrbitalTable &bodies, QPoint pixel, double reach)
{
    TSkyPick pick;
    // Slightly wider than the horizon radius of about 237, so a click just outside the circle can
    // still reach an object near it.
    pick.Inside = std::hypot(pixel.x() - SkyProjection::CentreX, pixel.y() - SkyProjection::CentreY) < 240;
    if (!pick.Inside)
        return pick;
    // Bodies first: on a tie the body, drawn over the stars, wins; so does the first record.
    double nearest = std::nextafter(reach, HUGE_VAL);
    // The search starts one floating-point step above reach, so an object at exactly that distance
    // passes the strict comparison.
    const auto closer = [&](int x, int y) {
        if (x == 0 && y == 0)
            return false; // below the horizon
        const double distance = std::hypot(x - pixel.x(), y - pixel.y());
        if (distance >= nearest)
            return false;
        nearest = distance;
        return true;
    };
    for (int i = 0; i < BodyCount; ++i)
        if (closer(bodies[i].X, bodies[i].Y))
            pick.Body = i;
    for (int i = 0; i < int(stars.size()); ++i)
        if (closer(stars[i].X, stars[i].Y)) {
            // A star gets here only when it is nearer than the best body, which it then replaces.
            pick.Star = i;
            pick.Body = -1;
        }
    return pick;
}

double SkyPickReach(double screenPixelsPerPicturePixel)
{
    // A view 320 pixels wide at scale 1 shows a picture pixel on 0.5 screen pixels, which gives a
    // reach of 24 picture pixels.
    return 12 / screenPixelsPerPicturePixel;
}

QImage MakeSkyBackdropImage()
{
    QImage image(SkyProjection::Size, SkyProjection::Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shares centre and radius with the horizon circle, so the disc fits the sky picture when both
    // items have the same place and size.
    QRadialGradient glow(Centre, R);
    glow.setColorAt(0, QColor(0xFF26407A));
    glow.setColorAt(0.85, QColor(0xFF0C1836));
    glow.setColorAt(1, QColor(0xFF1C2C52));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(Centre, R, R);
    return image;
}
