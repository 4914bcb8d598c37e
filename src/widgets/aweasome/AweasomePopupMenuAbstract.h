#pragma once

#include "widgets/aweasome/AweasomeAction.h"

#include <QMenu>

// What the kit's menus share: the entries, their metrics, and opening under a widget. An entry that is deleted leaves
// the menu. The setters of this class only store; they reach the entries that are added later.
class AweasomePopupMenuAbstract : public QMenu
{
    Q_OBJECT

public:
    explicit AweasomePopupMenuAbstract(QWidget* parent = nullptr);

    // Deletes all entries, whoever made them.
    virtual void clear();
    // Takes the entries out, so that their owners can add them again.
    virtual void clearActions() = 0;
    virtual QAction* addAction(const QIcon& icon, const QString& text) = 0;
    virtual AweasomeAction* addAction(const QString& text) = 0;
    virtual void addAction(AweasomeAction* action) = 0;
    AweasomeAction* addAction(int glyph, const QString& text) { return addAction(1.0, glyph, text); }
    AweasomeAction* addAction(double scale, int glyph, const QString& text);

    // In the order of adding.
    QList<AweasomeAction*> entries() const;

    // The background of the entry under the mouse.
    QColor highlightColor() const { return m_highlightColor; }
    virtual void setHighlightColor(const QColor& color);
    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }

    int itemHeight() const { return m_itemHeight; }
    void setItemHeight(int height) { m_itemHeight = qMax(1, height); }
    int itemPadding() const { return m_itemPadding; }
    void setItemMetrics(int height, int padding);
    QFont itemFont() const { return m_itemFont; }
    void setItemFont(const QFont& font) { m_itemFont = font; }
    double iconScale() const { return m_iconScale; }
    void setIconScale(double scale) { m_iconScale = scale; }
    bool isGlyphColumnCollapsed() const { return m_glyphColumnCollapsed; }
    void setGlyphColumnCollapsed(bool on) { m_glyphColumnCollapsed = on; }

    // Choosing an entry of an exclusive menu takes the check mark from all others.
    bool isExclusive() const { return m_exclusive; }
    void setExclusive(bool on) { m_exclusive = on; }
    QString menuName() const { return objectName(); }
    void setMenuName(const QString& name) { setObjectName(name); }
    void addStyleSheet(const QString& rules);

    void setCentredUnderParent(bool on) { m_centredUnderParent = on; }
    void setAnchorOnGrandparent(bool on) { m_anchorOnGrandparent = on; }
    QSize screenSize() const { return screenAround(pos()).size(); }
    // Without a parent the menu opens where it is. Either way it is kept on the screen.
    void showBelowParent();

signals:
    // At a mouse press that the menu itself receives.
    void signalHide();

protected:
    void mousePressEvent(QMouseEvent* event) override;

    void appendEntry(AweasomeAction* action);
    void forgetEntry(const QAction* action);
    void forgetEntries() { m_entries.clear(); }
    QWidget* anchorWidget() const;
    // The geometry of the screen that holds a global point, or else of the primary screen.
    static QRect screenAround(const QPoint& point);

private:
    QList<QPointer<AweasomeAction>> m_entries;
    QColor m_highlightColor{"gray"};
    QColor m_borderColor;
    QFont m_itemFont{"Tahoma", 10};
    int m_itemHeight = 40;
    int m_itemPadding = 15;
    double m_iconScale = 1.0;
    bool m_glyphColumnCollapsed = false;
    bool m_exclusive = true;
    bool m_centredUnderParent = true;
    bool m_anchorOnGrandparent = false;
};
