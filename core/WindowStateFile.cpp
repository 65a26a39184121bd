/*
 * Maps the window's show state to a word and back through one table, so reading and writing cannot
 * disagree; a new state needs its own row in Words.
 */
#include "core/WindowStateFile.h"

#include "core/DataFileIO.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<TWindowShow, const char *>, 3> Words{
    {{TWindowShow::Normal, "normal"}, {TWindowShow::Maximized, "maximized"}, {TWindowShow::FullScreen, "fullscreen"}}};

} // namespace

std::optional<TWindowShow> ReadWindowStateFile(TDataFileReader &reader)
{
    if (!reader.isOpen())
        return std::nullopt;
    // Trimming and lowering the case let a hand-edited word such as "Maximized" still match.
    const QString word = reader.ReadText().trimmed().toLower();
    for (const auto &[show, text] : Words)
        if (word == QLatin1String(text))
            return show;
    return std::nullopt;
}

std::optional<TWindowShow> ReadWindowStateFile(const QString &path)
{
    TDataFileReader reader(path);
    return ReadWindowStateFile(reader);
}

bool WriteWindowStateFile(const QString &path, TWindowShow show)
{
    for (const auto &[known, text] : Words)
        if (known == show)
            return WriteDataFile(path, {QString::fromLatin1(text)});
    // Reached for a value without a row; the file is then left untouched.
    return false;
}
