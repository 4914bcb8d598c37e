#include "editing/entry/FieldEditor.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/FieldStyle.h"

#include <QWidget>

FieldEditor::FieldEditor(const Context& context, int fieldIndex, QWidget* widget, StyleKind kind)
    : index(fieldIndex),
      type(context.data->doc.fieldType(fieldIndex)),
      key(context.data->doc.fieldKey(fieldIndex)),
      context(context),
      m_widget(widget)
{
    if (type != FIELD_RATING && type != FIELD_TIME)
        widget->setProperty("redesign06062017", true);
    context.settings->appstyle->applyWidgetStyle(widget, kind);
    applyTitleEditFonts(nullptr, widget, field().properties, context.scale);
}

void FieldEditor::load(slinedata& record, bool isNew)
{
    show(isNew ? *context.data->doc.templateRecord : record, record);
    m_storedContent = content();
    m_pending = isNew;
}

void FieldEditor::store(slinedata& record)
{
    const QStringList shown = content();
    if (record.isFieldNull(index) || (!m_pending && shown == m_storedContent) || !refusal().isEmpty())
        return;
    write(record);
    m_storedContent = shown;
    m_pending = false;
}

void FieldEditor::unload()
{
    // As large as the value: a text for each of a million tags.
    m_storedContent = QStringList();
    m_pending = false;
    empty();
}

const sFieldDesc& FieldEditor::field() const
{
    return context.data->doc.docHeader.at(index);
}

Qt::Alignment FieldEditor::alignment() const
{
    return alignmentFromSettings(field().properties, false) | Qt::AlignVCenter;
}
