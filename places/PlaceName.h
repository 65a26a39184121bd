#pragma once
// Place names as search compares them: accents and case ignored.
#include <QString>

// NFKD without combining marks, lower case, and the letters that do not decompose spelled in
// Latin letters (ø → o, æ → ae, ß → ss, ł → l, …). "Tromsø" and "TROMSO" both give "tromso".
QString FoldPlaceName(const QString &name);
