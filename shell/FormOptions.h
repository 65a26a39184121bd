#pragma once
// What the window is built with: the data folder and the platform adapters. Tests fill it with
// fakes; an empty slot means the real component.
#include "core/DataFolder.h"

#include <QString>
#include <QStringList>
#include <memory>

class TClock;
class TVoice;
class TSoundPlayer;
class TUrlOpener;
class TFileDialog;

struct TFormOptions {
    QString DataFolder;                    // empty: DefaultDataFolder()
    std::shared_ptr<TClock> Clock;         // null: the system clock
    std::shared_ptr<TVoice> Voice;         // null: the system's text-to-speech voice
    std::shared_ptr<TSoundPlayer> Sound;   // null: the platform's audio output
    std::shared_ptr<TUrlOpener> UrlOpener; // null: the system's web browser
    std::shared_ptr<TFileDialog> FileDialog; // null: the platform's open-file dialog
    // Service addresses; empty: the public ones. The environment variables give the defaults,
    // so that test runs never reach the real services.
    QString EncyclopediaBase = qEnvironmentVariable("VELKARO_ENCYCLOPEDIA_BASE");
    QString WeatherMapBase = qEnvironmentVariable("VELKARO_WEATHER_MAP_BASE");
    QString ReverseGeocodingBase = qEnvironmentVariable("VELKARO_REVERSE_GEOCODING_BASE");
    QString ForecastCentreHome = qEnvironmentVariable("VELKARO_FORECAST_CENTRE_HOME");
    // forecast
    QString ForecastEndpoint = qEnvironmentVariable("VELKARO_FORECAST_ENDPOINT");
    QString ForecastCaFile;                // PEM certificates trusted besides the system's
    bool AskWhereAtFirstStart = true;      // the site editor opens when the data folder is new
    // A first start opens at a comfortable size for the screen; off, at the stored default size.
    bool FirstStartFitsScreen = true;
    // measurement runs: quit once the 3D view has drawn, or after this many seconds (0: never)
    bool ExitAfterFirstFrame = false;
    double ExitAfterSeconds = 0;
    bool PrintFrames = false; // a line "frame SECONDS" (monotonic clock) per drawn frame
};

// Options from the program's command line (`--data-folder DIR`, `--forecast-endpoint URL`,
// `--forecast-ca-file PEM`, `--encyclopedia-base URL`, `--exit-after-first-frame`,
// `--exit-after SECONDS`, `--print-frames`); --help, --version and unknown options end the
// program with the usual message.
TFormOptions ParseFormOptions(const QStringList &arguments);
