#pragma once

#include "widgets/aweasome/AweasomeComboBox.h"

class CLineEdit;

// The editor of Category and Fixed Category fields. Its edit field is read-only at first.
class CComboBox : public AweasomeComboBox
{
    Q_OBJECT

public:
    // The owner carries the mass-edit mark; null stands for the combo box itself.
    CComboBox(bool flag, const QString& styleId, CAppSettings* settings, const bool* controlFlag, QWidget* parent,
              QWidget* owner = nullptr);

    void setTextEditable(bool editable);
    // Shows the text, with the entry that equals it current, or none. currentText() reads it back.
    void setValue(const QString& text);

signals:
    void focusOut();

public slots:
    void slotOopen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const bool* m_controlFlag;
    QWidget* m_owner;
    CLineEdit* m_edit;
};
