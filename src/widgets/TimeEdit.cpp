#include "widgets/TimeEdit.h"

#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"

#include <QMouseEvent>

CTimeEdit::CTimeEdit(const bool* controlFlag, QWidget* parent) : QTimeEdit(parent), m_controlFlag(controlFlag)
{
    setLineEdit(new CLineEdit(controlFlag, this, this));
    connect(this, &QDateTimeEdit::dateTimeChanged, this, &CTimeEdit::slotDataSet);
}

void CTimeEdit::slotDataSet()
{
    if (!MassEdit::isControlHeld(m_controlFlag))
        MassEdit::markEdited(this);
}

void CTimeEdit::ready()
{
    MassEdit::markUnchanged(this);
}

void CTimeEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QTimeEdit::focusOutEvent(event);
}

void CTimeEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && MassEdit::isControlHeld(m_controlFlag))
        MassEdit::markUnchanged(this);
    QTimeEdit::mousePressEvent(event);
}
