/*
 * Folds a name in two ways: decomposition splits accented letters so that their marks can be
 * dropped, and a small table spells the letters that do not split. "é" becomes "e" plus a mark and
 * ends as "e".
 */
#include "places/PlaceName.h"

static QString SpelledLetter(QChar c)
{
    // Only lower-case forms are listed, because the name is already in lower case here. Other
    // letters, such as Cyrillic ones, pass through unchanged.
    switch (c.unicode()) {
    case u'ø': return QStringLiteral("o");
    case u'đ': case u'ð': return QStringLiteral("d");
    case u'ł': case u'ŀ': return QStringLiteral("l");
    case u'ħ': return QStringLiteral("h");
    case u'ı': return QStringLiteral("i");
    case u'ŧ': return QStringLiteral("t");
    case u'ĸ': return QStringLiteral("k");
    case u'æ': return QStringLiteral("ae");
    case u'œ': return QStringLiteral("oe");
    case u'ß': return QStringLiteral("ss");
    case u'þ': return QStringLiteral("th");
    default: return QString(c);
    }
}

QString FoldPlaceName(const QString &name)
{
    const QString decomposed = name.normalized(QString::NormalizationForm_KD).toLower();
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        if (c.unicode() < 0x80)
            folded += c;
        else
            folded += SpelledLetter(c);
    }
    return folded;
}
