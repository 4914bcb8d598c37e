#pragma once

#include <QColor>
#include <QImage>

// A fill of one colour or a picture, as the colour picker returns it and a report page stores it.
struct background {
    // Written to layout files: never renumber. Any other value means a colour fill too.
    enum Mode : quint8 {
        Picture = 1,           // at its own size, from the top-left corner
        StretchedPicture = 2,  // over the whole area
        Color = 3,             // the picker remembers the placement "1:1"
        ColorAfterStretch = 4, // the picker remembers the placement "Fit Size"
        None = 255,            // no background; from the picker: cancelled
    };

    QColor color;
    QImage image; // kept under a colour fill, to be offered again
    quint8 mode = None;

    [[nodiscard]] bool isSet() const { return mode != None; }
    [[nodiscard]] bool showsPicture() const { return (mode == Picture || mode == StretchedPicture) && !image.isNull(); }
};
