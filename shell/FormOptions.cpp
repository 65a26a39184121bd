/*
 * Turns the argument list into the settings the window is built with. The options are registered
 * with a parser first, process() then checks the arguments against them, and the values are read
 * last. A left-out address or certificate file keeps the default of its field, so an address on
 * the command line wins over the one from the environment.
 */
#include "shell/FormOptions.h"

#include "core/ProgramFormat.h"

#include <QCommandLineParser>
#include <QDir>
#include <cstdio>
#include <cstdlib>

TFormOptions ParseFormOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Where and when the aurora can be seen.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataFolder("data-folder",
        "Keep settings, sites, forecast and scores in DIR instead of Documents/Velkarion.", "DIR");
    parser.addOption(dataFolder);
    const QCommandLineOption forecastEndpoint("forecast-endpoint",
        "Fetch the 3-day forecast and the live products from URL instead of https://services.swpc.noaa.gov.",
        "URL");
    const QCommandLineOption forecastCaFile("forecast-ca-file",
        "Also trust the certificate authorities in PEM for the forecast service (an unreadable file stops its downloads).",
        "PEM");
    const QCommandLineOption encyclopediaBase("encyclopedia-base",
        "Open encyclopedia pages under URL instead of https://en.m.wikipedia.org.", "URL");
    parser.addOptions({forecastEndpoint, forecastCaFile, encyclopediaBase});
    const QCommandLineOption exitAfterFirstFrame("exit-after-first-frame",
        "Quit as soon as the 3D view has drawn its first frame (for start-up measurements).");
    const QCommandLineOption exitAfter("exit-after",
        "Quit SECONDS after the start (for measurements of a running program).", "SECONDS");
    const QCommandLineOption printFrames("print-frames",
        "Print a line with the monotonic time in seconds for every frame the 3D view draws.");
    parser.addOptions({exitAfterFirstFrame, exitAfter, printFrames});
    // The first entry is taken as the program's name and skipped. An option that lacks its value
    // also ends the program here, so the reads below run only on arguments that parsed.
    parser.process(arguments);

    TFormOptions options;
    // A relative folder is resolved against the current directory at this moment: "data" in
    // /home/u becomes /home/u/data, and a later change of directory does not move it.
    options.DataFolder = parser.isSet(dataFolder) ? QDir(parser.value(dataFolder)).absolutePath()
                                                  : DefaultDataFolder();
    if (parser.isSet(forecastEndpoint))
        options.ForecastEndpoint = parser.value(forecastEndpoint);
    if (parser.isSet(forecastCaFile))
        options.ForecastCaFile = parser.value(forecastCaFile);
    if (parser.isSet(encyclopediaBase))
        options.EncyclopediaBase = parser.value(encyclopediaBase);
    options.ExitAfterFirstFrame = parser.isSet(exitAfterFirstFrame);
    options.PrintFrames = parser.isSet(printFrames);
    if (parser.isSet(exitAfter)) {
        // Text that is no number becomes 0 and is refused below, as "0" and "-5" are.
        options.ExitAfterSeconds = ParseReal(parser.value(exitAfter)).value_or(0);
        // The negated comparison also refuses NaN, for which "> 0" is false.
        if (!(options.ExitAfterSeconds > 0)) {
            std::fputs("--exit-after needs a positive number of seconds.\n", stderr);
            std::exit(EXIT_FAILURE);
        }
    }
    return options;
}
