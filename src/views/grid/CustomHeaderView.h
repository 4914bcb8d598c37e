#pragma once

#include <QHeaderView>

// A header that announces mouse presses, and stays quick however many rows are selected.
class CCustomHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CCustomHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);

    void setSelectionModel(QItemSelectionModel* selectionModel) override;

signals:
    void mousePressEventSignal(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QItemSelectionModel* m_noSelection = nullptr;
};
