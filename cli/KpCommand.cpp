/*
 * Registers the kp command, which shows the colour, storm level and hemispheric power that belong
 * to a Kp value.
 */
#include "cli/CliCommand.h"
#include "cli/CliJson.h"
#include "forecast/KpScale.h"

static const CliCommand kpCommand("kp", "kp --kp 4.5 [--alpha 0…255]", [](const CliArgs &args) {
    args.allowOnly({"--kp", "--alpha"});
    const double kp = args.number("--kp");
    const int alpha = args.has("--alpha") ? args.integer("--alpha") : 255;
    // Checked while still an int, since the cast below would wrap 256 to 0.
    if (alpha < 0 || alpha > 255)
        throw CliUsageError("--alpha must be 0 … 255");
    const std::uint32_t argb = KPColor(kp, std::uint8_t(alpha));
    // CliColor drops the alpha, so it is printed apart, taken from the top byte: 0x80 gives 128.
    return CliObject{{"color", CliColor(argb)},
                     {"alpha", int(argb >> 24)},
                     {"storm", CliText(StormLevelText(kp))},
                     {"hemispheric_power_gw", HemisphericPowerFromKp(kp)}};
});
