#include "widgets/aweasome/AweasomeBox.h"

#include "widgets/aweasome/AweasomeDoubleButtonVertical.h"
#include "widgets/aweasome/AweasomeFastSearch.h"

#include <QBoxLayout>

AweasomeBox::AweasomeBox(bool horizontal, QWidget* parent)
    : m_layout(new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, parent))
{
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    setSpacing(0);
    setMargin(0);
    setAlignment(Qt::AlignLeft);
}

void AweasomeBox::addWidget(QWidget* widget)
{
    m_layout->addWidget(widget);
}

void AweasomeBox::setMargin(int margin)
{
    m_layout->setContentsMargins(margin, margin, margin, margin);
}

void AweasomeBox::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void AweasomeBox::setAlignment(Qt::Alignment alignment)
{
    m_layout->setAlignment(alignment);
}

void AweasomeButtonBox::setHoverColors(const QColor& glyph, const QColor& text, const QColor& background)
{
    m_hover = {glyph, text, background};
}

void AweasomeButtonBox::addButton(AweasomePushButton* button)
{
    if (!button)
        return;
    applyColors(button);
    addWidget(button);
}

void AweasomeButtonBox::addSplitButton(AweasomeDoubleButtonVertical* splitButton)
{
    constexpr int kDarkerBy = 50;
    AweasomePushButton* lower = splitButton->secondButton();
    applyColors(splitButton->firstButton());
    applyColors(lower);
    const QColor hover = lower->backgroundHoverColor();
    lower->setHoverBackgroundColor(
        QColor::fromHsv(hover.hsvHue(), hover.hsvSaturation(), qMax(0, hover.value() - kDarkerBy)));
    addWidget(splitButton);
}

void AweasomeButtonBox::addSearchBox(AweasomeFastSearch* searchBox)
{
    addWidget(searchBox);
    applyHoverColors(searchBox->searchButton());
}

void AweasomeButtonBox::applyColors(AweasomePushButton* button) const
{
    if (m_disabledGlyph.isValid())
        button->setDisabledColor(m_disabledGlyph);
    if (m_glyph.isValid())
        button->setGlyphColor(m_glyph);
    if (m_text.isValid())
        button->setTextColor(m_text);
    if (m_disabledText.isValid())
        button->setDisabledTextColor(m_disabledText);
    applyHoverColors(button);
}

void AweasomeButtonBox::applyHoverColors(AweasomePushButton* button) const
{
    if (m_hover)
        button->setHoverColors(m_hover->glyph, m_hover->text, m_hover->background);
}
