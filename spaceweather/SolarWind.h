#pragma once
// The real-time solar wind at L1: the magnetic field and the plasma, one row a minute.
#include "spaceweather/ProductSource.h"

#include <optional>
#include <vector>

struct TMagSample {
    TDateTime Time = 0;
    std::optional<double> Bz, Bt; // nT, GSM; empty where the product has null
};

struct TSolarWindMag {
    TSourceStatus Source; // Source.Time: the newest row with Bz and Bt
    std::vector<TMagSample> Samples; // oldest first
};

struct TPlasmaSample {
    TDateTime Time = 0;
    std::optional<double> Density, Speed; // protons per cm³, km/s
};

struct TSolarWindPlasma {
    TSourceStatus Source; // Source.Time: the newest row with density and speed
    std::vector<TPlasmaSample> Samples;
};

// A header row naming its columns, then one row a minute; values as strings, numbers or null.
// Refused: another header, a row of another shape, a value that is not a number.
TSolarWindMag ReadSolarWindMag(const QByteArray &json);
TSolarWindPlasma ReadSolarWindPlasma(const QByteArray &json);

struct TSolarWindNow {
    TDateTime Time = 0; // the older of the two newest valid rows
    double Bz = 0, Bt = 0, Speed = 0, Density = 0;
    // How long Bz has pointed south (negative) without a break up to its newest value.
    double BzSouthMinutes = 0;
};

// From the newest valid rows of both products; empty when either has none.
std::optional<TSolarWindNow> CurrentSolarWind(const TSolarWindMag &mag, const TSolarWindPlasma &plasma);
