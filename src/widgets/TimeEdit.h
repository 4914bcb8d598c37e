#pragma once

#include <QTimeEdit>

// A time editor that takes part in mass edit.
class CTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(const bool* controlFlag, QWidget* parent = nullptr);

signals:
    void focusOut();

public slots:
    void slotDataSet();
    // To be called after filling the editor, so that the filling does not count as a change.
    void ready();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const bool* m_controlFlag;
};
