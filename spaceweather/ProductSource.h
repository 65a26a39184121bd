#pragma once
// The live products as data sources: what the services endpoint serves, and the time tags they
// carry.
#include "forecast/DataSource.h"

#include <optional>

extern const TProductSpec OvationProduct;
extern const TProductSpec SolarWindMagProduct;
extern const TProductSpec SolarWindPlasmaProduct;
extern const TProductSpec ObservedKpProduct;

// "2026-06-12 22:48:00.000", "2026-05-09T00:00:00" or with a Z: a time tag without a zone is UTC.
std::optional<TDateTime> ParseProductTime(const QString &tag);
