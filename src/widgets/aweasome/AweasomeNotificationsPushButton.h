#pragma once

#include "widgets/aweasome/AweasomePushButton.h"

class QLabel;

// A glyph button with a small round badge over it. The badge keeps its rectangle when the button is resized.
class AweasomeNotificationsPushButton : public AweasomePushButton
{
    Q_OBJECT

public:
    AweasomeNotificationsPushButton(QWidget* parent, const QColor& badgeColor, int glyph, const QColor& glyphColor,
                                    double scale);

    QLabel* badge() const { return m_badge; }

    void setBadgeGeometry(const QRect& rect);
    // In fractions of the button's size; both sides of the badge are fractions of the width.
    void setBadgeGeometry(double x, double y);
    void setBadgeGeometry(double x, double y, double side) { setBadgeGeometry(x, y, side, side); }
    void setBadgeGeometry(double x, double y, double badgeWidth, double badgeHeight);

    // Kept for the owner; the badge's text does not follow it.
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }

private:
    QLabel* const m_badge;
    int m_count = 0;
};
