#pragma once

#include "widgets/Glide.h"

#include <QScrollArea>

class CAppSettings;
class CREPage;

// A titled tile that stands for one page.
class CILItem : public QWidget
{
    Q_OBJECT

public:
    CILItem(const QImage& image, QWidget* parent);

    QString title;
    QString subtitle;
    CREPage* page = nullptr;
    bool selected = false;

    // The tile glides there.
    void setTargetPos(const QPoint& target) { m_glide.glideTo(target); }
    // It is there at once.
    void place(const QPoint& target) { m_glide.place(target); }

signals:
    void startDD(CILItem* item, QPoint globalPos);
    // The mouse has moved or released a button.
    void pointerChanged(QPoint globalPos, Qt::MouseButtons buttons);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QImage image;
    Glide m_glide{this};
};

// The scrolled column of tiles.
class CILContainer : public QScrollArea
{
    Q_OBJECT

public:
    CILContainer(CAppSettings* settings, QWidget* parent);

    QWidget* const contentWidget;
    QList<CILItem*> items; // from top to bottom; null is the gap that a dragged tile would fill

    // Adds a child of `contentWidget`, which is in its place at once.
    void insertItem(int row, CILItem* item);
    // Opens the gap under the point, or closes it when the point is elsewhere.
    void showDropGap(const QPoint& globalPos);
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// A list of tiles that are picked with a click, and dragged to another place or out of the list.
class CIconList : public QWidget
{
    Q_OBJECT

public:
    // A dragged tile floats over `dragCanvas`.
    CIconList(CAppSettings* settings, QWidget* dragCanvas, QWidget* parent);

    CILItem* addItem(const QString& title, CREPage* page);
    void clear();
    // From top to bottom, without one that is being dragged.
    [[nodiscard]] QList<CILItem*> items() const;

    // Selects the tile of this page alone, or none when the list does not have it.
    void selectItemByPage(const CREPage* page);
    [[nodiscard]] CILItem* selectedItem() const;

signals:
    // A click. The tile is selected, and the others are left to the owner.
    void itemSelected(CILItem* item);
    // A tile was released outside the list, and is back in its place.
    void itemDropped(CILItem* item, QPoint globalPos);
    // The end of every drag.
    void signalItemDrop();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnStartDD(CILItem* item, const QPoint& globalPos);
    void dragStep(const QPoint& globalPos, Qt::MouseButtons buttons);
    void startDrag();
    void moveGhost(const QPoint& globalPos);
    void drop(const QPoint& globalPos);

    CAppSettings* const settings;
    QWidget* const dragCanvas;
    CILContainer* const container;

    CILItem* currentItem = nullptr; // from the press to the release
    CILItem* ghostItem = nullptr;   // its floating copy, once it is dragged
    QPoint pressPos;
    int sourceIndex = 0;
};
