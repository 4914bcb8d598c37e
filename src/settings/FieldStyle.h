#pragma once

#include <QColor>
#include <QFont>
#include <QMap>
#include <QString>

class QWidget;

// The font, colour and alignment that a database field keeps in its properties, under "Title/Font", "Title/Color"
// and "Title/Align" for its caption and under "Edit/..." for its editor.

// Style declarations for a font and colour. useDefault takes Arial 12 for the font's family and size.
QString fontToStyleSheet(const QFont& font, const QColor& color, double scale, bool useDefault);

// Replaces the style sheet of the title.
void applyTitleFont(QWidget* title, const QMap<QString, QString>& properties, double scale);
// The same for a title that may be null; also fills the field markers in that of the editor.
void applyTitleEditFonts(QWidget* title, QWidget* editor, const QMap<QString, QString>& properties, double scale);

// No flags when the field has no alignment of its own.
Qt::Alignment alignmentFromSettings(const QMap<QString, QString>& properties, bool title);
