#include "widgets/aweasome/AweasomeNotificationsPushButton.h"

#include "support/Text.h"

#include <QLabel>

AweasomeNotificationsPushButton::AweasomeNotificationsPushButton(QWidget* parent, const QColor& badgeColor, int glyph,
                                                                 const QColor& glyphColor, double scale)
    : AweasomePushButton(parent, glyph, glyphColor, scale), m_badge(new QLabel("22", this))
{
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setStyleSheet(
        QStringLiteral("QLabel { color: white; font: 7.5pt; font-weight: bold; background-color: %1; }")
            .arg(rgbString(badgeColor)));
    setBadgeGeometry(0.3, 0.05, 0.205);
}

void AweasomeNotificationsPushButton::setBadgeGeometry(const QRect& rect)
{
    m_badge->setGeometry(rect);
    m_badge->setMask(QRegion(m_badge->rect(), QRegion::Ellipse));
}

void AweasomeNotificationsPushButton::setBadgeGeometry(double x, double y)
{
    setBadgeGeometry(QRect(QPoint(int(width() * x), int(height() * y)), m_badge->size()));
}

void AweasomeNotificationsPushButton::setBadgeGeometry(double x, double y, double badgeWidth, double badgeHeight)
{
    setBadgeGeometry(QRect(int(width() * x), int(height() * y), int(width() * badgeWidth), int(width() * badgeHeight)));
}
