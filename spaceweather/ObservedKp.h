#pragma once
// The observed (estimated) planetary Kp, 3-hourly, in either of the product's two layouts.
#include "spaceweather/ProductSource.h"

#include <vector>

enum class TKpLayout {
    Rows,    // a header row, then rows of strings
    Objects, // one object a row, Kp as a number
};

struct TObservedKpValue {
    TDateTime Time = 0; // start of the 3-hour interval
    double Kp = 0;
};

struct TObservedKp {
    TSourceStatus Source; // Source.Time: the newest value's interval start
    TKpLayout Layout = TKpLayout::Rows;
    std::vector<TObservedKpValue> Values; // oldest first; rows with a null Kp are left out
};

// The layout is told by the shape; refused: any other shape, a Kp outside 0 … 9, no value.
TObservedKp ReadObservedKp(const QByteArray &json);

// "rows" or "objects".
QString KpLayoutName(TKpLayout layout);
