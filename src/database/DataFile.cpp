#include "database/DataFile.h"

#include "database/PersonFinder.h"
#include "database/images/Storage.h"
#include "settings/AppSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr QSize kSmallIconSize(16, 16);

struct FieldTypeName {
    int type;
    const char* name;
};

constexpr FieldTypeName kFieldTypeNames[] = {
    {FIELD_NUMBER, "Number"},     {FIELD_INTEGER, "Integer"},
    {FIELD_DATE, "Date"},         {FIELD_STRING, "String"},
    {FIELD_TEXT, "Text"},         {FIELD_IMAGE_LIST, "Image List"},
    {FIELD_CATEGORY, "Category"}, {FIELD_FIXED_CATEGORY, "Fixed Category"},
    {FIELD_TAGS, "Tags"},         {FIELD_RATING, "Rating"},
    {FIELD_ICON, "Icon"},         {FIELD_AUTHORS, "Authors"},
    {FIELD_FORMULA, "Formula"},   {FIELD_LOCATION, "Location"},
    {FIELD_TIME, "Time"},
};

template <typename List, typename Predicate>
int indexWhere(const List& list, Predicate predicate)
{
    const auto found = std::find_if(list.begin(), list.end(), predicate);
    return found == list.end() ? -1 : int(found - list.begin());
}

} // namespace

CDataFile::CDataFile(CStorage* storage, CAppSettings* appSettings, bool templateHolder) : templateOnly(templateHolder)
{
    if (templateOnly)
        return;
    m_pStorage = storage;
    settings = appSettings;
    doc.templateRecord = std::make_unique<slinedata>();
    if (settings)
        viewState.docFolder = settings->getDocsFolder();
    if (m_pStorage && !m_pStorage->dataFile())
        m_pStorage->setDataFile(this);
    clear();
}

CDataFile::~CDataFile()
{
    if (m_pStorage && m_pStorage->dataFile() == this)
        m_pStorage->setDataFile(nullptr);
}

void CDataFile::clear()
{
    sDocument empty;
    empty.docName = doc.docName;
    empty.cfuid = doc.cfuid;
    empty.docType = doc.docType;
    empty.icon = doc.icon;
    empty.statVersion = doc.statVersion;
    empty.fileName = doc.fileName;
    empty.curSettings.dateFormat = doc.curSettings.dateFormat;
    empty.editFromGrid = doc.editFromGrid;
    empty.previewQuality = doc.previewQuality;
    empty.titleFieldIndex = doc.titleFieldIndex;
    empty.maxImageSize = doc.maxImageSize;
    empty.templateRecord = std::move(doc.templateRecord);
    if (empty.templateRecord)
        empty.templateRecord->clearSlots();
    doc = std::move(empty);

    viewState.modified = false;
    viewState.activeFilter = viewState.previousFilter = sViewState::NoFilter;
    cFileName.clear();
    cFilePath.clear();
    m_indexById.clear();
    if (m_pStorage)
        m_pStorage->resetImageCounter();
}

bool CDataFile::isNoDocument() const
{
    return cFilePath.isEmpty() || cFileName.isEmpty() || !doc.templateRecord || doc.templateRecord->values.empty();
}

void CDataFile::attachFolders(const QString& folder, const QString& file)
{
    viewState.docFolder = folder;
    doc.fileName = QFileInfo(file).baseName();
    if (!m_pStorage || !settings)
        return;

    // The identifier comes from the file and must not lead out of the cache, whose folders get pruned.
    QString identifier = doc.cfuid;
    identifier.replace('/', '_').replace('\\', '_').replace(QChar::Null, '_');
    m_pStorage->setImageFolder(folder + doc.fileName + '/');
    m_pStorage->setThumbFolder(settings->getSettingsFolder() + "/BravikKZ/" + identifier + doc.fileName + ".cch/");
    QDir().mkpath(m_pStorage->thumbFolder());
}

void CDataFile::rebuildIconFieldList()
{
    viewState.gridColumns.clear();
    viewState.smallIcon = QImage();
    if (isNoDocument())
        return;

    if (!doc.icon.isNull())
        viewState.smallIcon = doc.icon.scaled(kSmallIconSize);
    for (int i = 0; i < doc.fieldCount(); ++i) {
        const sFieldDesc& field = doc.docHeader.at(i);
        if (field.inGrid == 1 || field.type == FIELD_ICON) {
            viewState.gridColumns.append({field.caption, field.key, field.title, field.values, i, field.gridWidth,
                                          field.type, field.inGrid, field.gridOrder});
        }
    }
}

QString CDataFile::findOrAddPerson(const QString& name)
{
    return PersonFinder(doc.persons).findOrAdd(name);
}

int CDataFile::indexOfKeyIn(const QVector<sFieldDesc>& fields, const QString& key)
{
    return indexWhere(fields, [&key](const sFieldDesc& field) { return field.key == key; });
}

int CDataFile::fieldIndexByType(int type) const
{
    return indexWhere(doc.docHeader, [type](const sFieldDesc& field) { return field.type == type; });
}

int CDataFile::recordIndexById(int id) const
{
    const int hint = m_indexById.value(id, -1);
    if (const slinedata* record = doc.recordAt(hint); record && record->id == id)
        return hint;

    const int index = indexWhere(doc.records, [id](const auto& record) { return record->id == id; });
    if (index >= 0) {
        m_indexById.clear();
        m_indexById.reserve(doc.recordCount());
        for (int i = doc.recordCount() - 1; i >= 0; --i)
            m_indexById.insert(doc.records[i]->id, i);
    }
    return index;
}

QString CDataFile::fieldTypeName(int type)
{
    for (const FieldTypeName& row : kFieldTypeNames) {
        if (row.type == type)
            return QLatin1String(row.name);
    }
    return QStringLiteral("-");
}
