#pragma once
// When the sky view has to be drawn again: its picture changes with any input but the moment,
// and with the moment only once something in it has moved far enough to be seen.
#include "sky/SkyView.h"

#include <array>

// Where the picture of an input puts what moves with time: the Sun, the Moon and the bodies
// (picture pixels, and whether each is drawn), and the sky's turn.
struct TSkyViewMotion {
    double GmstDeg = 0;
    std::array<QPointF, BodyCount + 2> Points{}; // the bodies, then the Sun's and the Moon's symbols
    std::array<bool, BodyCount + 2> Drawn{};
};

TSkyViewMotion SkyViewMotionOf(const TSkyViewInput &input);

// The farthest anything drawn moved between two pictures of the same inputs at two moments, in
// picture pixels; a star or body that came up or went down counts as a whole picture.
double SkyViewShift(const TSkyViewMotion &drawn, const TSkyViewMotion &now);

// The two inputs differ in more than the moment (site, Kp, catalog, selection, lines, symbols).
bool SkyViewInputsDiffer(const TSkyViewInput &a, const TSkyViewInput &b);

// The selected star (its index in the input's stars, −1 for a body or none) and the direction
// of the selected star or body, also below the horizon; none without a selection.
struct TSkyTargetSeen {
    int Star = -1;
    std::optional<SkyProjection::TSkyDirection> Direction;
};
TSkyTargetSeen SkyTargetOf(const TSkyViewInput &input);

// What the shown picture was drawn from.
struct TSkyViewDrawn {
    TSkyViewInput Input;
    TSkyViewMotion Motion;
};
