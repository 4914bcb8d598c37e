#pragma once

#include <QLineEdit>

// On gaining the focus, takes over a clipboard text that has about the length of an authorisation code.
class PasteLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PasteLineEdit(QWidget* parent = nullptr);

    [[nodiscard]] bool autoPasteEnabled() const { return m_autoPaste; }
    void setAutoPasteEnabled(bool enabled) { m_autoPaste = enabled; }

signals:
    void textPastedAutoSignal();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    bool m_autoPaste = true;
};

void clearClipboard();
