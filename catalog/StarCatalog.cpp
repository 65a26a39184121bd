/*
 * Fills, clears, counts and searches the in-memory star and figure lists, and maps a star's B-V
 * index to a display colour. The caller owns both lists. Searches run through a list from the
 * front and compare HD numbers.
 */
#include "catalog/StarCatalog.h"

#include <algorithm>

void FreeStarList(TStars &starList)
{
    starList.clear();
}

void FreeAsterisms(TAsterisms &asterismList)
{
    asterismList.clear();
}

int StarCount(const TStars &starList)
{
    return int(starList.size());
}

int AsterismCount(const TAsterisms &asterismList)
{
    return int(asterismList.size());
}

// Each range includes its lower bound: 0.49 gives pale yellow, 0.5 full yellow. NaN fails every
// comparison and stays opaque black.
TAlphaColor BVColor(double bv)
{
    TAlphaColor color = 0xFF000000;
    if (bv < -0.3)
        color = 0xFF0000FF;
    else if (bv >= -0.3 && bv < -0.1)
        color = 0xFF0080FF;
    else if (bv >= -0.1 && bv < 0.2)
        color = 0xFFFFFFFF;
    else if (bv >= 0.2 && bv < 0.5)
        color = 0xFFFFFF80;
    else if (bv >= 0.5 && bv < 0.8)
        color = 0xFFFFFF00;
    else if (bv >= 0.8 && bv < 1.3)
        color = 0xFFFF8000;
    else if (bv >= 1.3)
        color = 0xFFFF0000;
    return color;
}

bool AsterismHasStar(int hd, const TAsterismData &data)
{
    return std::any_of(data.begin(), data.end(), [hd](const AST_DATA &node) { return node.HD == hd; });
}

// Points into the list, so the result lasts only until the list is cleared or rebuilt. With
// duplicate numbers the first star wins; without a match it is null.
const Stars_rec *FindStar(const TStars &starList, int hd)
{
    const auto it = std::find_if(starList.begin(), starList.end(),
                                 [hd](const Stars_rec &star) { return star.Info.hd == hd; });
    return it == starList.end() ? nullptr : &*it;
}

std::optional<QString> LoadStarCatalog(TStars &starList, TAsterisms &asterismList)
{
    BuildStarList(starList);
    BuildAsterisms(asterismList);
    const int stars = StarCount(starList);
    const int figures = AsterismCount(asterismList);
    // Both lists must have entries for a status text, but whatever was built stays in them either
    // way.
    if (stars <= 0 || figures <= 0)
        return std::nullopt;
    return QString::number(figures) + QStringLiteral(" Constellations with ") + QString::number(stars)
         + QStringLiteral(" Stars");
}
