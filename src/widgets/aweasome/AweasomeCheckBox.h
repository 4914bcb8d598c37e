#pragma once

#include <QCheckBox>

// A check box that toggles, and emits clicked(bool), as the mouse button goes down.
class AweasomeCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit AweasomeCheckBox(QWidget* parent = nullptr);
    explicit AweasomeCheckBox(const QString& text, QWidget* parent = nullptr);

    [[nodiscard]] bool emitsClicked() const { return m_emitsClicked; }
    void setEmitsClicked(bool enabled) { m_emitsClicked = enabled; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_emitsClicked = true;
};
