/*
 * Finds places by folding the typed text like the stored names, sorting each match into one of
 * three lists by quality and joining the lists best first. Within a list the gazetteer's own order
 * is kept.
 */
#include "places/PlaceSearch.h"
#include "places/PlaceName.h"

enum class Match { None, LaterWord, Start, Whole };

static bool StartsWord(QStringView name, qsizetype at)
{
    // The caller must pass at >= 1, as there is no character before the first.
    const QChar before = name[at - 1];
    return before.isSpace() || before == u'-' || before == u'\'' || before == u'(' || before == u'/';
}

static Match MatchOf(QStringView name, const QString &query)
{
    if (!name.startsWith(query)) {
        // Each occurrence is tried until one starts a word: "ville" in "belleville" is found at 5,
        // but the "e" before it rules it out.
        for (qsizetype at = name.indexOf(query, 1); at > 0; at = name.indexOf(query, at + 1))
            if (StartsWord(name, at))
                return Match::LaterWord;
        return Match::None;
    }
    return name.size() == query.size() ? Match::Whole : Match::Start;
}

std::vector<const TPlace *> SearchPlaces(const TGazetteer &gazetteer, const QString &text,
                                         int limit)
{
    const QString query = FoldPlaceName(text.simplified());
    std::vector<const TPlace *> whole, start, laterWord;
    if (query.isEmpty() || limit <= 0)
        return whole;
    const size_t wanted = size_t(limit);
    for (const TPlace &place : gazetteer.Places) {
        switch (MatchOf(place.FoldedName, query)) {
        // Whole matches are kept without a limit, since one found late must still push weaker
        // matches out of the result.
        case Match::Whole: whole.push_back(&place); break;
        case Match::Start:
            // Once this many equal or better matches are held, another one could not reach the
            // result, so it is not stored.
            if (whole.size() + start.size() < wanted)
                start.push_back(&place);
            break;
        case Match::LaterWord:
            if (whole.size() + start.size() + laterWord.size() < wanted)
                laterWord.push_back(&place);
            break;
        case Match::None: break;
        }
    }
    whole.insert(whole.end(), start.begin(), start.end());
    whole.insert(whole.end(), laterWord.begin(), laterWord.end());
    whole.resize(std::min(whole.size(), wanted));
    return whole;
}
