#pragma once

#include "widgets/EListWidget.h"

struct sDBPreview;

// The cards of the database manager. The list never scrolls: its owner makes it high enough.
class DatabaseCardList : public CEListWidget
{
    Q_OBJECT

public:
    static constexpr QSize kCell{272, 93}; // at the normal text scale
    static constexpr char kBackground[] = "#e1e1ea";
    static constexpr int kIndexRole = Qt::UserRole;

    DatabaseCardList(CAppSettings* settings, QWidget* parent);

    // One card per entry, at the text scale in force. Cards that are there are rewritten, so the current one stays.
    void showCards(const QList<sDBPreview>& previews);
    // The room that each card takes.
    [[nodiscard]] QSize cell() const;

signals:
    // The list itself changes nothing when one card is dropped on another.
    void cardDropped(int from, int to);

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    CAppSettings* m_settings;
};
