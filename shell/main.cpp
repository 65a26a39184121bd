#include "shell/FormOptions.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// SIGTERM and SIGHUP (a logout, systemctl, kill) reach the event loop through a socket pair:
// a signal handler may do no more than write to it.
int QuitSignalSocket[2] = {-1, -1};

void OnQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(QuitSignalSocket[1], &byte, 1);
}

// Set before the window reads its files, so that no signal from then on ends the program
// unsaved; one that comes early waits in the socket for the event loop.
void CatchQuitSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, QuitSignalSocket) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// The window closes as its close button closes it, saving what a close saves; then the
// program ends.
void CloseOnQuitSignals(TForm1 &form)
{
    if (QuitSignalSocket[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(QuitSignalSocket[0], QSocketNotifier::Read, &form);
    QObject::connect(notifier, &QSocketNotifier::activated, &form, [&form, notifier] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(QuitSignalSocket[0], &byte, 1);
        notifier->setEnabled(false);
        if (form.close())
            QCoreApplication::exit(0);
    });
}
}

int main(int argc, char *argv[])
{
    CatchQuitSignals();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velkaro Skyfarer");
    QApplication::setApplicationVersion(VELKARO_VERSION);
    const TFormOptions options = ParseFormOptions(QApplication::arguments());
    TForm1 form(options);
    CloseOnQuitSignals(form);
    // Measurement runs end the event loop at once, without the farewell.
    const auto quit = [] { QCoreApplication::exit(0); };
    if (options.ExitAfterFirstFrame)
        QObject::connect(&form, &TForm1::SceneFrameDrawn, &app, quit);
    if (options.ExitAfterSeconds > 0)
        QTimer::singleShot(int(options.ExitAfterSeconds * 1000), Qt::PreciseTimer, &app, quit);
    if (options.PrintFrames)
        QObject::connect(&form, &TForm1::SceneFrameDrawn, &app, [] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("frame %.4f\n", std::chrono::duration<double>(now).count());
            std::fflush(stdout);
        });
    form.show();
    return QApplication::exec();
}
