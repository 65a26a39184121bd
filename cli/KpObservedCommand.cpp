/*
 * Prints observed Kp values from a file or a fetch. FileOrFetchedProduct throws on a refused
 * product, so the loop only sees a complete one.
 */
#include "cli/CliCommand.h"
#include "cli/CliFetchOptions.h"
#include "spaceweather/ObservedKp.h"

namespace {

CliJson KpObserved(const CliArgs &args)
{
    // --fetch is listed as a switch because it takes no value; among the first list it would make
    // allowOnly skip the next argument unchecked.
    args.allowOnly({"--file", "--endpoint", "--ca-file", "--data-folder"}, {"--fetch"});
    RequireFileOrFetch(args);
    const TObservedKp kp = FileOrFetchedProduct(args, ObservedKpProduct, &ReadObservedKp);
    CliArray values;
    for (const TObservedKpValue &value : kp.Values)
        values.append(CliObject{{"time", FormatIsoUtc(value.Time)}, {"kp", value.Kp}});
    return CliObject{{"layout", KpLayoutName(kp.Layout)}, {"values", values}};
}

const CliCommand kpObservedCommand(
    "kp-observed",
    "kp-observed (--file F | --fetch [--endpoint URL] [--ca-file PEM] [--data-folder DIR])",
    KpObserved);

} // namespace
