#pragma once
// The bright stars and constellation figures in memory. Written only by the catalog window code.
#include "catalog/StarCatalog.h"

struct TCatalogState {
    bool Loaded = false;
    TStars Stars;
    TAsterisms Asterisms;
};
