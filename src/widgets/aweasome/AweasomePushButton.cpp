#include "widgets/aweasome/AweasomePushButton.h"

#include "settings/AppStyle.h"
#include "widgets/Styling.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {

constexpr int kCircleGlyph = 0xF111;
constexpr int kCirclePixelSize = 50;
constexpr int kGlyphPixelSize = 34;
constexpr double kGlyphShareOfCircle = 0.6;
constexpr int kPressedSaturation = 20;
constexpr int kTextPadding = 16;
constexpr int kTextBesideIconMargin = -5;
constexpr char kStateRules[] = "state";

// The glyph is painted over the tool button, whose icon only has to keep the room for it free.
QIcon transparentIcon(const QSize& size)
{
    QPixmap pixmap(size.expandedTo({1, 1}));
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

AweasomePushButton::AweasomePushButton(QWidget* parent, int glyph, const QColor& glyphColor,
                                       const QColor& backgroundColor, double scale, bool /*mirror*/, bool pressedStyle)
    : QToolButton(parent),
      m_glyph(glyph),
      m_scale(scale),
      m_glyphColors{glyphColor, glyphColor},
      m_backgrounds{backgroundColor, backgroundColor},
      m_checkedColors{backgroundColor, glyphColor, glyphColor},
      m_pressedStyle(pressedStyle)
{
    setFont(QFont("Tahoma", 8));
    setIconSize(size() * m_scale);
    setMouseTracking(true);
    setProperty("AweasomePushButton_22", true);
    // With its native border a tool button is drawn as a bevel, whatever its background.
    setStyleSheet("QToolButton { border: none; }"
                  "AweasomePushButton[AweasomePushButton_22=true]  QToolTip { color: #000; background-color: #fff; "
                  "border: 1px solid gray; }");
    updateStateRules();
}

AweasomePushButton::AweasomePushButton(QWidget* parent, int glyph, const QColor& glyphColor, double scale, bool mirror,
                                       bool pressedStyle)
    : AweasomePushButton(parent, glyph, glyphColor, Qt::white, scale, mirror, pressedStyle)
{
}

AweasomePushButton::AweasomePushButton(const AweasomePushButton* other, QWidget* parent)
    : AweasomePushButton(other, QString(), parent)
{
}

AweasomePushButton::AweasomePushButton(const AweasomePushButton* other, const QString& text, QWidget* parent)
    : AweasomePushButton(other, text, other->m_glyph, parent)
{
}

AweasomePushButton::AweasomePushButton(const AweasomePushButton* other, const QString& text, int glyph, QWidget* parent)
    : AweasomePushButton(parent, glyph, other->glyphColor(), other->m_scale)
{
    m_placement.offsetY = other->m_placement.offsetY;
    m_maximumIconHeight = other->m_maximumIconHeight;
    m_minimumIconHeight = other->m_minimumIconHeight;
    m_circle = other->m_circle;
    m_glyphColors = other->m_glyphColors;
    m_textColors = other->m_textColors;
    m_backgrounds = other->m_backgrounds;
    m_disabledGlyphColor = other->m_disabledGlyphColor;
    m_disabledTextColor = other->m_disabledTextColor;

    resize(other->size());
    setToolButtonStyle(other->toolButtonStyle());
    setText(text);
    updateStateRules();
}

void AweasomePushButton::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

void AweasomePushButton::setGlyphColors(const QColor& normal, const QColor& hover)
{
    m_glyphColors = {normal, hover};
    update();
}

void AweasomePushButton::setDisabledColor(const QColor& color)
{
    m_disabledGlyphColor = color;
    update();
}

void AweasomePushButton::setTextColors(const QColor& normal, const QColor& hover)
{
    m_textColors = {normal, hover};
    updateStateRules();
}

void AweasomePushButton::setDisabledTextColor(const QColor& color)
{
    m_disabledTextColor = color;
    updateStateRules();
}

void AweasomePushButton::setBackgroundColors(const QColor& normal, const QColor& hover)
{
    m_backgrounds = {normal, hover};
    updateStateRules();
}

void AweasomePushButton::setHoverColors(const QColor& glyph, const QColor& text, const QColor& background)
{
    m_glyphColors.hover = glyph;
    m_textColors.hover = text;
    m_backgrounds.hover = background;
    updateStateRules();
}

void AweasomePushButton::setCheckedColors(const QColor& fill, const QColor& glyph, const QColor& text)
{
    m_checkedColors = {fill, glyph, text};
    if (m_shownChecked)
        updateStateRules();
}

void AweasomePushButton::copyCheckedColors(const AweasomePushButton* other)
{
    setCheckedColors(other->checkedFillColor(), other->checkedGlyphColor(), other->checkedTextColor());
}

void AweasomePushButton::setPressedBrightness(int value)
{
    m_pressedBrightness = value;
    updateStateRules();
}

QColor AweasomePushButton::pressedColor() const
{
    return QColor::fromHsv(m_backgrounds.hover.hsvHue(), kPressedSaturation, m_pressedBrightness);
}

void AweasomePushButton::setPressedStyleEnabled(bool on)
{
    m_pressedStyle = on;
    updateStateRules();
}

void AweasomePushButton::updateBackgroundColorStyle(const CAppStyle* style)
{
    setBackgroundColors(style->tintHexColor("AAAAAA"), style->tintHexColor("888888"));
}

void AweasomePushButton::setCircleBackground(bool on, const QColor& normal, const QColor& hover)
{
    m_circle.on = on;
    m_circle.colors = {normal, hover};
    updateIcon();
}

void AweasomePushButton::setCircleScale(double scale)
{
    m_circle.scale = scale;
    update();
}

void AweasomePushButton::setCircleOffset(const QPointF& offset)
{
    m_circle.offset = offset;
    update();
}

void AweasomePushButton::setGlyph(int code)
{
    m_glyph = code;
    updateIcon();
}

void AweasomePushButton::setIcons(const QIcon& normal, const QIcon& hover, const QSize& size)
{
    m_customIcons = {normal, hover, size};
    updateIcon();
}

void AweasomePushButton::setScale(double scale)
{
    m_scale = scale;
    setIconSize(size() * m_scale);
}

void AweasomePushButton::setGlyphGrowth(double growth)
{
    m_glyphGrowth = growth;
    update();
}

void AweasomePushButton::resize(int width, int height)
{
    m_fitsText = true;
    setFixedSize(qMax(width, widthForText()), qMax(height, 0));
    setIconSize((m_customIcons ? m_customIcons->size : size()) * m_scale);
}

void AweasomePushButton::setIconSize(const QSize& size)
{
    const int height = qMax(qMin(size.height(), m_maximumIconHeight), minimumIconHeight());
    QToolButton::setIconSize(QSize(height + m_extraIconWidth, height));
    updateIcon();
}

void AweasomePushButton::setMinimumIconHeight(int height)
{
    m_minimumIconHeight = height;
    resize(size());
}

void AweasomePushButton::setText(const QString& text, bool fit)
{
    QToolButton::setText(text);
    m_fitsText = fit;
    widenForText();
}

void AweasomePushButton::setToolButtonStyle(Qt::ToolButtonStyle style)
{
    QToolButton::setToolButtonStyle(style);
    if (style == Qt::ToolButtonTextBesideIcon)
        m_textMargin = kTextBesideIconMargin;
    setText(text());
}

void AweasomePushButton::setFont(const QFont& font)
{
    QToolButton::setFont(font);
    setText(text());
}

void AweasomePushButton::setPointSize(int size)
{
    QFont resized = font();
    resized.setPointSize(size);
    setFont(resized);
}

int AweasomePushButton::widthForText() const
{
    return fontMetrics().horizontalAdvance(text()) + m_textMargin + kTextPadding;
}

void AweasomePushButton::widenForText()
{
    if (m_fitsText && width() < widthForText())
        resize(size());
}

void AweasomePushButton::setEmitEnterLeaveSignals(bool on)
{
    m_emitsEnterLeave = on;
    if (on)
        setAttribute(Qt::WA_Hover);
}

void AweasomePushButton::setChecked(bool value)
{
    QToolButton::setChecked(value);
    m_shownChecked = value;
    updateStateRules();
    emit checkedChangedSignal(value);
}

void AweasomePushButton::leaveEvent()
{
    m_hovered = false;
    updateStateRules();
    updateIcon();
}

void AweasomePushButton::enterEvent()
{
    m_hovered = true;
    updateStateRules();
    updateIcon();
}

void AweasomePushButton::updateStateRules()
{
    const bool hover = m_hovered && isEnabled();
    const bool checked = m_shownChecked && !(hover && m_hoverOverridesChecked);
    QString rules = QStringLiteral("QToolButton { color: %1; background-color: %2 }")
                        .arg(rgbString(checked ? m_checkedColors.text : m_textColors.in(hover)),
                             rgbString(checked ? m_checkedColors.fill : m_backgrounds.in(hover)));
    if (m_pressedStyle)
        rules += QStringLiteral("QToolButton:pressed { background-color: %1 }").arg(rgbString(pressedColor()));
    if (m_disabledTextColor.isValid())
        rules += QStringLiteral("QToolButton:disabled { color: %1 }").arg(rgbString(m_disabledTextColor));
    replaceStyleRules(this, kStateRules, rules);
    update();
}

void AweasomePushButton::updateIcon()
{
    if (m_customIcons)
        setIcon(m_hovered && !m_shownChecked ? m_customIcons->hover : m_customIcons->normal);
    else
        setIcon(m_glyph != kNoGlyph || m_circle.on ? transparentIcon(iconSize()) : QIcon());
}

void AweasomePushButton::mousePressEvent(QMouseEvent* event)
{
    const QPointer<AweasomePushButton> alive(this);
    const QWidget* popupBefore = QApplication::activePopupWidget();
    m_pressed = true;
    emit mousePressEventSignal(event);
    if (!alive)
        return;

    // A receiver that opened a menu, or waited, has taken the release away: the button would stay down for good.
    if (QApplication::activePopupWidget() != popupBefore)
        m_pressed = false;
    if (m_pressed)
        QToolButton::mousePressEvent(event);
    if (m_emitsClickOnPress)
        emit clickSignal(this);
}

void AweasomePushButton::mouseReleaseEvent(QMouseEvent* event)
{
    // First, since a receiver of clicked() may run a dialog or delete the button.
    m_pressed = false;
    QToolButton::mouseReleaseEvent(event);
}

void AweasomePushButton::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoveEventSignal(event);
    QToolButton::mouseMoveEvent(event);
}

void AweasomePushButton::focusOutEvent(QFocusEvent* event)
{
    emit focusOutSignal();
    QToolButton::focusOutEvent(event);
}

void AweasomePushButton::enterEvent(QEvent* event)
{
    enterEvent();
    QToolButton::enterEvent(event);
    if (m_emitsEnterLeave)
        emit enterEventSignal(event);
}

void AweasomePushButton::leaveEvent(QEvent* event)
{
    leaveEvent();
    if (m_emitsEnterLeave)
        emit leaveEventSignal(event);
    QToolButton::leaveEvent(event);
}

void AweasomePushButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        leaveEvent();
    else if (event->type() == QEvent::FontChange) // a window's style sheet may bring a larger font
        widenForText();
}

void AweasomePushButton::showEvent(QShowEvent* event)
{
    // After an owner has replaced the style sheet, the colours would else come back only with the first hover.
    if (!hasStyleRules(this, kStateRules))
        updateStateRules();
    QToolButton::showEvent(event);
}

void AweasomePushButton::paintEvent(QPaintEvent* event)
{
    if (m_toolButtonPainting)
        QToolButton::paintEvent(event);
    if (m_customIcons)
        return;

    QPainter painter(this);
    if (m_circle.on)
        paintCircle(painter);
    paintGlyph(painter);
}

void AweasomePushButton::paintCircle(QPainter& painter) const
{
    const QColor& hover = m_circle.colors.hover;
    if (m_pressed && m_circlePressedColorEnabled)
        painter.setPen(QColor::fromHsv(hover.hsvHue(), hover.hsvSaturation(), m_pressedBrightness));
    else
        painter.setPen(m_circle.colors.in(m_hovered && isEnabled()));

    const int top = m_placement.centered ? 0 : int(iconSize().height() * m_circle.offset.y());
    drawGlyph(painter, rect().translated(0, top), kCircleGlyph, int(kCirclePixelSize * m_circle.scale), Qt::AlignCenter,
              width());
}

QColor AweasomePushButton::currentGlyphColor() const
{
    if (!isEnabled())
        return m_disabledGlyphColor.isValid() ? m_disabledGlyphColor : m_glyphColors.normal;
    return m_shownChecked ? m_checkedColors.glyph : m_glyphColors.in(m_hovered);
}

void AweasomePushButton::paintGlyph(QPainter& painter) const
{
    const int pixelSize = int(kGlyphPixelSize * m_scale * m_glyphGrowth);
    const auto& [offsetX, offsetY, extraWidth, alignment, centered] = m_placement;
    const bool right = alignment == GlyphAlignment::Right;
    painter.setPen(currentGlyphColor());

    if (centered && !right) {
        drawGlyph(painter, QRectF(offsetX, offsetY, width() + extraWidth, height() + offsetY), m_glyph, pixelSize,
                  Qt::AlignCenter, m_circle.on ? int(kGlyphShareOfCircle * width()) : 0);
        return;
    }
    // A line of the icon font is as high as its pixel size.
    const int areaHeight = int(iconSize().height() + pixelSize * m_scale / 2 + offsetY);
    drawGlyph(painter, QRect(offsetX, int(offsetY), width() + extraWidth, areaHeight), m_glyph, pixelSize,
              right ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
}
