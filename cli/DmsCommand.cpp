#include "cli/CliCommand.h"
#include "shell/core/DegMinSec.h"

#include <QJsonObject>

static const CliCommand dmsCommand("dms", "dms --lat -0.5 --lon 180", [](const CliArgs &args) {
    args.allowOnly({"--lat", "--lon"});
    const TLatLonString text = Convert2DegMinSec(args.number("--lat"), args.number("--lon"));
    return QJsonObject{{"latitude", text.latitude}, {"longitude", text.Longitude}};
});
