#include "widgets/aweasome/AweasomeListWidgetItemCheckbox.h"

#include "settings/AppSettings.h"
#include "support/Text.h"
#include "widgets/IconFont.h"
#include "widgets/Styling.h"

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

// Qt's eliding ends in the glyph font's own ellipsis, which is blank, so that font gets three dots instead.
QString elided(const QFontMetrics& metrics, QString text, int width, bool glyphFont)
{
    // Some lists widen their rows with trailing blanks, which must not push the text into an ellipsis.
    while (text.endsWith(' '))
        text.chop(1);
    return glyphFont ? elideTextToWidth(text, width, metrics) : metrics.elidedText(text, Qt::ElideRight, width);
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

double AweasomeListWidgetItemCheckbox::scale() const
{
    return textScaleOf(this, settings);
}

QFont AweasomeListWidgetItemCheckbox::textFont() const
{
    return scale() > 1 ? glyphFont(scale()) : font();
}

QSize AweasomeListWidgetItemCheckbox::sizeHint() const
{
    const QFontMetrics metrics(textFont());
    const int side = metrics.height() + 2;
    return {int(markX + side + markWidthAdd) + kTextIndent + metrics.horizontalAdvance(m_text), side};
}

void AweasomeListWidgetItemCheckbox::paintEvent(QPaintEvent*)
{
    const double scale = this->scale();
    const QRectF mark(markX, markY, height() + markWidthAdd, height() + markHeightAdd);

    QPainter painter(this);
    painter.fillRect(rect(), hovered ? hoverColor : QColor(Qt::white));
    painter.setFont(textFont());
    painter.setPen(textColor);
    // A text that is too long for a narrow list ends in an ellipsis rather than in a cut letter. A row may reach under
    // the list's scroll bar, where its viewport ends.
    const int visibleWidth = parentWidget() ? std::min(width(), parentWidget()->width() - x()) : width();
    const QRectF textArea(mark.right() + kTextIndent, 0, visibleWidth - mark.right() - kTextIndent, height());
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
                     elided(painter.fontMetrics(), m_text, int(textArea.width()), scale > 1));

    if (checked) {
        painter.setFont(glyphFont(scale));
        painter.setPen(markColor);
        painter.drawText(mark, Qt::AlignCenter, awesomeGlyph(glyph));
    }
}
