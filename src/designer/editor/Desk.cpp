#include "designer/editor/Desk.h"

#include "settings/AppStyle.h"

#include <QPainter>

namespace {

enum Side { Before, Along, After };

// Where the pictures lie from the page, across and down, in the order of CAppStyle::pageFrameImages.
constexpr std::pair<Side, Side> kPlaces[] = {
    {Before, Along},  {After, Along},  {Along, Before}, {Along, After},
    {Before, Before}, {After, Before}, {Before, After}, {After, After},
};
constexpr size_t kFirstCorner = 4;

struct Span {
    int start;
    int length;
};

// One picture in one direction.
struct Band {
    Span picture;
    Span beyond;   // from the picture to the edge of the area; of no length when there is no such room
    int outermost; // the picture's row or column that continues there
};

Band bandOf(Side side, Span page, Span area, int pictureLength)
{
    if (side == Along)
        return {page, {0, 0}, 0};
    if (side == Before) {
        const int start = page.start - pictureLength;
        return {{start, pictureLength}, {area.start, start - area.start}, 0};
    }
    const int start = page.start + page.length;
    const int end = start + pictureLength;
    return {{start, pictureLength}, {end, area.start + area.length - end}, pictureLength - 1};
}

QRect rectOf(Span across, Span down)
{
    return {across.start, down.start, across.length, down.length};
}

} // namespace

void paintDesk(QPainter& painter, const CAppStyle& style, const QRect& page, const QRect& area)
{
    for (size_t i = 0; i < std::size(kPlaces); ++i) {
        const QImage& image = style.pageFrameImages[i];
        const Band x = bandOf(kPlaces[i].first, {page.x(), page.width()}, {area.x(), area.width()}, image.width());
        const Band y = bandOf(kPlaces[i].second, {page.y(), page.height()}, {area.y(), area.height()}, image.height());

        painter.drawImage(rectOf(x.picture, y.picture), image);
        if (x.beyond.length > 0)
            painter.drawImage(rectOf(x.beyond, y.picture), image.copy(x.outermost, 0, 1, image.height()));
        if (y.beyond.length > 0)
            painter.drawImage(rectOf(x.picture, y.beyond), image.copy(0, y.outermost, image.width(), 1));
        if (x.beyond.length > 0 && y.beyond.length > 0)
            painter.fillRect(rectOf(x.beyond, y.beyond), style.pageFrameColors[i - kFirstCorner]);
    }
}
