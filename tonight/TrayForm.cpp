// Staying in the tray: with the choice on and a tray on the desktop, closing the window hides it
// to a tray icon whose menu opens it again or quits, so that alerts keep coming.
#include "shell/TForm1.h"

#include "tonight/AlertNotifier.h"

#include <QApplication>
#include <QMenu>
#include <QStyle>
#include <QSystemTrayIcon>

void TForm1::ShowTrayIcon()
{
    if (!TrayIcon) {
        TrayIcon = new QSystemTrayIcon(windowIcon().isNull() ? qApp->style()->standardIcon(QStyle::SP_ComputerIcon)
                                                             : windowIcon(),
                                       this);
        TrayIcon->setObjectName("TrayIcon");
        TrayIcon->setToolTip(windowTitle());
        auto *menu = new QMenu(this);
        menu->setObjectName("TrayMenu");
        menu->addAction("Open Velkaro Skyfarer", this, [this] {
            showNormal();
            raise();
            activateWindow();
        })->setObjectName("TrayOpen");
        menu->addAction("Quit", this, &TForm1::Quit)->setObjectName("TrayQuit");
        TrayIcon->setContextMenu(menu);
        connect(TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger && isHidden())
                showNormal();
        });
    }
    TrayIcon->show();
}

bool TForm1::CloseToTray()
{
    if (Quitting || !TonightAlerts->Settings().StayInTray || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    ShowTrayIcon();
    hide();
    return true;
}

void TForm1::Quit()
{
    Quitting = true;
    const bool hidden = isHidden();
    close();
    // A window closed while hidden leaves no last window to end the program.
    if (hidden && QApplication::quitOnLastWindowClosed())
        QCoreApplication::exit(0);
}
