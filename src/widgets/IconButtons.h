#pragma once

#include <QList>

class AweasomePushButton;
class QWidget;

// A round glyph button and the transparent widget, its parent, by which a row moves and crops it.
struct IconButtonHolder {
    explicit IconButtonHolder(AweasomePushButton* button);

    QWidget* container;
    AweasomePushButton* button;
};

// The buttons under a list or a picture strip: each on a grey disc, which goes away under the mouse.
void styleIconButtonRow(const QList<IconButtonHolder>& holders, double scale);
// Buttons that stand alone: the disc appears under the mouse.
void styleIconButtons(const QList<AweasomePushButton*>& buttons, double scale);

// The scale by which such buttons are tuned: the given one, except for a 1.5 that had to shrink to a small screen.
[[nodiscard]] double effectiveIconButtonScale(double scale);
