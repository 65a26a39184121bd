/*
 * Maps each subcommand name to its usage text and handler, sorted by name.
 */
#pragma once
#include "cli/CliCommand.h"
#include <map>

struct CliEntry {
    QString usage;
    CliHandler handler;
};

std::map<QString, CliEntry> &CliRegistry();
