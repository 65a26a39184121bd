// Where the window opens and how it is shown: the stored size and place kept on a screen, a
// comfortable size on a first start, the maximised or full-screen state; and its title.
#include "shell/TForm1.h"

#include "core/SettingsFile.h"
#include "core/WindowPlacement.h"
#include "core/WindowStateFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {

constexpr double FirstStartHeightShare = 0.7;

// A window of 70 % of the screen's height with the default window's portrait aspect, centred.
QRect ComfortablePlace(const QRect &screen, QSize minimum)
{
    const TSettings defaults;
    const int height = std::max(minimum.height(), int(std::lround(FirstStartHeightShare * screen.height())));
    const int width = std::max(minimum.width(), int(std::lround(height * double(defaults.ClientWidth) / defaults.ClientHeight)));
    QRect place(0, 0, width, height);
    place.moveCenter(screen.center());
    return place;
}

} // namespace

void TForm1::PlaceWindow(const TSettings &s)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    const QScreen *primary = QGuiApplication::primaryScreen();
    const QRect place = FirstStart && Options.FirstStartFitsScreen && primary
                            ? ComfortablePlace(primary->availableGeometry(), minimumSize())
                            : KeepOnScreen(QRect(s.WindowLeft, s.WindowTop, s.ClientWidth, s.ClientHeight), screens);
    move(place.topLeft());
    resize(place.size());
    switch (ReadWindowStateFile(DataPath(DataFileName::WindowState)).value_or(TWindowShow::Normal)) {
    case TWindowShow::Maximized:
        setWindowState(Qt::WindowMaximized);
        break;
    case TWindowShow::FullScreen:
        setWindowState(Qt::WindowFullScreen);
        break;
    case TWindowShow::Normal:
        break;
    }
}

void TForm1::KeepWindowPlace(TSettings &s)
{
    // A maximised or full-screen window keeps the size it goes back to.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect restored = normal ? QRect(pos(), size()) : normalGeometry();
    s.WindowTop = restored.y();
    s.WindowLeft = restored.x();
    s.ClientWidth = restored.width();
    s.ClientHeight = restored.height();
    const TWindowShow show = windowState() & Qt::WindowFullScreen ? TWindowShow::FullScreen
                             : windowState() & Qt::WindowMaximized ? TWindowShow::Maximized
                                                                   : TWindowShow::Normal;
    NoteWrite(WriteWindowStateFile(DataPath(DataFileName::WindowState), show));
}

void TForm1::ShowWindowTitle()
{
    const QString site = Place.HomeSite.Name.trimmed();
    setWindowTitle(site.isEmpty() ? QStringLiteral("Velkaro Skyfarer") : "Velkaro Skyfarer – " + site);
}
