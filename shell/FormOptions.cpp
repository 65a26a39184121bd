#include "shell/FormOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

QString DefaultDataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath("Velkarion");
}

TFormOptions ParseFormOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Where and when the aurora can be seen.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataFolder("data-folder",
        "Keep settings, sites, forecast and scores in DIR instead of Documents/Velkarion.", "DIR");
    parser.addOption(dataFolder);
    parser.process(arguments);

    TFormOptions options;
    options.DataFolder = parser.isSet(dataFolder) ? QDir(parser.value(dataFolder)).absolutePath()
                                                  : DefaultDataFolder();
    return options;
}
