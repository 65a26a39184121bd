#include "shell/FormOptions.h"
#include "shell/TForm1.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velkaro Skyfarer");
    QApplication::setApplicationVersion(VELKARO_VERSION);
    const TFormOptions options = ParseFormOptions(QApplication::arguments());
    TForm1 form(options);
    // Measurement runs end the event loop at once, without the farewell.
    const auto quit = [] { QCoreApplication::exit(0); };
    if (options.ExitAfterFirstFrame)
        QObject::connect(&form, &TForm1::SceneFrameDrawn, &app, quit);
    if (options.ExitAfterSeconds > 0)
        QTimer::singleShot(int(options.ExitAfterSeconds * 1000), Qt::PreciseTimer, &app, quit);
    form.show();
    return QApplication::exec();
}
