#include "widgets/aweasome/AweasomeSpinBox.h"

#include "widgets/Styling.h"

#include <QStyleOption>

AweasomeSpinBox::AweasomeSpinBox(const QString& styleId, CAppSettings* settings, QWidget* parent)
    : QSpinBox(parent), AweasomeComboBoxAbstract(styleId, settings, kDownGlyph, QColor(kAccentColor), nullptr)
{
    setMouseTracking(true);
    setProperty("AweasomeSpinBox_", true);
    // No padding on the right: the buttons get their room anyway, and a narrow box needs the rest for its digits.
    addStyleSheet(QStringLiteral("%1 QSpinBox[AweasomeSpinBox_=true] { font-size: 12px; padding-right: 0px; "
                                 "border: none; border-radius: 0px; border-bottom: 1px solid %2; } ")
                      .arg(styleId, tint("6086C5")));
}

void AweasomeSpinBox::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

void AweasomeSpinBox::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    paintSpinEditor(this, option, m_upGlyph);
}

void AweasomeSpinBox::enterEvent(QEvent* event)
{
    QSpinBox::enterEvent(event);
    setHovered(true);
}

void AweasomeSpinBox::leaveEvent(QEvent* event)
{
    QSpinBox::leaveEvent(event);
    setHovered(false);
}
