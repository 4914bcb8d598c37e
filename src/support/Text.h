#pragma once

#include <QString>

class QColor;
class QFont;
class QFontMetrics;

// Replaces accented and look-alike letters by plain ones, for searches that ignore diaeresis. A pure ASCII text is
// never changed. In any other text some ASCII characters fold as well, so compare folded only with folded.
void foldToAscii(QString& text);
// What foldToAscii makes of one code unit of a text that is not pure ASCII.
[[nodiscard]] char16_t foldUnitToAscii(char16_t unit);

// Decodes every backslash, "u" and four hexadecimal digits. Anything else, and what was decoded, stays as it is.
[[nodiscard]] QString unescapeUnicode(const QString& text);

// Makes plain text safe as HTML content and inside an attribute value, whichever quotes enclose it.
[[nodiscard]] QString escapeHtml(const QString& text);

// The text when it fits in `width` pixels; otherwise its longest start that fits followed by "...", or an empty text
// when not even the dots fit.
[[nodiscard]] QString elideTextToWidth(const QString& text, int width, const QFont& font);
[[nodiscard]] QString elideTextToWidth(const QString& text, int width, const QFontMetrics& metrics);

// "rgb(1, 2, 3)", for style sheets.
[[nodiscard]] QString rgbString(const QColor& color);
