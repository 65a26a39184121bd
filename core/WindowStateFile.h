#pragma once
// The file "Window.txt": how the window was shown when it closed, one word on one line
// ("normal", "maximized" or "fullscreen"). Its size and place stay in the settings file.
#include <QString>
#include <optional>

class TDataFileReader;

namespace DataFileName {
inline const QString WindowState = QStringLiteral("Window.txt");
}

enum class TWindowShow { Normal, Maximized, FullScreen };

// nullopt when the file is missing (a first start) or holds no known word.
std::optional<TWindowShow> ReadWindowStateFile(const QString &path);
// The same from a reader, such as one over bytes already in memory.
std::optional<TWindowShow> ReadWindowStateFile(TDataFileReader &in);
bool WriteWindowStateFile(const QString &path, TWindowShow show);
