/*
 * Turns a catalogue record into text for display and for speech. Both forms try the Bayer letter
 * first, then the Flamsteed number, then the HR number, which needs no constellation. The label
 * puts a proper name in front of the designation, whereas the spoken form uses a proper name
 * alone. SplitBayer serves both forms, so they agree on which Bayer fields count as readable.
 */
#include "catalog/StarNames.h"

#include <array>
#include <utility>

namespace {

struct TGreekLetter {
    const char *abbreviation;
    char16_t letter;
    const char *spoken;
};

constexpr std::array<TGreekLetter, 24> GreekLetters{{
    {"Alp", u'α', "Alpha"}, {"Bet", u'β', "Beta"},   {"Gam", u'γ', "Gamma"},  {"Del", u'δ', "Delta"},
    {"Eps", u'ε', "Epsilon"}, {"Zet", u'ζ', "Zeta"}, {"Eta", u'η', "Eta"},    {"The", u'θ', "Theta"},
    {"Iot", u'ι', "Iota"},  {"Kap", u'κ', "Kappa"},  {"Lam", u'λ', "Lambda"}, {"Mu", u'μ', "Mu"},
    {"Nu", u'ν', "Nu"},     {"Xi", u'ξ', "Xi"},      {"Omi", u'ο', "Omicron"}, {"Pi", u'π', "Pi"},
    {"Rho", u'ρ', "Rho"},   {"Sig", u'σ', "Sigma"},  {"Tau", u'τ', "Tau"},    {"Ups", u'υ', "Upsilon"},
    {"Phi", u'φ', "Phi"},   {"Chi", u'χ', "Chi"},    {"Psi", u'ψ', "Psi"},    {"Ome", u'ω', "Omega"},
}};

// The letter of a Bayer field ("Gam1") and its index digits ("1").
std::pair<const TGreekLetter *, QString> SplitBayer(const QString &bayer)
{
    // Digits are taken off the end and prepended, which keeps their order: "Gam12" leaves "Gam"
    // and "12". The rest must equal an abbreviation exactly, case included. An empty or unknown
    // field gives a null letter.
    QString letters = bayer.trimmed(), index;
    while (!letters.isEmpty() && letters.back().isDigit()) {
        index.prepend(letters.back());
        letters.chop(1);
    }
    for (const TGreekLetter &g : GreekLetters)
        if (letters == QLatin1String(g.abbreviation))
            return {&g, index};
    return {nullptr, index};
}

QString Superscript(const QString &digits)
{
    // The position in this string is the digit's value, so the input may hold digits only;
    // SplitBayer collects nothing else.
    static const char16_t superscripts[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out;
    for (QChar c : digits)
        out += QChar(superscripts[c.digitValue()]);
    return out;
}

} // namespace

QString StarDesignation(const BSCrec &star)
{
    const QString cons = star.cons.trimmed();
    const auto [greek, index] = SplitBayer(star.bayer);
    // "Gam1" in "And" becomes "γ¹ And".
    if (greek)
        return QChar(greek->letter) + Superscript(index) + " " + cons;
    // A number of zero or below counts as none, and a number without a constellation would be
    // ambiguous.
    if (star.flam > 0 && !cons.isEmpty())
        return QString::number(star.flam) + " " + cons;
    return "HR " + QString::number(star.bs);
}

QString StarLabel(const BSCrec &star)
{
    const QString name = star.name.trimmed();
    return name.isEmpty() ? StarDesignation(star) : name + QStringLiteral(" · ") + StarDesignation(star);
}

QString StarAnnouncement(const BSCrec &star, const TAsterisms &figures)
{
    QString text;
    // The star is spoken once, at the first figure that contains it, and that figure's name serves
    // as its constellation. Later figures only add their English names, as in "Alpheratz,
    // Andromeda, Pegasus".
    for (const AST_REC &figure : figures)
        if (AsterismHasStar(star.hd, figure.Data))
            text += (text.isEmpty() ? StarSpokenName(star, figure.Name) : QString()) + ", " + figure.Name_EN.trimmed();
    // A star in no figure falls back on the constellation in its own record.
    return text.isEmpty() ? StarSpokenName(star, QString()) : text;
}

QString StarSpokenName(const BSCrec &star, const QString &constellation)
{
    const QString name = star.name.trimmed();
    if (!name.isEmpty())
        return name;
    // A blank argument means the caller knows no full name, so the record's short form is used.
    const QString where = constellation.trimmed().isEmpty() ? star.cons.trimmed() : constellation.trimmed();
    const auto [greek, index] = SplitBayer(star.bayer);
    // The index is spoken as a plain number: "Gam1" with "Andromeda" gives "Gamma 1 Andromeda".
    if (greek)
        return QLatin1String(greek->spoken) + (index.isEmpty() ? "" : " " + index) + " " + where;
    if (star.flam > 0 && !where.isEmpty())
        return QString::number(star.flam) + " " + where;
    return "HR " + QString::number(star.bs);
}
