#pragma once

#include "Shape.h"

#include <QSize>
#include <QString>

#include <vector>

// One file of the data folder. The shape's coordinates span `size`; the file has `density` pixels for each unit.
struct Picture {
    QString name;
    QSize size;
    Shape shape;
    int density = 1;
};

using Pictures = std::vector<Picture>;

inline Pictures joined(std::initializer_list<Pictures> tables)
{
    Pictures all;
    for (const Pictures& table : tables)
        all.insert(all.end(), table.begin(), table.end());
    return all;
}

// For pictures that are scaled to a set size when shown: they stay sharp on a scaled screen.
constexpr int kDoubleDensity = 2;

Pictures brandPictures();
Pictures buttonPictures();
Pictures cardBackgrounds();
Pictures chooserPictures();
Pictures collectionIcons();
Pictures surfacePictures();

// Hills under a sun, the sign for "a picture" everywhere.
Shape landscape(const QRectF& rect, QRgb sky, QRgb hills, QRgb sun);
