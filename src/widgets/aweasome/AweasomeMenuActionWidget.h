#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

// One row of a kit menu: a glyph column and a text. In a checkable row the glyph is the check mark. The row paints
// itself without style sheets, so it looks the same in every window and a menu of hundreds is built at once.
class AweasomeMenuActionWidget : public QWidget
{
    Q_OBJECT

public:
    AweasomeMenuActionWidget(double scale, int glyph, const QString& text, const QFont& font,
                             QWidget* parent = nullptr);
    AweasomeMenuActionWidget(int glyph, const QString& text, const QFont& font, QWidget* parent = nullptr);

    // Whether a widget is such a row.
    static bool isValid(const QWidget* widget) { return qobject_cast<const AweasomeMenuActionWidget*>(widget); }

    QString text() const { return m_text; }
    int textWidth() const;
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    int fontPointSize() const { return m_font.pointSize(); }
    void setFontPointSize(int size);

    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color) { change(m_textColor, color); }
    QColor hoverTextColor() const { return m_hoverTextColor; }
    void setHoverTextColor(const QColor& color) { change(m_hoverTextColor, color); }
    QColor backgroundColor() const { return m_background; }
    void setBackgroundColor(const QColor& color) { change(m_background, color); }
    QColor hoverBackgroundColor() const { return m_hoverBackground; }
    void setHoverBackgroundColor(const QColor& color) { change(m_hoverBackground, color); }
    void setColors(const QColor& text, const QColor& hoverText, const QColor& background,
                   const QColor& hoverBackground);
    void setGlyphColor(const QColor& color) { change(m_glyphColor, color); }
    QColor glyphHoverColor() const { return m_glyphHoverColor; }
    void setGlyphHoverColor(const QColor& color) { change(m_glyphHoverColor, color); }

    // The factor for the width of the glyph column and, if it follows, for the glyph.
    double scale() const { return m_scale; }
    void setScale(double scale) { change(m_scale, scale); }
    bool glyphSizeFollowsScale() const { return m_glyphSizeFollowsScale; }
    void setGlyphSizeFollowsScale(bool on) { change(m_glyphSizeFollowsScale, on); }
    // The size of the glyph column.
    QSize glyphSize() const;
    // A collapsed column is a narrow indent without glyph; a hidden glyph leaves the column its width.
    bool isGlyphColumnCollapsed() const { return m_glyphColumnCollapsed; }
    void setGlyphColumnCollapsed(bool on) { change(m_glyphColumnCollapsed, on); }
    bool isGlyphHidden() const { return m_glyphHidden; }
    void setGlyphHidden(bool on) { change(m_glyphHidden, on); }

    void setWidth(int width) { resize(width, height()); }
    void setHeight(int height);
    QSize sizeHint() const override;

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool on);
    bool isChecked() const { return m_checked; }
    // Ignored unless the row is checkable.
    void setChecked(bool on);

    bool emitsMousePress() const { return m_emitsMousePress; }
    void setEmitsMousePress(bool on) { m_emitsMousePress = on; }

    // The normal look, wherever the mouse is.
    void resetHighlight() { change(m_hovered, false); }

signals:
    void signalMousePress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    template <typename T>
    void change(T& member, const T& value)
    {
        member = value;
        update();
    }

    const int m_glyph;
    const QString m_text;
    QFont m_font;
    double m_scale;

    QColor m_textColor{0x33, 0x33, 0x33};
    QColor m_hoverTextColor = Qt::white;
    QColor m_background = Qt::white;
    QColor m_hoverBackground{0xAA, 0xAA, 0xAA};
    QColor m_glyphColor{171, 171, 171};
    QColor m_glyphHoverColor = Qt::white;

    bool m_glyphSizeFollowsScale = false;
    bool m_glyphColumnCollapsed = false;
    bool m_glyphHidden = false;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_emitsMousePress = false;
    bool m_hovered = false;
};
