/*
 * Copies built-in resources into a data folder wherever a file is missing, and reads the stored
 * files back into one TDataFiles. A file that is already there is left alone, so stored changes
 * outlast the next start. Reading creates nothing, so InstallDataFiles has to run first if a new
 * folder is to supply the default settings, sites, forecast and scores.
 */
#include "shell/core/DataFolder.h"

#include "shell/core/DataFileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

namespace {
// Each name serves twice: with ".png" added it is the file in the folder and also the resource it
// is copied from, so a new entry needs a resource of exactly that name.
const QStringList TextureNames = {
    QStringLiteral("EarthMap_2048x1024"),
    QStringLiteral("EarthMapNight_2048x1024"),
    QStringLiteral("TychoII_2048x1024"),
    QStringLiteral("Asterism_2048x1024"),
};

void InstallText(const QString &folder, const QString &name, const QString &resource)
{
    const QString path = DataFilePath(folder, name);
    if (!QFile::exists(path))
        WriteDataFile(path, BuiltInLines(resource));
}

void InstallBytes(const QString &path, const QString &resource)
{
    // Presence alone decides; the content of an existing file is not compared with the resource.
    if (QFile::exists(path))
        return;
    QFile source(resource);
    if (source.open(QIODevice::ReadOnly))
        WriteBytesFile(path, source.readAll());
}
}

QString DataFilePath(const QString &folder, const QString &name) { return QDir(folder).filePath(name); }

QStringList InstallDataFiles(const QString &folder)
{
    QDir().mkpath(folder);
    InstallText(folder, DataFileName::Settings, QStringLiteral(":/VLKRINIE.txt"));
    InstallText(folder, DataFileName::Sites, QStringLiteral(":/VLKRLOCA.txt"));
    InstallText(folder, DataFileName::Forecast, QStringLiteral(":/VLKRFCST.txt"));
    QStringList sounds;
    // The position in the returned list equals the number in the file name, so sounds[0] is
    // 0_SFX_96k.mp3.
    for (int i = 0; i < SoundFileCount; ++i) {
        const QString name = QString::number(i) + QStringLiteral("_SFX_96k.mp3");
        sounds << DataFilePath(folder, name);
        InstallBytes(sounds.last(), QStringLiteral(":/sfx/") + name);
    }
    InstallText(folder, DataFileName::Scores, QStringLiteral(":/SCORE.txt"));
    return sounds;
}

// Builds paths in the order of TextureNames without looking at the disk; InstallTextureFiles puts
// the files there.
QStringList TextureFiles(const QString &folder)
{
    QStringList textures;
    for (const QString &name : TextureNames)
        textures << DataFilePath(folder, name + QStringLiteral(".png"));
    return textures;
}

QStringList InstallTextureFiles(const QString &folder)
{
    QDir().mkpath(folder);
    const QStringList textures = TextureFiles(folder);
    for (const QString &file : textures)
        InstallBytes(file, QStringLiteral(":/") + QFileInfo(file).fileName());
    InstallBytes(DataFilePath(folder, DataFileName::Icon), QStringLiteral(":/ICON64x64.png"));
    return textures;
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
