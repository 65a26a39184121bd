#include "cli/CliCommand.h"

#include <QJsonObject>

static const CliCommand versionCommand("version", "version", [](const CliArgs &args) {
    args.allowOnly({});
    return QJsonObject{{"name", "Velkaro Skyfarer"}, {"version", VELKARO_VERSION}};
});
