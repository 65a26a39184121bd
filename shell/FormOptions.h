#pragma once
// What the window is built with: the data folder and the platform adapters. Tests fill it with
// fakes; an empty slot means the real component.
#include <QString>
#include <QStringList>
#include <memory>

class TClock;
class TVoice;
class TSoundPlayer;

struct TFormOptions {
    QString DataFolder;                    // empty: DefaultDataFolder()
    std::shared_ptr<TClock> Clock;         // null: the system clock
    std::shared_ptr<TVoice> Voice;         // null: the system's text-to-speech voice
    std::shared_ptr<TSoundPlayer> Sound;   // null: the media player
    QString EncyclopediaBase;              // empty: https://en.m.wikipedia.org
    // forecast
    QString ForecastEndpoint;              // empty: https://services.swpc.noaa.gov
    QString ForecastCaFile;                // PEM certificates trusted besides the system's
};

// Documents/Velkarion of the present user.
QString DefaultDataFolder();

// Options from the program's command line (`--data-folder DIR`); --help, --version and unknown
// options end the program with the usual message.
TFormOptions ParseFormOptions(const QStringList &arguments);
