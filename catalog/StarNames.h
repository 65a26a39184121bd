#pragma once
// The names a star is shown and spoken by: the IAU proper name with the Bayer designation in
// Greek letters ("Betelgeuse · α Ori"), the Flamsteed number ("51 And") or the Bright Star
// number ("HR 1155").
#include "catalog/StarCatalog.h"

// The designation: Bayer in Greek letters with a superscript index ("γ¹ And"), else
// Flamsteed, else HR number.
QString StarDesignation(const BSCrec &star);

// The proper name followed by the designation, or the designation alone.
QString StarLabel(const BSCrec &star);

// The name for the voice: the proper name, or the Greek letter spelled out with the
// constellation's name ("Delta Gemini"), or the number ("51 Andromeda", "HR 1155").
QString StarSpokenName(const BSCrec &star, const QString &constellation);

// What the voice says for a picked star: its spoken name and the English names of the figures
// holding it ("Betelgeuse, Hunter").
QString StarAnnouncement(const BSCrec &star, const TAsterisms &figures);
