#pragma once

#include <QString>

class QFont;

// Turns the pairs [b]..[/b], [i]..[/i], [u]..[/u] and [s]..[/s] into the HTML tags of the same letters.
QString convertTextMarkup(const QString& text);

// Wraps the HTML in the tags of the font's bold, italic and underline.
QString emphasised(const QString& html, const QFont& font);
