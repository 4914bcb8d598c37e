#pragma once

#include <QString>

// Turns the pairs [b]..[/b], [i]..[/i], [u]..[/u] and [s]..[/s] into the HTML tags of the same letters.
QString convertTextMarkup(const QString& text);
