#pragma once

#include <QFont>
#include <QString>

class QPainter;
class QRectF;

// A glyph is a code point of Font Awesome 4.7. The font is read from the data folder at its first use, and again
// after a failure or with `reload`. For the GUI thread only.
constexpr int kNoGlyph = -1;
constexpr int kCheckGlyph = 0xF00C;

// The one-character text of a glyph; empty for kNoGlyph and while the font cannot be loaded.
[[nodiscard]] QString awesomeGlyph(int code, bool reload = false);
[[nodiscard]] QFont awesomeFont(bool reload = false);
// Empty until the font is loaded.
[[nodiscard]] QString awesomeFontFamily();

// Draws a glyph with the painter's pen. With a maximum width above 0 it is made smaller until it fits.
void drawGlyph(QPainter& painter, const QRectF& rect, int code, int pixelSize,
               Qt::Alignment alignment = Qt::AlignCenter, int maximumWidth = 0);

// Lowers the font's pixel size until the text fits. A maximum of 0 or less is no limit.
void fitFontToWidth(QFont& font, const QString& text, int maximumWidth);
