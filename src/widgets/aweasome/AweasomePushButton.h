#pragma once

#include "widgets/IconFont.h"

#include <QColor>
#include <QIcon>
#include <QToolButton>

#include <optional>

class CAppStyle;

// The kit's button: a glyph of the icon font, on a disc if wanted, above or beside the text, with colours for each
// state. resize(), setText(), setFont(), setChecked(), setIconSize() and setToolButtonStyle() hide functions of Qt that
// are not virtual: call them on this type.
class AweasomePushButton : public QToolButton
{
    Q_OBJECT

public:
    enum class GlyphAlignment { Centre, Right };

    // `mirror` has no effect. With `pressedStyle` the background changes while the button is held.
    AweasomePushButton(QWidget* parent, int glyph, const QColor& glyphColor, const QColor& backgroundColor,
                       double scale, bool mirror, bool pressedStyle);
    // On white.
    AweasomePushButton(QWidget* parent, int glyph, const QColor& glyphColor, double scale = 1.0, bool mirror = false,
                       bool pressedStyle = true);
    // With the size and the look of another button, except for its checked colours.
    AweasomePushButton(const AweasomePushButton* other, QWidget* parent);
    AweasomePushButton(const AweasomePushButton* other, const QString& text, QWidget* parent);
    AweasomePushButton(const AweasomePushButton* other, const QString& text, int glyph, QWidget* parent);

    void addStyleSheet(const QString& rules);

    // Colours

    QColor glyphColor() const { return m_glyphColors.normal; }
    QColor glyphHoverColor() const { return m_glyphColors.hover; }
    void setGlyphColors(const QColor& normal, const QColor& hover);
    void setGlyphColor(const QColor& color) { setGlyphColors(color, color); }
    void setDisabledColor(const QColor& color);

    QColor textColor() const { return m_textColors.normal; }
    QColor textHoverColor() const { return m_textColors.hover; }
    void setTextColors(const QColor& normal, const QColor& hover);
    void setTextColor(const QColor& color) { setTextColors(color, color); }
    void setDisabledTextColor(const QColor& color);

    QColor backgroundColor() const { return m_backgrounds.normal; }
    QColor backgroundHoverColor() const { return m_backgrounds.hover; }
    void setBackgroundColors(const QColor& normal, const QColor& hover);
    void setBackgroundColor(const QColor& color) { setBackgroundColors(color, color); }
    void setHoverBackgroundColor(const QColor& color) { setBackgroundColors(backgroundColor(), color); }

    void setHoverColors(const QColor& glyph, const QColor& text, const QColor& background);
    void setHoverColors(const QColor& glyph, const QColor& text)
    {
        setHoverColors(glyph, text, backgroundHoverColor());
    }

    QColor checkedFillColor() const { return m_checkedColors.fill; }
    QColor checkedGlyphColor() const { return m_checkedColors.glyph; }
    QColor checkedTextColor() const { return m_checkedColors.text; }
    void setCheckedColors(const QColor& fill, const QColor& glyph, const QColor& text);
    void setCheckedColors(const QColor& fill, const QColor& glyph) { setCheckedColors(fill, glyph, glyph); }
    void copyCheckedColors(const AweasomePushButton* other);

    // The pressed colours are the hover colours at this HSV value.
    int pressedBrightness() const { return m_pressedBrightness; }
    void setPressedBrightness(int value);
    QColor pressedColor() const;
    bool isPressedStyleEnabled() const { return m_pressedStyle; }
    void setPressedStyleEnabled(bool on);

    // The disc behind the glyph

    bool hasCircleBackground() const { return m_circle.on; }
    QColor circleColor() const { return m_circle.colors.normal; }
    QColor circleHoverColor() const { return m_circle.colors.hover; }
    void setCircleBackground(bool on, const QColor& normal, const QColor& hover);
    void setCircleBackground(bool on, const QColor& color) { setCircleBackground(on, color, color); }
    double circleScale() const { return m_circle.scale; }
    void setCircleScale(double scale);
    // In icon heights; only y moves the disc.
    QPointF circleOffset() const { return m_circle.offset; }
    void setCircleOffset(const QPointF& offset);
    void setCircleOffset(double x, double y) { setCircleOffset(QPointF(x, y)); }
    void setCirclePressedColorEnabled(bool on) { m_circlePressedColorEnabled = on; }

    // The glyph. Its placement shows at the next paint.

    int glyph() const { return m_glyph; }
    void setGlyph(int code);
    double glyphOffsetY() const { return m_placement.offsetY; }
    void setGlyphOffsetY(double offset) { m_placement.offsetY = offset; }
    // Moves the glyph, not the caption.
    int textOffsetX() const { return m_placement.offsetX; }
    void setTextOffsetX(int offset) { m_placement.offsetX = offset; }
    int glyphExtraWidth() const { return m_placement.extraWidth; }
    void setGlyphExtraWidth(int width) { m_placement.extraWidth = width; }
    GlyphAlignment glyphAlignment() const { return m_placement.alignment; }
    void setGlyphAlignment(GlyphAlignment alignment) { m_placement.alignment = alignment; }
    // In the middle of the whole button instead of the icon area at its top.
    bool isGlyphCentered() const { return m_placement.centered; }
    void setGlyphCentered(bool on) { m_placement.centered = on; }
    // Pictures in place of the glyph.
    void setIcons(const QIcon& normal, const QIcon& hover, const QSize& size);

    // Sizes

    double scale() const { return m_scale; }
    void setScale(double scale);
    // How much larger than its `scale` gives the glyph is drawn, as it grows with the text. The room kept for it is
    // the owner's to size.
    double glyphGrowth() const { return m_glyphGrowth; }
    void setGlyphGrowth(double growth);
    // Fixes the size, though never narrower than the text, and makes the icon size follow.
    void resize(int width, int height);
    void resize(const QSize& size) { resize(size.width(), size.height()); }
    void setWidth(int width) { resize(width, height()); }
    int maximumIconHeight() const { return m_maximumIconHeight; }
    // Takes effect with the next change of size.
    void setMaximumIconHeight(int height) { m_maximumIconHeight = height; }
    int minimumIconHeight() const { return m_minimumIconHeight.value_or(0); }
    void setMinimumIconHeight(int height);
    void setExtraIconWidth(int width) { m_extraIconWidth = width; }

    // The text

    // With `fit` the button widens to hold the text.
    void setText(const QString& text, bool fit = true);
    int textMargin() const { return m_textMargin; }
    void setTextMargin(int margin) { m_textMargin = margin; }
    void setFont(const QFont& font);
    void setPointSize(int size);

    // Behaviour

    // Off leaves only the disc and the glyph: no background and no text.
    void setToolButtonPainting(bool on) { m_toolButtonPainting = on; }
    void setEmitClickOnPress(bool on) { m_emitsClickOnPress = on; }
    void setEmitEnterLeaveSignals(bool on);
    void setHoverOverridesChecked(bool on) { m_hoverOverridesChecked = on; }

    bool isHovered() const { return m_hovered; }
    // What setChecked() was last given. Unlike isChecked() it needs no checkable button and ignores clicks.
    bool isShownChecked() const { return m_shownChecked; }

signals:
    void mousePressEventSignal(QMouseEvent* event);
    void mouseMoveEventSignal(QMouseEvent* event);
    // These two need setEmitEnterLeaveSignals().
    void enterEventSignal(QEvent* event);
    void leaveEventSignal(QEvent* event);
    void focusOutSignal();
    // At the press; needs setEmitClickOnPress().
    void clickSignal(AweasomePushButton* button);
    void checkedChangedSignal(bool checked);

public slots:
    // The scheme's button colours as background.
    void updateBackgroundColorStyle(const CAppStyle* style);
    void setChecked(bool value);
    // Only the height counts, within the limits for the icon height.
    void setIconSize(const QSize& size);
    void setIconSize(int width, int height) { setIconSize(QSize(width, height)); }
    void setToolButtonStyle(Qt::ToolButtonStyle style);
    // The normal look and the hover look, wherever the mouse is.
    void leaveEvent();
    void enterEvent();
    // leaveEvent() under a name that connect() can take without a cast.
    void leaveEventWrapper() { leaveEvent(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct ColorPair {
        QColor normal = Qt::black;
        QColor hover = Qt::black;

        const QColor& in(bool hovered) const { return hovered ? hover : normal; }
    };
    struct CheckedColors {
        QColor fill;
        QColor glyph;
        QColor text;
    };
    struct Circle {
        bool on = false;
        double scale = 1.0;
        QPointF offset{0.1, 0.1};
        ColorPair colors;
    };
    struct Placement {
        int offsetX = 0;
        double offsetY = 0.0;
        int extraWidth = 0;
        GlyphAlignment alignment = GlyphAlignment::Centre;
        bool centered = false;
    };
    struct CustomIcons {
        QIcon normal;
        QIcon hover;
        QSize size;
    };

    int widthForText() const;
    void widenForText();
    void updateStateRules();
    void updateIcon();
    QColor currentGlyphColor() const;
    void paintCircle(QPainter& painter) const;
    void paintGlyph(QPainter& painter) const;

    int m_glyph;
    double m_scale;
    double m_glyphGrowth = 1.0;
    Placement m_placement;
    Circle m_circle;
    std::optional<CustomIcons> m_customIcons;

    ColorPair m_glyphColors;
    ColorPair m_textColors;
    ColorPair m_backgrounds;
    CheckedColors m_checkedColors;
    QColor m_disabledGlyphColor; // invalid until set, like the next
    QColor m_disabledTextColor;
    int m_pressedBrightness = 200;

    int m_maximumIconHeight = 655534;
    std::optional<int> m_minimumIconHeight;
    int m_extraIconWidth = 4;
    int m_textMargin = 0;

    bool m_pressedStyle;
    bool m_circlePressedColorEnabled = false;
    bool m_toolButtonPainting = true;
    bool m_emitsClickOnPress = false;
    bool m_emitsEnterLeave = false;
    bool m_hoverOverridesChecked = false;
    bool m_fitsText = true;

    bool m_shownChecked = false;
    bool m_hovered = false;
    bool m_pressed = false;
};
