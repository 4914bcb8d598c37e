#include "editing/fields/ComboBox.h"

#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"

#include <QCompleter>
#include <QMouseEvent>

CComboBox::CComboBox(bool flag, const QString& styleId, CAppSettings* settings, const bool* controlFlag,
                     QWidget* parent, QWidget* owner)
    : AweasomeComboBox(flag, styleId, settings, parent),
      m_controlFlag(controlFlag),
      m_owner(owner ? owner : this),
      m_edit(new CLineEdit(controlFlag, this, m_owner))
{
    m_edit->setReadOnly(true);
    // Ahead of Qt, which would report a typed entry as chosen now, and so bring back a mark that was taken off.
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        if (const int entry = findText(currentText()); entry >= 0)
            setCurrentIndex(entry);
    });
    setLineEdit(m_edit);
    setInsertPolicy(NoInsert);
    // Otherwise Qt replaces the text, as the focus leaves, by an entry that differs from it in letter case.
    completer()->setCaseSensitivity(Qt::CaseSensitive);
    MassEdit::followOwner(m_edit, m_owner);

    connect(this, qOverload<int>(&QComboBox::highlighted), m_edit, &CLineEdit::slotEditText);
    // The arrow keys and the wheel choose an entry without opening the list.
    connect(this, qOverload<int>(&QComboBox::activated), m_edit, &CLineEdit::slotEditText);
    connect(m_edit, &CLineEdit::signalPopup, this, &CComboBox::slotOopen);
}

void CComboBox::setTextEditable(bool editable)
{
    m_edit->setReadOnly(!editable);
}

void CComboBox::setValue(const QString& text)
{
    setCurrentIndex(findText(text));
    setEditText(text);
    m_edit->setCursorPosition(0);
}

void CComboBox::slotOopen()
{
    if (m_edit->isReadOnly() && !(m_controlFlag && MassEdit::isActive(this)))
        showPopup();
}

void CComboBox::mousePressEvent(QMouseEvent* event)
{
    // The list stays closed then: opening it highlights an entry, which would mark the field again.
    if (event->button() == Qt::LeftButton && MassEdit::isControlHeld(m_controlFlag) && MassEdit::markUnchanged(m_owner))
        return;
    AweasomeComboBox::mousePressEvent(event);
}

void CComboBox::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    AweasomeComboBox::focusOutEvent(event);
}
