#pragma once
// The fixed phrases and the ten facts about each body, spoken by the program.
#include <QString>
#include <array>

using TPhraseList = std::array<QString, 10>;

extern const TPhraseList HomePhrases;
extern const TPhraseList FarewellPhrases;
// One list per body in the order Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus,
// Neptune, Pluto.
extern const std::array<TPhraseList, 10> BodyFacts;
