#include "widgets/aweasome/AweasomeCheckBox.h"

AweasomeCheckBox::AweasomeCheckBox(QWidget* parent) : AweasomeCheckBox(QString(), parent) {}

AweasomeCheckBox::AweasomeCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    setProperty("AweasomeCheckBox_", true);
    setStyleSheet("AweasomeCheckBox[AweasomeCheckBox_=true]:hover { background: #ECECEC }");
}

// The base never sees the press, so the release that follows toggles nothing.
void AweasomeCheckBox::mousePressEvent(QMouseEvent*)
{
    setChecked(!isChecked());
    if (m_emitsClicked)
        emit clicked(isChecked());
}
