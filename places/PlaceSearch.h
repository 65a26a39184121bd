#pragma once
// Search of the gazetteer by name as the user types.
#include "places/Gazetteer.h"
#include <vector>

// The places whose name matches text (accents and case ignored), best first: the whole name,
// then the start of the name, then the start of a later word of it ("york" finds New York);
// within each, the larger town first. At most limit places; none for blank text.
std::vector<const TPlace *> SearchPlaces(const TGazetteer &gazetteer, const QString &text,
                                         int limit);
