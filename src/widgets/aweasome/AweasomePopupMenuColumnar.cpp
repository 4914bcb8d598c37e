#include "widgets/aweasome/AweasomePopupMenuColumnar.h"

#include "support/Waiting.h"
#include "widgets/Styling.h"

#include <QMouseEvent>

#include <numeric>

namespace {

constexpr int kMargin = 1; // also the width of the border
constexpr int kSeparatorHeight = 1;
constexpr int kEmptyWidth = 100;
constexpr int kScreenBottomGap = 20;
constexpr int kAnchorAllowance = 50; // the room is measured from the top of the anchor, the menu opens below it
constexpr double kGlyphColumnFactor = 1.2;
constexpr int kOpeningDelayMs = 100;

} // namespace

AweasomePopupMenuColumnar::AweasomePopupMenuColumnar(QWidget* parent) : AweasomePopupMenuAbstract(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    updateFrame();
}

QAction* AweasomePopupMenuColumnar::addAction(const QIcon&, const QString& text)
{
    return addAction(text);
}

AweasomeAction* AweasomePopupMenuColumnar::addAction(const QString& text)
{
    auto* action = new AweasomeAction(text, itemFont(), this);
    addAction(action);
    return action;
}

AweasomeAction* AweasomePopupMenuColumnar::addSeparator()
{
    auto* action = new AweasomeAction(QString(), QFont(), this);
    action->setSeparator(true);
    addAction(action);
    return action;
}

void AweasomePopupMenuColumnar::addAction(AweasomeAction* action)
{
    AweasomeMenuActionWidget* row = action->rowWidget();
    if (!row)
        return;
    appendEntry(action);
    row->setParent(this);
    row->show();
    styleRow(action);
    if (action->isSeparator())
        return;

    row->setEmitsMousePress(true);
    action->setEmitsTriggeredSignal(true);
    connect(action, &AweasomeAction::triggeredSignal, this, &AweasomePopupMenuColumnar::processActionTriggered,
            Qt::UniqueConnection);
}

void AweasomePopupMenuColumnar::clearActions()
{
    for (AweasomeAction* entry : entries()) {
        entry->hide();
        disconnect(entry, &AweasomeAction::triggeredSignal, this, &AweasomePopupMenuColumnar::processActionTriggered);
    }
    forgetEntries();
}

void AweasomePopupMenuColumnar::styleRow(AweasomeAction* action) const
{
    AweasomeMenuActionWidget* row = action->rowWidget();
    row->setHoverBackgroundColor(highlightColor());
    row->setGlyphColumnCollapsed(isGlyphColumnCollapsed());
    if (action->isSeparator()) {
        row->setFixedHeight(kSeparatorHeight);
        row->setBackgroundColor(highlightColor());
        return;
    }
    row->setHeight(itemHeight());
    row->setFont(itemFont());
    row->setScale(iconScale());
    row->setGlyphSizeFollowsScale(m_glyphSizeFollowsScale);
}

void AweasomePopupMenuColumnar::styleRows() const
{
    for (AweasomeAction* entry : entries())
        styleRow(entry);
}

void AweasomePopupMenuColumnar::updateFrame()
{
    // Not every desktop gives menus a shadow, and a white one without it would have no edge over a white page.
    const bool visible = borderColor().isValid() && borderColor().rgb() != QColor(Qt::white).rgb();
    replaceStyleRules(
        this, "frame",
        QStringLiteral(" QMenu { background-color: white; padding: %1px;border: %1px solid %2; border-radius: 0px;}")
            .arg(kMargin)
            .arg(rgbString(visible ? borderColor() : highlightColor())));
}

void AweasomePopupMenuColumnar::setHighlightColor(const QColor& color)
{
    AweasomePopupMenuAbstract::setHighlightColor(color);
    styleRows();
    updateFrame();
}

void AweasomePopupMenuColumnar::setBorderColor(const QColor& color)
{
    AweasomePopupMenuAbstract::setBorderColor(color);
    updateFrame();
}

void AweasomePopupMenuColumnar::setGlyphColumnCollapsed(bool on)
{
    AweasomePopupMenuAbstract::setGlyphColumnCollapsed(on);
    styleRows();
}

void AweasomePopupMenuColumnar::setItemHeight(int height)
{
    AweasomePopupMenuAbstract::setItemHeight(height);
    styleRows();
}

void AweasomePopupMenuColumnar::setItemFont(const QFont& font)
{
    AweasomePopupMenuAbstract::setItemFont(font);
    styleRows();
}

void AweasomePopupMenuColumnar::setIconScale(double scale)
{
    AweasomePopupMenuAbstract::setIconScale(scale);
    styleRows();
}

void AweasomePopupMenuColumnar::setGlyphSizeFollowsScale(bool on)
{
    m_glyphSizeFollowsScale = on;
    styleRows();
}

void AweasomePopupMenuColumnar::copyFrom(const AweasomePopupMenuColumnar* other)
{
    setItemFont(other->itemFont());
    setMaxColumnHeight(other->maxColumnHeight());
    setIconScale(other->iconScale());
    setItemHeight(other->itemHeight());
}

QPoint AweasomePopupMenuColumnar::layoutOrigin() const
{
    return m_anchorPoint.value_or(parentWidget() ? parentWidget()->mapToGlobal(QPoint()) : pos());
}

int AweasomePopupMenuColumnar::spaceToScreenBottom() const
{
    const QPoint origin = layoutOrigin();
    const QRect screen = screenAround(origin);
    return screen.y() + screen.height() - origin.y() - kScreenBottomGap;
}

int AweasomePopupMenuColumnar::columnWidth(const QList<AweasomeAction*>& column, int glyphWidth) const
{
    int textWidth = 0;
    for (const AweasomeAction* entry : column)
        textWidth = qMax(textWidth, entry->textWidth());
    return isGlyphColumnCollapsed() ? glyphWidth + textWidth + itemPadding()
                                    : int(textWidth + kGlyphColumnFactor * glyphWidth);
}

int AweasomePopupMenuColumnar::widthOf(const QVector<Column>& columns)
{
    return std::accumulate(columns.begin(), columns.end(), 0,
                           [](int sum, const Column& column) { return sum + column.width; });
}

// Separators do not count as rows.
QVector<AweasomePopupMenuColumnar::Column> AweasomePopupMenuColumnar::columnsOf(int rowsPerColumn) const
{
    const QList<AweasomeAction*> all = entries();
    if (all.isEmpty())
        return {Column{{}, kEmptyWidth}};

    QVector<Column> columns(1);
    int rows = 0;
    for (AweasomeAction* entry : all) {
        if (!entry->isSeparator() && ++rows > rowsPerColumn) {
            columns.append(Column());
            rows = 1;
        }
        columns.last().entries.append(entry);
    }
    for (Column& column : columns)
        column.width = columnWidth(column.entries, all.first()->glyphSize().width());
    return columns;
}

// As many rows as there is room for below the anchor; more if the menu would else be wider than the screen, and then
// it opens further up.
QVector<AweasomePopupMenuColumnar::Column> AweasomePopupMenuColumnar::columnsForScreen() const
{
    const QSize room = screenAround(layoutOrigin()).size().shrunkBy({kMargin, kMargin, kMargin, kMargin});
    int rows = qMax(1, (spaceToScreenBottom() - kAnchorAllowance) / itemHeight());
    QVector<Column> columns = columnsOf(rows);
    while (columns.size() > 1 && widthOf(columns) > room.width() && (rows + 1) * itemHeight() <= room.height())
        columns = columnsOf(++rows);

    if (m_stretchLastColumn)
        columns.last().width += qMax(0, minimumWidth() - widthOf(columns));
    return columns;
}

void AweasomePopupMenuColumnar::updateLayout()
{
    close();
    int x = kMargin;
    int bottom = kMargin;
    for (const Column& column : columnsForScreen()) {
        int y = kMargin;
        for (const AweasomeAction* entry : column.entries) {
            const int height = entry->isSeparator() ? kSeparatorHeight : itemHeight();
            entry->rowWidget()->setGeometry(x, y, column.width, height);
            y += height;
        }
        x += column.width;
        bottom = qMax(bottom, y);
    }
    resize(x + kMargin, bottom + kMargin);
    move(pos() + QPoint(m_xShift, 0));
}

void AweasomePopupMenuColumnar::popup(bool relayout)
{
    if (relayout) {
        updateLayout();
        const QPointer<QWidget> alive(this);
        waitMs(kOpeningDelayMs);
        if (!alive)
            return;
    }
    showBelowParent();
}

void AweasomePopupMenuColumnar::processActionTriggered(AweasomeAction* action)
{
    if (!action)
        return;
    close();
    if (isExclusive()) {
        for (AweasomeAction* entry : entries())
            entry->setChecked(false);
    }
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
}

void AweasomePopupMenuColumnar::mousePressEvent(QMouseEvent* event)
{
    // Some platforms hand the press that closes a menu to the widget below, and the anchor would open it again.
    const QWidget* anchor = anchorWidget();
    setAttribute(Qt::WA_NoMouseReplay, anchor && anchor->rect().contains(anchor->mapFromGlobal(event->globalPos())));
    AweasomePopupMenuAbstract::mousePressEvent(event);
    close();
}
