/*
 * Turns a named product file into tonight's forecast by parsing its text and passing the result on
 * with now.
 */
#include "support/TonightProducts.h"
#include "forecast/ForecastParser.h"

#include <QFile>

TTonightForecast Product(const QString &name, TDateTime now)
{
    if (name.isEmpty())
        return {};
    QFile file(VELKARO_TEST_DIR "/data/" + name);
    // Aborts the whole test program, so a mistyped name cannot pass for the no-forecast case.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return ForecastFromProduct(ParseThreeDayForecast(QString::fromLatin1(file.readAll())), now);
}
