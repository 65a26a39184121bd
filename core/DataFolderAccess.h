#pragma once
// Whether the data folder can take the program's files, and why not.
#include <QString>

// Empty when a file can be written into the folder (created when missing); otherwise the
// reason in plain words: a file in the folder's place, a read-only or full disk, or the
// system's own error text.
QString DataFolderProblem(const QString &folder);

// The reason a write into the folder failed: a read-only disk, a full one (less room than the
// largest built-in file), or else the error text given.
QString DataFolderWriteProblem(const QString &folder, const QString &error);

// The one notice for the user when nothing can be saved.
QString NothingSavedNotice(const QString &problem);
