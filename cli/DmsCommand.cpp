/*
 * Registers the dms command, which checks a latitude and a longitude and prints both as text in
 * degrees, minutes and seconds.
 */
#include "cli/CliCommand.h"
#include "core/DegMinSec.h"

#include "cli/CliJson.h"
#include <cmath>

namespace {
double Angle(const CliArgs &args, const QString &flag, double limit)
{
    const double v = args.number(flag);
    // Written as a negated <= so that NaN, which fails every comparison, is refused too. The
    // limits themselves are allowed.
    if (!(std::fabs(v) <= limit))
        throw CliUsageError(QString("%1: outside -%2 … %2: %3").arg(flag).arg(limit).arg(v).toStdString());
    return v;
}
}

static const CliCommand dmsCommand("dms", "dms --lat -0.5 --lon 180", [](const CliArgs &args) {
    args.allowOnly({"--lat", "--lon"});
    const TLatLonString text = Convert2DegMinSec(Angle(args, "--lat", 90), Angle(args, "--lon", 360));
    return CliObject{{"latitude", text.latitude}, {"longitude", text.Longitude}};
});
