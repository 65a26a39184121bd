#pragma once
// The forecast products of tests/tonight/data as tonight reads them; an empty name: no forecast.
#include "tonight/TonightForecast.h"

TTonightForecast Product(const QString &name, TDateTime now);
