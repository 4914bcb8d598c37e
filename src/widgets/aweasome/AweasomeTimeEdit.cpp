#include "widgets/aweasome/AweasomeTimeEdit.h"

#include "widgets/Styling.h"

#include <QStyleOption>

AweasomeTimeEdit::AweasomeTimeEdit(const QString& styleId, const bool* controlFlag, CAppSettings* settings,
                                   QWidget* parent)
    : CTimeEdit(controlFlag, parent),
      AweasomeComboBoxAbstract(styleId, settings, kDownGlyph, QColor(kAccentColor), nullptr)
{
    setMouseTracking(true);
    setProperty("AweasomeTimeEdit_", true);
    const QString selector = styleId + " QTimeEdit[AweasomeTimeEdit_=true]";
    m_baseStyle = selector + " { background: white; border: none; border-radius: 0px; border-bottom: 1px solid " +
                  tint("6086C5") + "; } ";
    // The white above outweighs the scheme's grey for a field that a mass edit leaves alone.
    m_baseStyle += selector + "[isMassEdit=\"true\"] { background: " + tint("C0C0C0") + "; } ";
}

void AweasomeTimeEdit::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

void AweasomeTimeEdit::paintEvent(QPaintEvent*)
{
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    paintSpinEditor(this, option, m_upGlyph);
}

void AweasomeTimeEdit::enterEvent(QEvent* event)
{
    CTimeEdit::enterEvent(event);
    setHovered(true);
}

void AweasomeTimeEdit::leaveEvent(QEvent* event)
{
    CTimeEdit::leaveEvent(event);
    setHovered(false);
}
