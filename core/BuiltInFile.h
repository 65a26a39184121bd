#pragma once
// Built-in files (":/…") read whole, once: their pages in the program's image go back to the
// system afterwards, since the caller keeps what was read.
#include <QByteArray>
#include <QString>
#include <optional>

std::optional<QByteArray> ReadBuiltInFile(const QString &resource);
