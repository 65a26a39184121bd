#pragma once
// The live products as the running program holds them: the last good value of each, kept when
// a refresh fails, with the failure of the latest attempt and the moment of that attempt.
#include "spaceweather/ObservedKp.h"
#include "spaceweather/OvationNowcast.h"
#include "spaceweather/SolarWind.h"

#include <optional>

template <class TResult>
struct TLiveProduct {
    TResult Last;                           // Last.Source.Complete: there is a value
    QString Failure;                        // of the latest attempt; empty when it succeeded
    std::optional<TDateTime> LastAttempt;
};

struct TLiveSpaceWeather {
    TLiveProduct<TOvationNowcast> Nowcast;
    TLiveProduct<TSolarWindMag> Mag;
    TLiveProduct<TSolarWindPlasma> Plasma;
    TLiveProduct<TObservedKp> Kp;
};

// A complete result replaces the last value; a refused one only records its status.
template <class TResult>
void TakeProductResult(TLiveProduct<TResult> &product, const TResult &result)
{
    if (result.Source.Complete) {
        product.Last = result;
        product.Failure.clear();
    } else {
        product.Failure = result.Source.Status;
    }
}

// True when the product was never asked for, or its refresh interval has passed since.
bool RefreshDue(const std::optional<TDateTime> &lastAttempt, TDateTime now, const TProductSpec &spec);

// A nowcast older than this no longer stands for the sky overhead.
inline constexpr double NowcastFreshMinutes = 60;

// A nowcast is there and observed no longer than NowcastFreshMinutes ago.
bool NowcastFresh(const TOvationNowcast &nowcast, TDateTime now);

// "Nowcast here: 23 %", the probability of aurora overhead at a point.
QString NowcastSiteLine(const TOvationNowcast &nowcast, double latitude, double longitude);

// "4 min", "3 h", "2 d" for an age in minutes.
QString AgeText(double minutes);

// "Nowcast 4 min · Wind 2 min · Kp 35 min", a product without a value as "–", one whose
// latest refresh failed followed by "⚠". The wind takes the older of its two products.
QString LiveSpaceWeatherLine(const TLiveSpaceWeather &live, TDateTime now);
