#pragma once

#include "widgets/aweasome/AweasomePopupMenuAbstract.h"

#include <QVector>

#include <optional>

// A kit menu whose entries flow into as many columns as it takes to end above the bottom of the screen. It places the
// rows itself: QMenu::actions() stays empty, and an entry is triggered by the press. Its setters reach all entries.
class AweasomePopupMenuColumnar : public AweasomePopupMenuAbstract
{
    Q_OBJECT

public:
    explicit AweasomePopupMenuColumnar(QWidget* parent = nullptr);

    using AweasomePopupMenuAbstract::addAction;
    // The icon is not shown.
    QAction* addAction(const QIcon& icon, const QString& text) override;
    AweasomeAction* addAction(const QString& text) override;
    void addAction(AweasomeAction* action) override;
    AweasomeAction* addSeparator();
    // Separators included.
    int actionCount() const { return entries().size(); }
    // Deletes nothing.
    void clearActions() override;

    void setHighlightColor(const QColor& color) override;
    void setBorderColor(const QColor& color);
    void setGlyphColumnCollapsed(bool on);
    void setItemHeight(int height);
    void setItemFont(const QFont& font);
    void setIconScale(double scale);
    void setGlyphSizeFollowsScale(bool on);
    // Takes the item font, the maximum column height, the icon scale and the item height.
    void copyFrom(const AweasomePopupMenuColumnar* other);

    // Kept in whole items. The layout goes by the room on the screen, not by this.
    int maxColumnHeight() const { return m_maxColumnHeight; }
    void setMaxColumnHeight(int height) { m_maxColumnHeight = height - height % itemHeight(); }
    // The global point from which the room is measured, in place of the parent's corner. Set it before the layout.
    QPoint anchorPoint() const { return m_anchorPoint.value_or(QPoint()); }
    void setAnchorPoint(const QPoint& point) { m_anchorPoint = point; }
    // How far each layout moves a menu without parent.
    int xShift() const { return m_xShift; }
    void setXShift(int shift) { m_xShift = shift; }
    // Whether the last column fills up the menu's minimum width.
    bool stretchesLastColumn() const { return m_stretchLastColumn; }
    void setStretchLastColumn(bool on) { m_stretchLastColumn = on; }

    int spaceToScreenBottom() const;
    // Closes the menu, places the rows and sizes the menu for them.
    void updateLayout();
    void popup(bool relayout);

public slots:
    void show() { popup(true); }
    void processActionTriggered(AweasomeAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    struct Column {
        QList<AweasomeAction*> entries;
        int width = 0;
    };

    QPoint layoutOrigin() const;
    QVector<Column> columnsOf(int rowsPerColumn) const;
    QVector<Column> columnsForScreen() const;
    int columnWidth(const QList<AweasomeAction*>& column, int glyphWidth) const;
    static int widthOf(const QVector<Column>& columns);
    void styleRow(AweasomeAction* action) const;
    void styleRows() const;
    void updateFrame();

    std::optional<QPoint> m_anchorPoint;
    int m_maxColumnHeight = 400;
    int m_xShift = 0;
    bool m_glyphSizeFollowsScale = false;
    bool m_stretchLastColumn = false;
};
