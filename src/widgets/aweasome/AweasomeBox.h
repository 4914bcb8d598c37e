#pragma once

#include <QColor>

#include <optional>

class AweasomeDoubleButtonVertical;
class AweasomeFastSearch;
class AweasomePushButton;
class QBoxLayout;
class QWidget;

// Lays widgets out in a tight row or column that gives the parent its size. The layout belongs to the parent, so the
// box is needed only while widgets are being added.
class AweasomeBox
{
public:
    AweasomeBox(bool horizontal, QWidget* parent);
    explicit AweasomeBox(QWidget* parent) : AweasomeBox(true, parent) {}

    void addWidget(QWidget* widget);
    void setMargin(int margin);
    void setSpacing(int spacing);
    void setAlignment(Qt::Alignment alignment);

private:
    QBoxLayout* m_layout;
};

// A box that gives the colours set so far to each button that is added.
class AweasomeButtonBox : public AweasomeBox
{
public:
    using AweasomeBox::AweasomeBox;

    QColor disabledGlyphColor() const { return m_disabledGlyph; }
    void setDisabledGlyphColor(const QColor& color) { m_disabledGlyph = color; }
    void setGlyphColor(const QColor& color) { m_glyph = color; }
    void setTextColor(const QColor& color) { m_text = color; }
    QColor disabledTextColor() const { return m_disabledText; }
    void setDisabledTextColor(const QColor& color) { m_disabledText = color; }
    void setHoverColors(const QColor& glyph, const QColor& text, const QColor& background);

    // Null is ignored.
    void addButton(AweasomePushButton* button);
    // The lower part gets a darker hover background.
    void addSplitButton(AweasomeDoubleButtonVertical* splitButton);
    // Takes the hover colours only.
    void addSearchBox(AweasomeFastSearch* searchBox);

private:
    struct HoverColors {
        QColor glyph;
        QColor text;
        QColor background;
    };

    void applyColors(AweasomePushButton* button) const;
    void applyHoverColors(AweasomePushButton* button) const;

    // Invalid while not set.
    QColor m_disabledGlyph;
    QColor m_glyph;
    QColor m_text;
    QColor m_disabledText;
    std::optional<HoverColors> m_hover;
};
