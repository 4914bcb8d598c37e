#pragma once

#include <QListView>

// The card view: the rows of the item grid as tiles of one size.
class CListView : public QListView
{
    Q_OBJECT

public:
    explicit CListView(QWidget* parent = nullptr);

    // Lays the cards out anew, and keeps the current one in sight.
    void cardSizeChanged();

public slots:
    void selectAll() override;

signals:
    void signalSelectAllStart();
    void signalSelectAllEnd();

protected:
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
