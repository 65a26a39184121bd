/*
 * Splits the product text into lines, takes the issue time from the second line, and reads the
 * rationale and an 8 by 3 table of Kp values between the lines of marker A and marker B. The lines
 * are views into the caller's text, which has to stay alive until the parse returns. A step that
 * fails returns the result as filled so far, so an issue time or a rationale can come with
 * ThreeDayHappy still false. The table enters the result only after all eight rows were read.
 */
#include "forecast/ForecastParser.h"

#include "core/ProgramFormat.h"
#include "core/ValueRanges.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {

const QString MarkerA = QStringLiteral("A. NOAA Geomagnetic Activity Observation and Forecast");
const QString MarkerB = QStringLiteral("B. NOAA Solar Radiation Activity Observation and Forecast");
const QString RationaleLabel = QStringLiteral("Rationale:");
// The position of a label is its slot number: it indexes the table row and, times three hours,
// gives the start of the interval.
const std::array<QString, 8> SlotLabels{
    QStringLiteral("00-03UT"), QStringLiteral("03-06UT"), QStringLiteral("06-09UT"),
    QStringLiteral("09-12UT"), QStringLiteral("12-15UT"), QStringLiteral("15-18UT"),
    QStringLiteral("18-21UT"), QStringLiteral("21-00UT")};
constexpr int CellWidth = 6; // a header date "Sep 28": the value stands under it

std::vector<QStringView> SplitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.push_back(text.mid(start, i - start));
        // CR LF is one line end; without this skip it would add an empty line and shift the second
        // line, which the issue time is read from.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

// Removes blanks and control characters at both ends.
QStringView Trim(QStringView s)
{
    while (!s.isEmpty() && s.front() <= u' ')
        s = s.mid(1);
    while (!s.isEmpty() && s.back() <= u' ')
        s.chop(1);
    return s;
}

int FirstLineEqualTo(const std::vector<QStringView> &lines, const QString &marker)
{
    for (size_t i = 0; i < lines.size(); ++i) {
        // The whole line has to match, so a marker with trailing blanks or inside a sentence is
        // not found; case is ignored.
        if (lines[i].compare(marker, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int LastLineContaining(const std::vector<QStringView> &lines, int from, int to, const QString &label)
{
    for (int i = to; i >= from; --i) {
        if (lines[i].contains(label))
            return i;
    }
    return -1;
}

std::optional<int> ReadInt(QStringView piece)
{
    const auto n = ParseInteger(Trim(piece).toString());
    // The range is checked before the cast, which would otherwise change a number too large for
    // int.
    if (!n || *n < INT_MIN || *n > INT_MAX)
        return std::nullopt;
    return int(*n);
}

// 1-based month whose abbreviation contains the text; the last such month wins ("Sep" → "Sept").
int MonthContaining(QStringView text)
{
    int month = 0;
    // An empty text is contained in every abbreviation and would otherwise give the last month.
    if (text.isEmpty())
        return month;
    for (int m = 0; m < MonthAbbrev.size(); ++m) {
        if (MonthAbbrev[m].contains(text))
            month = m + 1;
    }
    return month;
}

// Issue time from "YYYY Mon DD HHMM"; 0 unless every part reads as a real calendar moment.
TDateTime ReadIssueTime(QStringView piece)
{
    // The parts are taken by position: in "2024 Sep 28 0030" the hour is at 12 and the minute
    // right behind it at 14.
    const auto year = ReadInt(piece.mid(0, 4));
    const int month = MonthContaining(piece.mid(5, 3));
    const auto day = ReadInt(piece.mid(9, 2));
    const auto hour = ReadInt(piece.mid(12, 2));
    const auto minute = ReadInt(piece.mid(14, 2));
    if (!year || month == 0 || !day || !hour || !minute)
        return 0;
    if (*year <= 0 || *year > 9999 || !QDate::isValid(*year, month, *day) || *hour < 0 || *hour > 23
        || *minute < 0 || *minute > 59)
        return 0;
    return EncodeDateTime(*year, month, *day, *hour, *minute);
}

// Start columns of the three dates ("Sep 28") of the last line above the table that holds
// dates, searched from the table up to the section marker.
std::optional<std::array<qsizetype, 3>> DayColumns(const std::vector<QStringView> &lines, int from, int table)
{
    static const QRegularExpression date(QStringLiteral("[A-Za-z]{3} [ 0-9][0-9]"));
    for (int i = table - 1; i > from; --i) {
        std::vector<qsizetype> found;
        for (const QRegularExpressionMatch &m : date.globalMatch(lines[i]))
            found.push_back(m.capturedStart());
        // The nearest line with a date decides: a count other than three there ends the search
        // instead of sending it further up.
        if (found.empty())
            continue;
        if (found.size() != 3)
            return std::nullopt;
        return std::array<qsizetype, 3>{found[0], found[1], found[2]};
    }
    return std::nullopt;
}

// The three Kp values of a slot row: each a number of 0 … 9 that stands within its date's
// columns, optionally followed by a storm note such as "(G1)", and nothing else on the line.
std::optional<std::array<double, 3>> ReadKpRow(QStringView line, const QString &label,
                                               const std::array<qsizetype, 3> &columns)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    const qsizetype after = line.indexOf(label) + label.size();
    std::array<double, 3> values{};
    size_t k = 0;
    bool noteAllowed = false;
    for (const QRegularExpressionMatch &m : word.globalMatch(line, after)) {
        const QStringView token = m.capturedView();
        // One note may follow each value; a second one, or one before the first value, is treated
        // as a value itself.
        if (noteAllowed && token.startsWith(u'(') && token.endsWith(u')')) {
            noteAllowed = false;
            continue;
        }
        const qsizetype start = m.capturedStart();
        // The count is tested first, so that a fourth token never indexes past the columns. With a
        // date at column 14, a value has to lie within columns 14 to 19.
        if (k == columns.size() || start < columns[k] || start + token.size() > columns[k] + CellWidth)
            return std::nullopt;
        const std::optional<double> value = ParseReal(token.toString());
        if (!value || !IsKpValue(*value))
            return std::nullopt;
        values[k++] = *value;
        noteAllowed = true;
    }
    if (k != columns.size())
        return std::nullopt;
    return values;
}

} // namespace

TForecastResult ParseThreeDayForecast(QStringView text)
{
    TForecastResult result;
    const std::vector<QStringView> lines = SplitLines(text);
    const int a = FirstLineEqualTo(lines, MarkerA);
    const int b = FirstLineEqualTo(lines, MarkerB);
    // Both markers below the first line also guarantee that lines[1] exists.
    if (!(a > 0 && b > 0 && a < b))
        return result;

    const QStringView piece = lines[1].mid(9, 17);
    if (piece.isEmpty())
        return result;
    result.fDatetime = ReadIssueTime(piece);

    const int r = LastLineContaining(lines, a, b - 1, RationaleLabel);
    if (r > 0) {
        QString joined;
        // The space before each line keeps words of neighbouring lines apart; the first one is why
        // the cut is one longer than the label.
        for (int i = r; i < b; ++i)
            joined += u' ' + lines[i].toString();
        result.Rationale = Trim(QStringView(joined).mid(RationaleLabel.size() + 1)).toString();
    }

    std::array<int, 8> rows{};
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i] = LastLineContaining(lines, a, b - 1, SlotLabels[i]);
        if (rows[i] <= 0)
            return result;
    }

    const std::optional<std::array<qsizetype, 3>> columns = DayColumns(lines, a, *std::min_element(rows.begin(), rows.end()));
    if (!columns)
        return result;
    std::array<std::array<double, 3>, 8> cells{};
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::optional<std::array<double, 3>> row = ReadKpRow(lines[rows[i]], SlotLabels[i], *columns);
        if (!row)
            return result;
        cells[i] = *row;
    }
    result.ThreeDayHappy = true;

    const double firstDay = DatePart(result.fDatetime);
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 8; ++i) {
            const int j = 8 * k + i;
            // For k = 1 and i = 2, entry 10 gets 10 + 86400000 + 21600000 ms, which is 06:00 on
            // the day after the issue date plus 10 ms.
            const double ms = 10 + 86400000.0 * k + 3 * 3600000.0 * i;
            result.Tidx[j] = firstDay + ms / 86400000.0;
            result.Kp3dx[j] = cells[i][k];
        }
    }
    return result;
}
