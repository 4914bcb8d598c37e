#include "widgets/aweasome/AweasomePopupMenuAbstract.h"

#include "widgets/Styling.h"

#include <QGuiApplication>
#include <QScreen>

AweasomePopupMenuAbstract::AweasomePopupMenuAbstract(QWidget* parent) : QMenu(parent) {}

void AweasomePopupMenuAbstract::clear()
{
    qDeleteAll(entries());
    forgetEntries();
    QMenu::clear();
}

AweasomeAction* AweasomePopupMenuAbstract::addAction(double scale, int glyph, const QString& text)
{
    auto* action = new AweasomeAction(scale, glyph, text, m_itemFont, this);
    addAction(action);
    return action;
}

QList<AweasomeAction*> AweasomePopupMenuAbstract::entries() const
{
    QList<AweasomeAction*> live;
    for (AweasomeAction* entry : m_entries) {
        if (entry && entry->rowWidget())
            live.append(entry);
    }
    return live;
}

void AweasomePopupMenuAbstract::appendEntry(AweasomeAction* action)
{
    forgetEntry(action);
    m_entries.append(action);
}

void AweasomePopupMenuAbstract::forgetEntry(const QAction* action)
{
    const auto isGone = [action](const AweasomeAction* entry) { return !entry || entry == action; };
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isGone), m_entries.end());
}

void AweasomePopupMenuAbstract::setHighlightColor(const QColor& color)
{
    m_highlightColor = color;
    for (AweasomeAction* entry : entries())
        entry->setHoverBackgroundColor(color);
}

void AweasomePopupMenuAbstract::setItemMetrics(int height, int padding)
{
    setItemHeight(height);
    m_itemPadding = padding;
}

void AweasomePopupMenuAbstract::addStyleSheet(const QString& rules)
{
    appendStyleSheet(this, rules);
}

QWidget* AweasomePopupMenuAbstract::anchorWidget() const
{
    QWidget* parent = parentWidget();
    return parent && m_anchorOnGrandparent && parent->parentWidget() ? parent->parentWidget() : parent;
}

QRect AweasomePopupMenuAbstract::screenAround(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

void AweasomePopupMenuAbstract::showBelowParent()
{
    QPoint corner = pos();
    QRect screen = screenAround(corner);
    if (const QWidget* anchor = anchorWidget()) {
        corner = anchor->mapToGlobal({m_centredUnderParent ? anchor->width() / 2 - width() / 2 : 0, anchor->height()});
        screen = screenAround(anchor->mapToGlobal(anchor->rect().center()));
    }
    move(qMax(screen.x(), qMin(corner.x(), screen.x() + screen.width() - width())),
         qMax(screen.y(), qMin(corner.y(), screen.y() + screen.height() - height())));
    QWidget::show();
}

void AweasomePopupMenuAbstract::mousePressEvent(QMouseEvent*)
{
    emit signalHide();
}
