#include "widgets/LineEdit.h"

#include "widgets/MassEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>

CLineEdit::CLineEdit(const bool* controlFlag, QWidget* parent, QWidget* owner)
    : QLineEdit(parent), m_controlFlag(controlFlag), m_owner(owner ? owner : this)
{
    connect(this, &QLineEdit::textEdited, this, &CLineEdit::slotEditText);
}

void CLineEdit::slotEditText()
{
    if (MassEdit::markEdited(m_owner))
        emit signalMouseClickEv();
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MassEdit::isControlHeld(m_controlFlag) && MassEdit::markUnchanged(m_owner))
        emit signalMouseClickEv();
    QLineEdit::mousePressEvent(event);
}

void CLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit signalPopup();
}

void CLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Erasing in an empty field edits no text, yet it is the way to empty that field in all the items.
    const bool erases = event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace;
    if (erases && !isReadOnly() && !MassEdit::isControlHeld(m_controlFlag))
        slotEditText();
    QLineEdit::keyPressEvent(event);
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}
