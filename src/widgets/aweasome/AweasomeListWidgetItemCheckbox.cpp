#include "widgets/aweasome/AweasomeListWidgetItemCheckbox.h"

#include "settings/AppSettings.h"
#include "widgets/IconFont.h"

#include <QPainter>

namespace {

constexpr double kPointSize = 9;
constexpr int kTextIndent = 6;

QFont glyphFont(double scale)
{
    QFont font = awesomeFont();
    font.setPointSizeF(kPointSize * scale);
    return font;
}

} // namespace

AweasomeListWidgetItemCheckbox::AweasomeListWidgetItemCheckbox(CAppSettings* settings, QWidget* parent)
    : QWidget(parent), settings(settings)
{
    setMouseTracking(true);
}

void AweasomeListWidgetItemCheckbox::setText(const QString& text)
{
    m_text = text;
    update();
}

void AweasomeListWidgetItemCheckbox::setChecked(bool value, bool notify)
{
    checked = value;
    update();
    if (notify)
        emit valueCustomChanged();
}

void AweasomeListWidgetItemCheckbox::enterEvent(QEvent*)
{
    hovered = true;
    update();
}

void AweasomeListWidgetItemCheckbox::leaveEvent(QEvent*)
{
    hovered = false;
    update();
}

void AweasomeListWidgetItemCheckbox::paintEvent(QPaintEvent*)
{
    const double scale = settings ? settings->textScale : 1.0;
    const QRectF mark(markX, markY, height() + markWidthAdd, height() + markHeightAdd);

    QPainter painter(this);
    painter.fillRect(rect(), hovered ? hoverColor : QColor(Qt::white));
    if (scale > 1)
        painter.setFont(glyphFont(scale));
    painter.setPen(textColor);
    painter.drawText(QRectF(mark.right() + kTextIndent, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_text);

    if (checked) {
        painter.setFont(glyphFont(scale));
        painter.setPen(markColor);
        painter.drawText(mark, Qt::AlignCenter, awesomeGlyph(glyph));
    }
}
