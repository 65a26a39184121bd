/*
 * Reads a latitude and longitude typed in many styles. The text passes through Normalized, which
 * unifies quote, degree and minus characters, then Tokenize, then SplitPoint, which finds where
 * the second coordinate starts. ParseCoordinate reads each half, and ParseTypedCoordinates decides
 * which half is the latitude and checks the ranges. A step that cannot go on throws a Failure,
 * whose message becomes the answer's error text.
 */
#include "places/TypedCoordinates.h"

#include <cmath>
#include <optional>
#include <vector>

namespace {

enum class Kind { Number, Sign, Degree, Minute, Second, Hemisphere, Separator };

struct Token {
    Kind kind;
    QString text; // Number: digits; Sign: "-" or "+"; Hemisphere: 'N', 'S', 'E' or 'W'
};

using Tokens = std::vector<Token>;

const QString Example = QStringLiteral("for example 69.65, 18.96 or 69°39'N 18°57'E");

// Thrown by the parsing steps and caught in ParseTypedCoordinates, so it does not leave this code.
struct Failure {
    QString message;
};

QString Normalized(const QString &text)
{
    QString out;
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'′': case u'’': case u'‘': case u'´': case u'`': out += u'\''; break;
        case u'″': case u'“': case u'”': out += u'"'; break;
        case u'º': case u'˚': out += u'°'; break;
        case u'−': case u'–': out += u'-'; break;
        default: out += c;
        }
    }
    // Done after the loop, so two prime or apostrophe characters of whatever style also count as
    // one seconds mark.
    return out.replace(QStringLiteral("''"), QStringLiteral("\""));
}

Tokens Tokenize(const QString &text)
{
    Tokens tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (c.isDigit() || (c == u'.' && i + 1 < text.size() && text[i + 1].isDigit())) {
            const qsizetype start = i;
            // Dots are taken along with digits so that "69.65.1" is reported as one bad number
            // rather than split in two. A dot at the end, as in "69.", is accepted.
            while (i < text.size() && (text[i].isDigit() || text[i] == u'.'))
                ++i;
            const QString number = text.mid(start, i - start);
            if (number.count(u'.') > 1)
                throw Failure{QStringLiteral("“%1” is not a number.").arg(number)};
            tokens.push_back({Kind::Number, number});
        } else {
            const QChar upper = c.toUpper();
            if (c == u'-' || c == u'+')
                tokens.push_back({Kind::Sign, QString(c)});
            else if (c == u'°')
                tokens.push_back({Kind::Degree, {}});
            else if (c == u'\'')
                tokens.push_back({Kind::Minute, {}});
            else if (c == u'"')
                tokens.push_back({Kind::Second, {}});
            else if (upper == u'N' || upper == u'S' || upper == u'E' || upper == u'W')
                tokens.push_back({Kind::Hemisphere, QString(upper)});
            else if (c == u',' || c == u';' || c == u'/')
                tokens.push_back({Kind::Separator, {}});
            else
                throw Failure{QStringLiteral("“%1” does not belong in coordinates; type them %2.")
                                  .arg(c)
                                  .arg(Example)};
            ++i;
        }
    }
    return tokens;
}

qsizetype CountOf(const Tokens &tokens, Kind kind)
{
    return std::count_if(tokens.begin(), tokens.end(), [&](const Token &t) { return t.kind == kind; });
}

// Where the second coordinate starts.
size_t SplitPoint(const Tokens &tokens)
{
    const auto find = [&](size_t from, auto predicate) {
        for (size_t i = from; i < tokens.size(); ++i)
            if (predicate(i))
                return i;
        return tokens.size();
    };
    const auto is = [&](Kind kind) { return [&tokens, kind](size_t i) { return tokens[i].kind == kind; }; };
    // A comma is a separator and not a decimal sign, so "69,65, 18,96" has three of them and is
    // refused.
    if (CountOf(tokens, Kind::Separator) > 1)
        throw Failure{QStringLiteral("Separate latitude and longitude with one comma, %1.").arg(Example)};
    if (const size_t separator = find(0, is(Kind::Separator)); separator < tokens.size())
        return separator;
    if (CountOf(tokens, Kind::Hemisphere) > 0) {
        const size_t first = find(0, is(Kind::Hemisphere));
        // With the letter in front, as in "N 69 E 18", the second half starts at the next letter,
        // index 2. With the letter behind, as in "69 N 18 E", it starts right after the first
        // letter, also index 2.
        return first == 0 ? find(1, is(Kind::Hemisphere)) : first + 1;
    }
    if (CountOf(tokens, Kind::Degree) > 0) {
        // Looks for a later number with a degree mark right after it. "69°39' 18°57'" gives tokens
        // 69, °, 39, ', 18, and so on, so the split is at index 4.
        const size_t degree = find(1, [&](size_t i) {
            return tokens[i].kind == Kind::Number && find(0, is(Kind::Number)) < i
                && i + 1 < tokens.size() && tokens[i + 1].kind == Kind::Degree;
        });
        // A sign just before that number belongs to the second coordinate, so the split moves back
        // by one.
        return degree > 0 && tokens[degree - 1].kind == Kind::Sign ? degree - 1 : degree;
    }
    switch (CountOf(tokens, Kind::Number)) {
    case 2: case 4: case 6: {
        // Without marks or letters the numbers are shared equally: "69 39 18 57" splits before 18.
        // The predicate counts the numbers it has passed, so it relies on find visiting the tokens
        // in order. A sign met after the first half starts the second, as in "69 39 -18 57".
        const qsizetype half = CountOf(tokens, Kind::Number) / 2;
        qsizetype seen = 0;
        return find(0, [&](size_t i) {
            if (tokens[i].kind == Kind::Sign)
                return seen == half;
            return tokens[i].kind == Kind::Number && seen++ == half;
        });
    }
    default:
        throw Failure{QStringLiteral("Type a latitude and a longitude, %1.").arg(Example)};
    }
}

struct Coordinate {
    double degrees = 0;
    QChar hemisphere; // null when none was typed
};

// Takes its tokens by value because it strips the hemisphere letter and the sign from the ends
// before reading the numbers. What remains must be one to three numbers, each with an optional
// mark.
Coordinate ParseCoordinate(Tokens tokens)
{
    Coordinate result;
    const auto takeHemisphere = [&](const Token &token) {
        if (!result.hemisphere.isNull())
            throw Failure{QStringLiteral("One coordinate has two hemisphere letters.")};
        result.hemisphere = token.text[0];
    };
    if (!tokens.empty() && tokens.front().kind == Kind::Hemisphere) {
        takeHemisphere(tokens.front());
        tokens.erase(tokens.begin());
    }
    if (!tokens.empty() && tokens.back().kind == Kind::Hemisphere) {
        takeHemisphere(tokens.back());
        tokens.pop_back();
    }
    bool negative = false;
    if (!tokens.empty() && tokens.front().kind == Kind::Sign) {
        negative = tokens.front().text == u'-';
        tokens.erase(tokens.begin());
    }
    static const Kind marks[] = {Kind::Degree, Kind::Minute, Kind::Second};
    std::vector<QString> parts;
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Kind::Number || parts.size() == 3)
            throw Failure{QStringLiteral("Type a latitude and a longitude, %1.").arg(Example)};
        parts.push_back(tokens[i].text);
        // Marks may be left out, but one that is typed must fit its place: the first number takes
        // only °, the second only ' and the third only ". The limit of three parts keeps the index
        // within marks.
        if (i + 1 < tokens.size() && tokens[i + 1].kind != Kind::Number) {
            if (tokens[i + 1].kind != marks[parts.size() - 1])
                throw Failure{QStringLiteral("Write degrees, minutes and seconds in that order, %1.").arg(Example)};
            ++i;
        }
    }
    if (parts.empty())
        throw Failure{QStringLiteral("Type both a latitude and a longitude, %1.").arg(Example)};
    for (size_t i = 0; i + 1 < parts.size(); ++i)
        if (parts[i].contains(u'.'))
            throw Failure{QStringLiteral("Only the last of degrees, minutes and seconds may have decimals.")};
    // Each part counts a sixtieth of the one before: 69°39' gives 69 / 1 + 39 / 60 = 69.65.
    double value = 0, scale = 1;
    for (size_t i = 0; i < parts.size(); ++i, scale *= 60) {
        const double part = parts[i].toDouble();
        // Only the minutes and seconds are limited here; the caller checks the degrees, once it
        // knows which coordinate is the latitude.
        if (i > 0 && part >= 60)
            throw Failure{QStringLiteral("Minutes and seconds must be below 60.")};
        value += part / scale;
    }
    if (negative && !result.hemisphere.isNull())
        throw Failure{QStringLiteral("Use a minus sign or a hemisphere letter, not both.")};
    if (result.hemisphere == u'S' || result.hemisphere == u'W')
        negative = true;
    // The sign applies to the whole sum, so "-69 39" gives -69.65 and not -69 + 0.65.
    result.degrees = negative ? -value : value;
    return result;
}

bool IsLatitude(QChar hemisphere) { return hemisphere == u'N' || hemisphere == u'S'; }

} // namespace

TTypedCoordinates ParseTypedCoordinates(const QString &text)
{
    TTypedCoordinates result;
    try {
        const Tokens tokens = Tokenize(Normalized(text));
        if (tokens.empty())
            throw Failure{QStringLiteral("Type a latitude and a longitude, %1.").arg(Example)};
        const size_t split = SplitPoint(tokens);
        // A separator belongs to neither half and is stepped over; the other clues point at the
        // second half's own first token. If a half is left empty, ParseCoordinate throws.
        const size_t secondStart =
            split < tokens.size() && tokens[split].kind == Kind::Separator ? split + 1 : split;
        Coordinate first = ParseCoordinate(Tokens(tokens.begin(), tokens.begin() + std::min(split, tokens.size())));
        Coordinate second = ParseCoordinate(Tokens(tokens.begin() + std::min(secondStart, tokens.size()), tokens.end()));
        const bool firstKnown = !first.hemisphere.isNull(), secondKnown = !second.hemisphere.isNull();
        if (firstKnown && secondKnown && IsLatitude(first.hemisphere) == IsLatitude(second.hemisphere))
            throw Failure{QStringLiteral("Give one latitude (N or S) and one longitude (E or W).")};
        // One letter is enough to settle the order: "18E 69" is swapped because E cannot be a
        // latitude. Without letters the latitude is taken to come first.
        if ((firstKnown && !IsLatitude(first.hemisphere)) || (secondKnown && IsLatitude(second.hemisphere)))
            std::swap(first, second);
        // The ranges are checked after the swap, as the limit depends on which value is the
        // latitude. Exactly 90 and 180 are accepted.
        if (std::fabs(first.degrees) > 90)
            throw Failure{QStringLiteral("Latitude %1° is out of range: it lies between 90° S and 90° N.")
                              .arg(first.degrees)};
        if (std::fabs(second.degrees) > 180)
            throw Failure{QStringLiteral("Longitude %1° is out of range: it lies between 180° W and 180° E.")
                              .arg(second.degrees)};
        // Reached only when no step has thrown, so a refused text leaves these three fields
        // unassigned.
        result.Ok = true;
        result.Latitude = first.degrees;
        result.Longitude = second.degrees;
    } catch (const Failure &failure) {
        result.Error = failure.message;
    }
    return result;
}
