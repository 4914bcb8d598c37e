#include "widgets/aweasome/AweasomeAction.h"

#include "widgets/IconFont.h"

AweasomeAction::AweasomeAction(double scale, int glyph, const QString& text, QActionGroup* group, const QFont& font,
                               QObject* parent)
    : QWidgetAction(parent), m_row(new AweasomeMenuActionWidget(scale, glyph, text, font))
{
    setDefaultWidget(m_row);
    setActionGroup(group);
    connect(this, &QAction::triggered, this, &AweasomeAction::triggeredSlot);
    // Not trigger(): the menu, not the action, changes the check marks.
    connect(m_row, &AweasomeMenuActionWidget::signalMousePress, this, [this] { emit triggered(); });
    // A group unchecks its other actions without knowing of their rows.
    connect(this, &QAction::toggled, m_row, [this](bool on) {
        if (actionGroup())
            m_row->setChecked(on);
    });
}

AweasomeAction::AweasomeAction(double scale, int glyph, const QString& text, const QFont& font, QObject* parent)
    : AweasomeAction(scale, glyph, text, nullptr, font, parent)
{
}

AweasomeAction::AweasomeAction(int glyph, const QString& text, const QFont& font, QObject* parent)
    : AweasomeAction(1.0, glyph, text, font, parent)
{
}

AweasomeAction::AweasomeAction(const QString& text, const QFont& font, QObject* parent)
    : AweasomeAction(kNoGlyph, text, font, parent)
{
}

AweasomeAction::AweasomeAction(int glyph, const QString& text, QActionGroup* group, const QFont& font, QObject* parent)
    : AweasomeAction(1.0, glyph, text, group, font, parent)
{
}

AweasomeAction::AweasomeAction(const QString& text, QActionGroup* group, const QFont& font, QObject* parent)
    : AweasomeAction(kNoGlyph, text, group, font, parent)
{
}

void AweasomeAction::setFont(const QFont& font)
{
    if (m_row)
        m_row->setFont(font);
}

void AweasomeAction::setScale(double scale)
{
    if (m_row)
        m_row->setScale(scale);
}

void AweasomeAction::setMinimumHeight(int height)
{
    if (m_row)
        m_row->setMinimumHeight(height);
}

void AweasomeAction::move(int x, int y)
{
    if (m_row)
        m_row->move(x, y);
}

void AweasomeAction::hide()
{
    if (m_row)
        m_row->hide();
}

void AweasomeAction::setBackgroundColor(const QColor& color)
{
    if (m_row)
        m_row->setBackgroundColor(color);
}

void AweasomeAction::setHoverBackgroundColor(const QColor& color)
{
    if (m_row)
        m_row->setHoverBackgroundColor(color);
}

void AweasomeAction::setGlyphHidden(bool on)
{
    if (m_row)
        m_row->setGlyphHidden(on);
}

void AweasomeAction::setGlyphSizeFollowsScale(bool on)
{
    if (m_row)
        m_row->setGlyphSizeFollowsScale(on);
}

void AweasomeAction::setGlyphColumnCollapsed(bool on)
{
    if (m_row)
        m_row->setGlyphColumnCollapsed(on);
}

void AweasomeAction::setCheckable(bool on)
{
    QAction::setCheckable(on);
    if (m_row)
        m_row->setCheckable(on);
}

void AweasomeAction::setChecked(bool on, bool emitTriggered)
{
    if (!m_row)
        return;
    QAction::setChecked(on);
    m_row->setChecked(on);
    if (on && emitTriggered)
        emit triggered(false);
}

void AweasomeAction::triggeredSlot()
{
    if (m_emitsTriggeredSignal)
        emit triggeredSignal(this);
}

AweasomeActionComboBox::AweasomeActionComboBox(const QString& text, const QFont& font, QObject* parent)
    : AweasomeActionComboBox(text, QString(), font, parent)
{
}

AweasomeActionComboBox::AweasomeActionComboBox(const QString& text, const QString& suffix, const QFont& font,
                                               QObject* parent)
    : AweasomeAction(text, font, parent), m_suffix(suffix)
{
    connect(this, &QAction::triggered, this, &AweasomeActionComboBox::emitThislTriggered);
}

void AweasomeActionComboBox::emitThislTriggered()
{
    if (m_emitsOnTrigger)
        emit signalTriggered_(this);
}
