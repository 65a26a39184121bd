/*
 * Defines the live products' endpoints and kept file names, and brings their differing time tags
 * into one ISO form for ParseIsoUtc.
 */
#include "spaceweather/ProductSource.h"

const TProductSpec OvationProduct{QStringLiteral("aurora nowcast"),
                                  QStringLiteral("/json/ovation_aurora_latest.json"),
                                  QStringLiteral("ovation_aurora_latest.json"), 4 << 20, 30000, 300};
const TProductSpec SolarWindMagProduct{QStringLiteral("solar wind magnetic field"),
                                       QStringLiteral("/products/solar-wind/mag-1-day.json"),
                                       QStringLiteral("mag-1-day.json"), 2 << 20, 15000, 300};
const TProductSpec SolarWindPlasmaProduct{QStringLiteral("solar wind plasma"),
                                          QStringLiteral("/products/solar-wind/plasma-1-day.json"),
                                          QStringLiteral("plasma-1-day.json"), 2 << 20, 15000, 300};
const TProductSpec ObservedKpProduct{QStringLiteral("observed Kp"),
                                     QStringLiteral("/products/noaa-planetary-k-index.json"),
                                     QStringLiteral("noaa-planetary-k-index.json"), 1 << 20, 15000, 1800};

std::optional<TDateTime> ParseProductTime(const QString &tag)
{
    // "2026-06-12 22:48:00.000" becomes "2026-06-12T22:48:00.000Z": index 10 is the place right
    // after the ten characters of the date. The length test keeps a bare date, or an empty tag,
    // from being read past its end.
    QString iso = tag.trimmed();
    if (iso.size() > 10 && iso[10] == u' ')
        iso[10] = u'T';
    if (!iso.endsWith(u'Z'))
        iso += u'Z';
    return ParseIsoUtc(iso);
}
