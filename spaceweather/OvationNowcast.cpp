/*
 * Reads the aurora nowcast into a flat grid and answers questions about it. ReadOvationNowcast
 * checks the format, the times and the number of points before it fills the grid, and any fault
 * refuses the whole product instead of leaving holes. The grid holds one longitude after another,
 * each from the south pole to the north, and both query functions depend on that order.
 */
#include "spaceweather/OvationNowcast.h"

#include <algorithm>
#include <cmath>
// RapidJSON's stack offsets its still-null buffer pointer (harmless); UBSan's pointer-overflow
// check would stop the sanitizer runs on it.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#endif
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#if defined(__clang__)
#pragma clang attribute pop
#endif
#include <string_view>

namespace {

TOvationNowcast Refused(const QString &reason)
{
    return RefusedProduct<TOvationNowcast>(QStringLiteral("aurora nowcast refused: ") + reason);
}

// A whole number within [low, high] given as a JSON number.
bool WholeIn(const rapidjson::Value &value, int low, int high, int &out)
{
    // 12.0 passes and 12.5 does not. The range is tested before the conversion, because converting
    // a double that does not fit an int is undefined.
    if (!value.IsNumber())
        return false;
    const double number = value.GetDouble();
    if (!(number >= low && number <= high) || number != std::floor(number))
        return false;
    out = int(number);
    return true;
}

const rapidjson::Value *Member(const rapidjson::Value &object, const char *name)
{
    // RapidJSON expects an object here, so callers must have checked the type first.
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

std::optional<TDateTime> TimeMember(const rapidjson::Value &object, const char *name)
{
    const rapidjson::Value *value = Member(object, name);
    // A missing member, one that is not a string and an unreadable time all end as no value, which
    // the reader reports as one refusal.
    if (!value || !value->IsString())
        return std::nullopt;
    return ParseProductTime(QString::fromUtf8(value->GetString(), qsizetype(value->GetStringLength())));
}

} // namespace

// The product is close to a megabyte of small arrays; a DOM of its own keeps the read fast.
TOvationNowcast ReadOvationNowcast(const QByteArray &json)
{
    rapidjson::Document product;
    // The iterative parser keeps deeply nested input from using up the call stack. The length is
    // passed along, so parsing does not rely on a terminating zero.
    product.Parse<rapidjson::kParseIterativeFlag>(json.constData(), std::size_t(json.size()));
    if (product.HasParseError())
        return Refused(QStringLiteral("not a JSON document (%1 at byte %2)")
                           .arg(QString::fromUtf8(rapidjson::GetParseError_En(product.GetParseError())))
                           .arg(product.GetErrorOffset()));
    if (!product.IsObject())
        return Refused(QStringLiteral("not a JSON object"));
    // A product without this member is accepted; if present, it must be exactly this text, since
    // the triples are read in that order.
    if (const rapidjson::Value *format = Member(product, "Data Format");
        format && !(format->IsString() && std::string_view(format->GetString(), format->GetStringLength()) == "[Longitude, Latitude, Aurora]"))
        return Refused(QStringLiteral("unknown data format"));
    const auto observed = TimeMember(product, "Observation Time");
    const auto forecast = TimeMember(product, "Forecast Time");
    if (!observed || !forecast)
        return Refused(QStringLiteral("no observation or forecast time"));
    const rapidjson::Value *coordinates = Member(product, "coordinates");
    // Missing coordinates, or ones that are not an array, count as 0 points and fail the next
    // check.
    const qsizetype count = coordinates && coordinates->IsArray() ? qsizetype(coordinates->Size()) : 0;
    if (count != NowcastPoints)
        return Refused(QStringLiteral("%1 grid points instead of %2").arg(count).arg(NowcastPoints));

    TOvationNowcast nowcast;
    // −1 marks a cell not yet filled, which no accepted percentage can equal.
    nowcast.Probability.assign(NowcastPoints, -1.0f);
    for (const rapidjson::Value &triple : coordinates->GetArray()) {
        int longitude = 0, latitude = 0;
        const bool shaped = triple.IsArray() && triple.Size() == 3;
        // The third element is touched only once the shape is known. The −1 given to anything that
        // is not a number then fails the range test below.
        const double percent = shaped && triple[2].IsNumber() ? triple[2].GetDouble() : -1;
        if (!shaped || !WholeIn(triple[0], 0, NowcastLongitudes - 1, longitude)
            || !WholeIn(triple[1], -90, 90, latitude) || !(percent >= 0 && percent <= 100))
            return Refused(QStringLiteral("a grid point is not [longitude, latitude, percent]"));
        // Latitude is shifted by 90 to start at 0: longitude 10, latitude 65 goes to 10 ×
        // NowcastLatitudes + 155.
        float &cell = nowcast.Probability[std::size_t(longitude * NowcastLatitudes + latitude + 90)];
        // A stored 0 % counts as filled too. With the exact point count, refusing repeats is what
        // proves that no cell is left at −1.
        if (cell >= 0)
            return Refused(QStringLiteral("grid point %1, %2 given twice").arg(longitude).arg(latitude));
        cell = float(percent);
    }
    nowcast.Observed = *observed;
    nowcast.Forecast = *forecast;
    // The age of the product runs from the observation, not from the time it forecasts.
    nowcast.Source = {true, {}, *observed};
    return nowcast;
}

double NowcastProbabilityAt(const TOvationNowcast &nowcast, double latitude, double longitude)
{
    // An unusable grid or position gives 0, which a caller cannot tell from a real 0 %.
    if (nowcast.Probability.size() != std::size_t(NowcastPoints) || !std::isfinite(latitude)
        || !std::isfinite(longitude))
        return 0;
    const int lat = int(std::lround(std::clamp(latitude, -90.0, 90.0)));
    // Takes the nearest grid point without blending. Reducing before rounding keeps huge
    // longitudes within int, and the next line brings negatives and a rounded 360 into range:
    // −75.6 becomes −76 and then 284, 359.7 becomes 360 and then 0.
    int lon = int(std::lround(std::fmod(longitude, 360.0)));
    lon = ((lon % NowcastLongitudes) + NowcastLongitudes) % NowcastLongitudes;
    return nowcast.Probability[std::size_t(lon * NowcastLatitudes + lat + 90)];
}

double NowcastMaxProbability(const TOvationNowcast &nowcast, bool north)
{
    float highest = 0;
    for (std::size_t i = 0; i < nowcast.Probability.size(); ++i) {
        // Recovers the latitude from the position in the flat grid. The equator belongs to neither
        // hemisphere, and an empty grid gives 0.
        const int latitude = int(i % NowcastLatitudes) - 90;
        if (north ? latitude > 0 : latitude < 0)
            highest = std::max(highest, nowcast.Probability[i]);
    }
    return highest;
}
