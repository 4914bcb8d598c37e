#include "widgets/aweasome/AweasomePopupMenu.h"

#include "support/Text.h"

#include <QActionEvent>

namespace {

constexpr int kGlyphColumnPadding = 25;
constexpr int kWidthBesideText = 35;
constexpr int kGlyphColumnWidth = 30;

// Rows paint themselves: the item rules are for plain actions and submenus.
constexpr char kStyleSheet[] = R"(
QMenu { font-size: %1pt; color: #333333; icon-size: 45px; background-color: white; padding: 1px;
    border: 1px solid %4; border-radius: 0px; }
QMenu::item { padding-left: %2px; font-family: 'Myriad Pro'; height: %3px; icon-size: 45px; background-color: white; }
QMenu::item:selected { color: white; background-color: %4; }
QMenu::separator { background: gray; height: 1px; margin-left: -5px; margin-right: -5px; }
)";

} // namespace

AweasomePopupMenu::AweasomePopupMenu(QWidget* parent) : AweasomePopupMenuAbstract(parent)
{
    setLayoutDirection(Qt::LeftToRight);
    rebuildStyleSheet();
}

QAction* AweasomePopupMenu::addAction(const QIcon& icon, const QString& text)
{
    widenForText(text);
    return QMenu::addAction(icon, text);
}

AweasomeAction* AweasomePopupMenu::addAction(const QString& text)
{
    auto* action = new AweasomeActionComboBox(text, itemFont(), this);
    addToMenu(action);
    return action;
}

void AweasomePopupMenu::addAction(AweasomeAction* action)
{
    action->setScale(iconScale());
    action->setMinimumHeight(itemHeight());
    addToMenu(action);
    appendEntry(action);
}

void AweasomePopupMenu::addToMenu(AweasomeAction* action)
{
    QWidget::addAction(action);
    action->setHoverBackgroundColor(highlightColor());
    widenForText(action->text());
}

void AweasomePopupMenu::clearActions()
{
    QMenu::clear();
}

void AweasomePopupMenu::setHighlightColor(const QColor& color)
{
    AweasomePopupMenuAbstract::setHighlightColor(color);
    rebuildStyleSheet();
}

void AweasomePopupMenu::setItemStyle(bool collapsed)
{
    if (collapsed == isGlyphColumnCollapsed())
        return;
    setGlyphColumnCollapsed(collapsed);
    rebuildStyleSheet();
}

void AweasomePopupMenu::copyStyleFrom(const AweasomePopupMenuAbstract* other)
{
    setItemFont(other->itemFont());
    setItemHeight(other->itemHeight());
    setItemStyle(other->isGlyphColumnCollapsed());
    setIconScale(other->iconScale());
}

void AweasomePopupMenu::widenForText(const QString& text)
{
    const int needed = QFontMetrics(QFont("Myriad Pro", 10)).horizontalAdvance(text) + kWidthBesideText +
                       (isGlyphColumnCollapsed() ? 0 : kGlyphColumnWidth);
    setMinimumWidth(qMax(minimumWidth(), needed));
}

void AweasomePopupMenu::rebuildStyleSheet()
{
    setStyleSheet(QString(kStyleSheet)
                      .arg(itemFont().pointSize())
                      .arg(itemPadding() + (isGlyphColumnCollapsed() ? 0 : kGlyphColumnPadding))
                      .arg(itemHeight())
                      .arg(rgbString(highlightColor())));
}

void AweasomePopupMenu::mousePressEvent(QMouseEvent* event)
{
    QMenu::mousePressEvent(event);
    AweasomePopupMenuAbstract::mousePressEvent(event);
}

void AweasomePopupMenu::actionEvent(QActionEvent* event)
{
    QMenu::actionEvent(event);
    if (event->type() == QEvent::ActionRemoved)
        forgetEntry(event->action());
}
