#include "designer/cards/CardTemplates.h"

#include "database/DataFile.h"

QList<CardTemplateEntry> getThimbSet(const CDataFile* data)
{
    QList<CardTemplateEntry> entries;
    const QList<QByteArray>& templates = data->doc.cardTemplates;
    for (int index = 0; index < templates.size(); ++index) {
        CardTemplateEntry entry;
        entry.index = index;
        if (QDataStream in(templates[index]); readLayoutHeader(in, entry, data->settings))
            entries.append(entry);
    }
    return entries;
}
