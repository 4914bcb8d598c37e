#include "database/DataFile.h"
#include "database/file/BinaryWriter.h"
#include "database/file/FileFormat.h"
#include "database/images/Storage.h"
#include "platform/AtomicFile.h"

#include <QDir>
#include <QFileInfo>

namespace {

void writeHeader(QDataStream& out, const CDataFile& data, int recordCount)
{
    const sDocument& doc = data.doc;
    out << FileFormat::kMagic << qint32(FileFormat::Current);
    out << doc.docName << doc.cfuid << doc.accessMode << doc.password << doc.docType << recordCount << doc.icon;
    out << doc.fieldCount() << doc.statSettings << doc.cardViewSettings << doc.cardTemplates << doc.dbSettings;
    out << doc.layoutStrings << doc.currentLayout << doc.imagesForPreview << doc.statVersion << doc.maxImageSize;
    out << data.hideEmptyFields;
}

void writeField(QDataStream& out, const sFieldDesc& field)
{
    out << field.type << field.caption << field.key << field.title << field.values;
    out << field.gridOrder << field.aux << field.page;
    for (const int word : field.position)
        out << word;
    for (const int word : field.size)
        out << word;
    out << field.gridWidth << field.inGrid << field.defaultEntryD << field.defaultEntryA << field.defaultEntryB;
    out << field.flags << field.style << field.properties << field.gridAlign;
}

void writeImageEntries(BinaryWriter& out, const ImageEntries& entries)
{
    out.writeList(entries, [&out](const sImageEntry& entry) {
        out.writeInt(entry.number);
        out.writeString(entry.name);
    });
}

void writeValue(BinaryWriter& out, const sFieldValue* value)
{
    if (const auto* textual = valueCast<sTextualValue>(value)) {
        out.writeString(textual->text);
    } else if (const auto* icon = valueCast<sIconValue>(value)) {
        out.writeInt(icon->value);
        out.write<qint64>(icon->stamp);
    } else if (const auto* integer = valueCast<sIntegerValue>(value)) {
        out.writeInt(integer->value);
    } else if (const auto* number = valueCast<sNumberValue>(value)) {
        out.write<double>(number->value);
    } else if (const auto* images = valueCast<sImageListValue>(value)) {
        writeImageEntries(out, images->entries);
    } else if (const auto* tags = valueCast<sTagsValue>(value)) {
        out.writeList(tags->tags, [&out](int tag) { out.writeInt(tag); });
    } else if (const auto* authors = valueCast<sAuthorsValue>(value)) {
        out.writeList(authors->names, [&out](const QString& name) { out.writeString(name); });
    } else if (const auto* formula = valueCast<sFormulaValue>(value)) {
        out.write<double>(formula->result);
        out.writeString(formula->storedText);
        out.writeString(formula->script);
        out.writeInt(formula->extraNumber);
        out.writeString(formula->extraText);
    } else if (const auto* location = valueCast<sLocationValue>(value)) {
        out.write<double>(location->latitude);
        out.write<double>(location->longitude);
    }
}

// What is written for a value that a record lacks: zeros and empty texts, not the defaults of a new value.
FieldValuePtr blankValue(int type)
{
    FieldValuePtr blank = createFieldValue(type, {});
    if (auto* integer = valueCast<sIntegerValue>(blank.get()))
        integer->value = 0;
    return blank;
}

void writeRecord(BinaryWriter& out, const QVector<sFieldDesc>& fields, const slinedata& record)
{
    out.writeDateTime(record.modifiedTime);
    out.write<quint64>(record.staticId);
    for (int i = 0; i < fields.size(); ++i) {
        if (const sFieldValue* value = record.findValue(i, fields[i].type, fields[i].key))
            writeValue(out, value);
        else
            writeValue(out, blankValue(fields[i].type).get());
    }
}

void writeRecords(BinaryWriter& out, const sDocument& doc, int count)
{
    out.writeInt(count);
    out.writeInt(count > 0 ? doc.records.front()->valueCount() : 0);
    writeRecord(out, doc.docHeader, *doc.templateRecord);
    for (int i = 0; i < count; ++i)
        writeRecord(out, doc.docHeader, *doc.records[i]);
}

void writePerson(BinaryWriter& out, const sPerson& person)
{
    out.stream() << person.firstName << person.lastName << person.pseudonym << person.links << person.bio
                 << person.additionalInfo << person.born << person.died << person.gender << person.note << person.extra
                 << person.country;
    writeImageEntries(out, person.photos.entries);
}

void writeCondition(QDataStream& out, const sFormulaElement& condition, int subConditionCount)
{
    out << condition.logic << condition.op << condition.field << qint32(!condition.caseSensitive) << condition.text
        << subConditionCount;
}

void writeFilter(QDataStream& out, const sFilter& filter)
{
    out << filter.name << filter.conditions.size();
    for (const sFormulaElement& condition : filter.conditions) {
        writeCondition(out, condition, condition.subConditions.size());
        for (const sFormulaElement& subCondition : condition.subConditions)
            writeCondition(out, subCondition, 0);
    }
}

void writeEndBlock(QDataStream& out, const sDocument& doc)
{
    const sCurSettings& shown = doc.curSettings;
    out << doc.viewZoom << doc.curTempl << shown.numberFormat << shown.currencyPosition << shown.currencySymbol
        << shown.dateFormat << doc.gridSort << doc.categoryFieldIndex;
}

void writeDocument(QDataStream& stream, const CDataFile& data, int recordCount)
{
    const sDocument& doc = data.doc;
    BinaryWriter out(stream);
    writeHeader(out.stream(), data, recordCount);
    for (const sFieldDesc& field : doc.docHeader)
        writeField(out.stream(), field);
    out.writeList(doc.forms, [&out](const sForm& form) { out.stream() << form.name << form.icon; });
    writeRecords(out, doc, recordCount);
    if (doc.isBooksCollection())
        out.writeList(doc.persons, [&out](const sPerson& person) { writePerson(out, person); });
    out.writeList(doc.filters, [&out](const sFilter& filter) { writeFilter(out.stream(), filter); });
    writeEndBlock(out.stream(), doc);
}

} // namespace

void CDataFile::save(QDataStream& out, const QString& folder, const QString& file, bool asTemplate,
                     bool skipThumbnailSweep)
{
    attachFolders(folder, file);
    if (m_pStorage && !folder.isEmpty())
        QDir().mkpath(m_pStorage->imageFolder());

    for (sFieldDesc& field : doc.docHeader) {
        field.properties.insert(FileFormat::kSubVersionKey, FileFormat::kSubVersion);
        field.properties.insert(FileFormat::kPreviewQualityKey, QString::number(doc.previewQuality));
        field.properties.insert(FileFormat::kTitleFieldKey, QString::number(doc.titleFieldIndex));
    }
    writeDocument(out, *this, asTemplate ? 0 : doc.recordCount());

    if (!skipThumbnailSweep)
        sweepThumbnailCache();
}

bool CDataFile::saveFile(const QString& path, FileFailure* failure)
{
    const QFileInfo info(path);
    // Without an icon the file could never be read again.
    return !doc.icon.isNull() && writeFileAtomically(
                                     path,
                                     [&](QIODevice& device) {
                                         QDataStream out(&device);
                                         save(out, info.absolutePath() + '/', info.fileName());
                                         return out.status() == QDataStream::Ok;
                                     },
                                     FileAccess::Default, failure);
}
