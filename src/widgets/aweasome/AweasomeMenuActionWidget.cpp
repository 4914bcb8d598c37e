#include "widgets/aweasome/AweasomeMenuActionWidget.h"

#include "widgets/IconFont.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kGlyphColumnWidth = 50;
constexpr double kCollapsedShare = 0.2;
constexpr int kGlyphPixelSize = 25;
constexpr int kMinimumHeight = 20;
constexpr int kRightPadding = 10;
constexpr QColor kDisabledColor(0xB9, 0xB9, 0xB9);

} // namespace

AweasomeMenuActionWidget::AweasomeMenuActionWidget(double scale, int glyph, const QString& text, const QFont& font,
                                                   QWidget* parent)
    : QWidget(parent), m_glyph(glyph), m_text(text), m_font(font), m_scale(scale)
{
    setAccessibleName(text);
    setMinimumHeight(kMinimumHeight);
    // A QMenu learns from the moves which action is current.
    setMouseTracking(true);
}

AweasomeMenuActionWidget::AweasomeMenuActionWidget(int glyph, const QString& text, const QFont& font, QWidget* parent)
    : AweasomeMenuActionWidget(1.0, glyph, text, font, parent)
{
}

int AweasomeMenuActionWidget::textWidth() const
{
    return QFontMetrics(m_font).horizontalAdvance(m_text);
}

void AweasomeMenuActionWidget::setFont(const QFont& font)
{
    change(m_font, font);
    updateGeometry();
}

void AweasomeMenuActionWidget::setFontPointSize(int size)
{
    QFont resized = m_font;
    resized.setPointSize(size);
    setFont(resized);
}

void AweasomeMenuActionWidget::setColors(const QColor& text, const QColor& hoverText, const QColor& background,
                                         const QColor& hoverBackground)
{
    setTextColor(text);
    setHoverTextColor(hoverText);
    setBackgroundColor(background);
    setHoverBackgroundColor(hoverBackground);
}

QSize AweasomeMenuActionWidget::glyphSize() const
{
    const int full = int(kGlyphColumnWidth * m_scale) - (m_scale == 1.0 ? 0 : 1);
    return {m_glyphColumnCollapsed ? int(full * kCollapsedShare) : full, height()};
}

void AweasomeMenuActionWidget::setHeight(int height)
{
    setMinimumHeight(height);
    resize(width(), height);
}

QSize AweasomeMenuActionWidget::sizeHint() const
{
    return {glyphSize().width() + textWidth() + kRightPadding, minimumHeight()};
}

void AweasomeMenuActionWidget::setCheckable(bool on)
{
    m_checkable = on;
    m_checked = m_checked && on;
    setGlyphHidden(on && !m_checked);
}

void AweasomeMenuActionWidget::setChecked(bool on)
{
    if (!m_checkable)
        return;
    m_checked = on;
    setGlyphHidden(!on);
}

void AweasomeMenuActionWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointer<QWidget> alive(this);
    if (m_emitsMousePress)
        emit signalMousePress();
    // The command may have rebuilt the menu. An ignored event would travel on from the deleted row.
    if (alive)
        event->ignore();
}

void AweasomeMenuActionWidget::enterEvent(QEvent*)
{
    change(m_hovered, true);
}

void AweasomeMenuActionWidget::leaveEvent(QEvent*)
{
    resetHighlight();
}

void AweasomeMenuActionWidget::hideEvent(QHideEvent*)
{
    // A menu that closes under the mouse sends no leave event.
    resetHighlight();
}

void AweasomeMenuActionWidget::paintEvent(QPaintEvent*)
{
    const bool highlighted = m_hovered && isEnabled();
    const int column = glyphSize().width();
    QPainter painter(this);
    painter.fillRect(rect(), highlighted ? m_hoverBackground : m_background);

    if (!m_glyphColumnCollapsed && !m_glyphHidden) {
        painter.setPen(highlighted ? m_glyphHoverColor : m_glyphColor);
        drawGlyph(painter, QRect(0, 0, column, height()), m_glyph,
                  m_glyphSizeFollowsScale ? int(kGlyphPixelSize * m_scale) : kGlyphPixelSize);
    }

    // A font built anew has every attribute set, so that none comes from a window's style sheet.
    QFont textFont(m_font.family(), m_font.pointSize(), QFont::Normal);
    textFont.setItalic(false);
    painter.setFont(textFont);
    painter.setPen(!isEnabled() ? kDisabledColor : highlighted ? m_hoverTextColor : m_textColor);
    painter.drawText(rect().adjusted(column, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}
