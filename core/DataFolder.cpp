/*
 * Fills the data folder from the program's built-in resources and reads it back. The install
 * functions share one rule: a file that has contents is kept, and a missing or empty one is
 * written from its built-in copy. Texts pass through the line functions of DataFileIO, while
 * sounds, images and help files are copied byte for byte. ReadDataFiles only gathers the results
 * of the separate file readers and installs nothing, so installing has to come first where the
 * built-in texts are wanted.
 */
#include "core/DataFolder.h"

#include "core/BuiltInFile.h"
#include "core/DataFileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace {
// Base names shared by the resource and the installed file; TextureFiles adds the .png and keeps
// this order.
const QStringList TextureNames = {
    QStringLiteral("EarthMap_2048x1024"),
    QStringLiteral("EarthMapNight_2048x1024"),
    QStringLiteral("TychoII_2048x1024"),
    QStringLiteral("Asterism_2048x1024"),
};

// A file left empty by an earlier failed write counts as missing.
bool NeedsInstall(const QString &path) { return QFileInfo(path).size() == 0; }

// Written line by line instead of copied, so the installed file has CR LF ends and Windows-1252
// text whatever line ends the resource uses.
void InstallText(const QString &folder, const QString &name, const QString &resource)
{
    const QString path = DataFilePath(folder, name);
    if (NeedsInstall(path))
        WriteDataFile(path, BuiltInLines(resource));
}

// False when the file was needed and could not be written.
bool InstallBytes(const QString &path, const QString &resource)
{
    // An existing file with contents counts as success, and the resource is not even read.
    if (!NeedsInstall(path))
        return true;
    const std::optional<QByteArray> bytes = ReadBuiltInFile(resource);
    return bytes && WriteBytesFile(path, *bytes);
}

// The figures count from 1: Figure1k.png to Figure18k.png.
constexpr int HelpFigureCount = 18;
}
QString DataFilePath(const QString &folder, const QString &name) { return QDir(folder).filePath(name); }

QStringList InstallDataFiles(const QString &folder)
{
    QDir().mkpath(folder);
    InstallText(folder, DataFileName::Settings, QStringLiteral(":/VLKRINIE.txt"));
    InstallText(folder, DataFileName::Sites, QStringLiteral(":/VLKRLOCA.txt"));
    InstallText(folder, DataFileName::Forecast, QStringLiteral(":/VLKRFCST.txt"));
    QStringList sounds;
    for (int i = 0; i < SoundFileCount; ++i) {
        const QString name = QString::number(i) + QStringLiteral("_SFX_96k.mp3");
        // The path is listed whether or not the write succeeds, so entry i stays the sound
        // numbered i, from 0 to 14.
        sounds << DataFilePath(folder, name);
        InstallBytes(sounds.last(), QStringLiteral(":/sfx/") + name);
    }
    // The resource and the installed file have different names here: SCORE.txt becomes Scores.txt.
    InstallText(folder, DataFileName::Scores, QStringLiteral(":/SCORE.txt"));
    return sounds;
}

QStringList TextureFiles(const QString &folder)
{
    QStringList textures;
    for (const QString &name : TextureNames)
        textures << DataFilePath(folder, name + QStringLiteral(".png"));
    return textures;
}

bool InstallTextureFiles(const QString &folder)
{
    QDir().mkpath(folder);
    bool installed = InstallBytes(DataFilePath(folder, DataFileName::Icon), QStringLiteral(":/ICON64x64.png"));
    // InstallBytes stands to the left of &&, so it runs for the remaining files after one has
    // failed. With installed first, a single failure would skip all that follow.
    for (const QString &file : TextureFiles(folder))
        installed = InstallBytes(file, QStringLiteral(":/") + QFileInfo(file).fileName()) && installed;
    return installed;
}

bool InstallHelpFiles(const QString &folder)
{
    const QString page = DataFilePath(folder, HelpPageName);
    QFile builtIn(QStringLiteral(":/help/") + HelpPageName);
    QFile existing(page);
    // A page of the user's own comes without the figures.
    if (!NeedsInstall(page) && builtIn.open(QIODevice::ReadOnly) && existing.open(QIODevice::ReadOnly)
        && existing.readAll() != builtIn.readAll())
        return true;
    // Reached also when the page equals the built-in one. Nothing is written for the page then,
    // but the loop still restores figures that are missing or empty.
    bool installed = InstallBytes(page, builtIn.fileName());
    for (int i = 1; i <= HelpFigureCount; ++i) {
        const QString name = QStringLiteral("Figure%1k.png").arg(i);
        installed = InstallBytes(DataFilePath(folder, name), QStringLiteral(":/help/") + name) && installed;
    }
    return installed;
}

QString ReadablePath(const QString &folder, const QString &name, const QString &resource)
{
    const QString path = DataFilePath(folder, name);
    // QFileInfo gives size 0 for a file that does not exist, so this one test covers both missing
    // and empty.
    return QFileInfo(path).size() > 0 ? path : resource;
}

TDataFiles ReadDataFiles(const QString &folder)
{
    TDataFiles files;
    files.Sites = ReadSitesFile(DataFilePath(folder, DataFileName::Sites));
    files.Settings = ReadSettingsFile(DataFilePath(folder, DataFileName::Settings));
    files.Forecast = ReadForecastFile(DataFilePath(folder, DataFileName::Forecast));
    files.Scores = ReadScoresFile(DataFilePath(folder, DataFileName::Scores));
    files.Message = ReadMessageFile(DataFilePath(folder, DataFileName::Message));
    return files;
}
