#pragma once

class CAppStyle;
class QPainter;
class QRect;

// Paints all of `area` that lies around `page`: the page's shadow, and the desk beyond it.
void paintDesk(QPainter& painter, const CAppStyle& style, const QRect& page, const QRect& area);
