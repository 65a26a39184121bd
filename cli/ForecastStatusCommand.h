#pragma once
#include "cli/CliCommand.h"

// forecast status [--data-folder DIR] [--utc T]: the state of the stored forecast at T (now).
CliJson ForecastStatus(const CliArgs &args, const QStringList &words);
