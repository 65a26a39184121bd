/*
 * Prints the program's name and its VELKARO_VERSION value as JSON.
 */
#include "cli/CliCommand.h"

#include "cli/CliJson.h"

static const CliCommand versionCommand("version", "version", [](const CliArgs &args) {
    args.allowOnly({});
    return CliObject{{"name", "Velkaro Skyfarer"}, {"version", VELKARO_VERSION}};
});
