/*
 * Gives the path of the default data folder without creating it, under the home folder when the
 * system names no documents folder.
 */
#include "core/DataFolder.h"

#include <QDir>
#include <QStandardPaths>

QString DefaultDataFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(QStringLiteral("Velkarion"));
}
