#pragma once

#include <QLineEdit>

// The line edit of the field editors. It keeps the mass-edit mark of its owner: itself, or the editor it is part of.
class CLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CLineEdit(const bool* controlFlag, QWidget* parent = nullptr, QWidget* owner = nullptr);

signals:
    // The owner has just been marked or unmarked.
    void signalMouseClickEv();
    // A click is over. A list that opened at the press would be closed again by the release.
    void signalPopup();
    void focusOut();

public slots:
    void slotEditText();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const bool* m_controlFlag;
    QWidget* m_owner;
};
