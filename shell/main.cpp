#include "shell/FormOptions.h"
#include "shell/TForm1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velkaro Skyfarer");
    QApplication::setApplicationVersion(VELKARO_VERSION);
    TForm1 form(ParseFormOptions(QApplication::arguments()));
    form.show();
    return QApplication::exec();
}
