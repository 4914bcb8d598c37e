#pragma once

#include "widgets/aweasome/AweasomePopupMenuAbstract.h"

// A kit menu of one column. It is a real QMenu, with separators, submenus and exec().
class AweasomePopupMenu : public AweasomePopupMenuAbstract
{
    Q_OBJECT

public:
    explicit AweasomePopupMenu(QWidget* parent = nullptr);

    using AweasomePopupMenuAbstract::addAction;
    // The results of these two are not listed in entries().
    QAction* addAction(const QIcon& icon, const QString& text) override;
    AweasomeAction* addAction(const QString& text) override;
    void addAction(AweasomeAction* action) override;
    // Like QMenu::clear(), it deletes the actions whose parent is the menu.
    void clearActions() override;

    void setHighlightColor(const QColor& color) override;
    // Collapses the glyph column, or opens it.
    void setItemStyle(bool collapsed);
    void copyStyleFrom(const AweasomePopupMenuAbstract* other);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void actionEvent(QActionEvent* event) override;

private:
    void addToMenu(AweasomeAction* action);
    void widenForText(const QString& text);
    void rebuildStyleSheet();
};
