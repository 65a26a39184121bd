#pragma once
// The data folder and its files: installing the built-in copies and reading everything at start.
#include "core/ForecastFile.h"
#include "core/MessageFile.h"
#include "core/ScoresFile.h"
#include "core/SettingsFile.h"
#include "core/SiteFile.h"
#include <QString>
#include <QStringList>

inline constexpr int SoundFileCount = 15;

namespace DataFileName {
inline const QString Settings = QStringLiteral("VLKRINIE.txt");
inline const QString Sites = QStringLiteral("VLKRLOCA.txt");
inline const QString Forecast = QStringLiteral("VLKRFCST.txt");
inline const QString Scores = QStringLiteral("Scores.txt");
inline const QString Message = QStringLiteral("Message.txt");
inline const QString Icon = QStringLiteral("ICON64x64.png");
}
inline const QString HelpPageName = QStringLiteral("web12com.html");

// The Documents folder (the home folder when there is none) joined with "Velkarion".
QString DefaultDataFolder();
QString DataFilePath(const QString &folder, const QString &name);

// Creates the folder and writes every missing or empty text and sound file from its built-in
// copy; other files are kept. Returns the sound files, entry 0 the start-up sound.
QStringList InstallDataFiles(const QString &folder);

// The sphere texture files in the order day map, night map, star field, constellation figures.
QStringList TextureFiles(const QString &folder);
// Writes every missing or empty sphere texture and the icon from their built-in copies (":/" +
// file name). False when one of them could not be written.
bool InstallTextureFiles(const QString &folder);

// Writes the help page and its figures where they are missing or empty; a page of the user's
// own is kept without them. False when one of them could not be written.
bool InstallHelpFiles(const QString &folder);

// The file of the folder, or the built-in copy when the file is missing or empty (a folder
// that cannot take files).
QString ReadablePath(const QString &folder, const QString &name, const QString &resource);

// Everything the start reads, in the order sites, settings, forecast, scores, message.
struct TDataFiles {
    TSiteList Sites;
    TSettingsRead Settings;
    TForecastRead Forecast;
    TScoresRead Scores;
    std::optional<TMessageFile> Message;
};

TDataFiles ReadDataFiles(const QString &folder);
