#pragma once
// The live space weather as the window holds it: the products, the nowcast's globe layer and
// whether the globe shows it.
#include "spaceweather/LiveSpaceWeather.h"

#include <QImage>

struct TSpaceWeatherState {
    TLiveSpaceWeather Live;
    bool Loaded = false;       // the kept copies were read
    QImage NowcastLayer;       // null until a nowcast arrived
    bool ShowingNowcast = false;
};
