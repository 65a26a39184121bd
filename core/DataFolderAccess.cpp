/*
 * Finds out by a real trial write whether the data folder can take files, and puts a failure into
 * words. DataFolderProblem runs the trial; from creating the folder onward, its failures go
 * through DataFolderWriteProblem, which names a disk condition before it falls back on the error
 * text. NothingSavedNotice wraps such a reason into a full message.
 */
#include "core/DataFolderAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {
const char ProbeName[] = ".write-check";
// Less room than the largest built-in file (the day map) counts as a full disk.
constexpr qint64 RoomNeeded = 4 * 1024 * 1024;

// The path or the nearest of its parents that exists.
QString ExistingAncestor(QString path)
{
    // The root is its own parent, which ends the climb even when the drive itself is missing.
    while (!QFileInfo::exists(path) && QFileInfo(path).path() != path)
        path = QFileInfo(path).path();
    return path;
}
}

QString DataFolderWriteProblem(const QString &folder, const QString &error)
{
    // The folder may not exist yet, so its disk is looked up through the nearest existing parent.
    const QStorageInfo disk(ExistingAncestor(folder));
    const QString where = QDir::toNativeSeparators(folder);
    if (disk.isReadOnly())
        return QStringLiteral("the data folder %1 is on a read-only disk").arg(where);
    // An invalid disk reports -1 bytes available, which would otherwise pass for a full one.
    if (disk.isValid() && disk.bytesAvailable() < RoomNeeded)
        return QStringLiteral("the disk of the data folder %1 is full").arg(where);
    return QStringLiteral("the data folder %1 cannot be written (%2)").arg(where, error);
}

QString DataFolderProblem(const QString &folder)
{
    const QString blocker = ExistingAncestor(folder);
    if (QFileInfo(blocker).exists() && !QFileInfo(blocker).isDir())
        return QStringLiteral("a file %1 stands in the place of the data folder %2")
            .arg(QDir::toNativeSeparators(blocker), QDir::toNativeSeparators(folder));
    if (!QDir().mkpath(folder))
        return DataFolderWriteProblem(folder, QStringLiteral("it cannot be created"));
    // QSaveFile writes a temporary file and renames it in commit, so creating, writing and
    // renaming are all tried; unbuffered, a full disk shows at the write.
    QSaveFile probe(QDir(folder).filePath(ProbeName));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return DataFolderWriteProblem(folder, probe.errorString());
    const bool written = probe.write("1") == 1;
    const QString error = probe.errorString();
    if (!written) {
        probe.cancelWriting();
        return DataFolderWriteProblem(folder, error);
    }
    if (!probe.commit())
        return DataFolderWriteProblem(folder, probe.errorString());
    QFile::remove(QDir(folder).filePath(ProbeName));
    return {};
}

QString NothingSavedNotice(const QString &problem)
{
    // The reason lands in mid-sentence, so it must start in lower case and have no full stop.
    return QStringLiteral("Nothing can be saved: %1. The program runs on its built-in settings.").arg(problem);
}
