#pragma once
// "Tonight, here": the coming (or present) night of a site, the forecast intervals in it, the Kp
// they need, the Moon, and one verdict with the best hours and the direction to look.
#include "tonight/DarkWindow.h"
#include "tonight/KpNeeded.h"
#include "tonight/TonightForecast.h"
#include <QStringList>
#include <optional>
#include <vector>

inline constexpr double GoodKpMargin = 1.0;      // Kp above the need for "good"
inline constexpr double BrightMoonPercent = 50;  // a Moon this full …
inline constexpr double HighMoonElevation = 20;  // … and this high spoils a good night

enum class TVerdict { Good, Possible, Unlikely, NoDarkSky };
QString VerdictName(TVerdict verdict); // "good", "possible", "unlikely", "no_dark_sky"

// The live products at the site, each with the time it was observed; missing when not known.
struct TNowcastHere {
    TDateTime Observed = 0;
    double Percent = 0; // probability of aurora overhead
};
struct TBzNow {
    TDateTime Time = 0;
    double Bz = 0;           // nT, negative: south
    double SouthMinutes = 0; // how long it has pointed south without a break
};
struct TTonightLive {
    std::optional<TNowcastHere> Nowcast;
    std::optional<TBzNow> Wind;
    QString Origin; // where the values came from, said in the reasons ("kept copy"); empty: live
};

struct TTonightInput {
    TGeoPoint Site;
    TDateTime Now = 0;
    TTonightForecast Forecast;
    TOvalSetting Oval;
    TTonightLive Live;
};

struct TTonightInterval {
    TDateTime Start = 0, End = 0; // the forecast's interval
    double Kp = 0;
    std::optional<double> KpNeeded; // lowest need during its dark part; none beyond Kp 9
    TDateTime EasiestMoment = 0;    // where that need holds
    double MoonHighest = -90;       // degrees, during its dark part
    bool Reaches = false;
};

struct TBestWindow {
    TDateTime Start = 0, End = 0;
    double LookAzimuth = 0, LookElevation = 0; // nearest point of the oval's edge
};

struct TTonight {
    TForecastFreshness ForecastState = TForecastFreshness::Missing;
    std::optional<TDateTime> ForecastIssued;
    std::optional<TDarkWindow> Dark;
    std::optional<double> KpNeeded; // the lowest need of the night
    std::vector<TTonightInterval> Intervals;
    double MoonIllumination = 0;  // percent, in the middle of the dark hours ahead
    double MoonUpHours = 0;       // hours above the horizon in the dark hours ahead
    std::vector<TDarkWindow> MoonUp; // the spans of those hours
    TVerdict Verdict = TVerdict::Unlikely;
    std::optional<TBestWindow> Best;
    QStringList Reasons;
};

// Intervals are those overlapping the dark hours still ahead (from Now when the night has begun).
TTonight ComputeTonight(const TTonightInput &input);

// Direction to the highest point of the oval ring of the site's hemisphere for this Kp and moment.
TBestWindow LookDirection(const TOvalSetting &oval, const TGeoPoint &site, double kp, double sunRaDeg, double gmstDeg);
