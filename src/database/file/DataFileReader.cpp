#include "database/DataFile.h"
#include "database/file/BinaryReader.h"
#include "database/file/FileFormat.h"
#include "database/file/OldPreviewPlaces.h"
#include "database/images/Storage.h"
#include "dialogs/ProgressDialog.h"
#include "platform/AtomicFile.h"
#include "support/Files.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

using namespace FileFormat;

constexpr int kMinPreviewOption = 1; // of imagesForPreview and previewQuality
constexpr int kMaxPreviewOption = 3;
constexpr int kFallbackGridWidth = 32;
constexpr int kFirstRecordPercent = 10;
constexpr int kLastRecordPercent = 70; // the rest of the bar is for the thumbnails

// Maximum picture sizes were once those of cameras; they are squares now.
struct OldImageSize {
    int width;
    int side;
};
constexpr OldImageSize kOldImageSizes[] = {{320, 320},   {640, 640},   {800, 800},   {1024, 1024}, {1280, 1280},
                                           {1600, 1600}, {2048, 2048}, {2816, 3072}, {4000, 4096}};

struct Signature {
    int version = 0;
    bool hasOldMagic = false;
};

Signature readSignature(BinaryReader& in)
{
    Signature signature;
    in.readInt(); // the length of the magic
    signature.hasOldMagic = !in.skipIfNext(kMagic);
    if (signature.hasOldMagic && !in.skipIfNext(kOldBooksMagic) && !in.skipIfNext(kOldStampsMagic))
        in.fail();
    signature.version = in.readInt();
    return signature;
}

sDBFileInfo readHead(BinaryReader& in)
{
    sDBFileInfo head;
    head.docName = in.readString();
    head.cfuid = in.readString();
    head.accessMode = in.readInt();
    head.password = in.readString();
    head.docType = in.readInt();
    head.itemCount = in.readInt();
    head.icon = in.readImage();
    return head;
}

} // namespace

// Fills a CDataFile with all that follows the signature of a file.
class DataFileReader
{
public:
    DataFileReader(BinaryReader& in, Signature signature, CDataFile& data, CProgressDialog* progress)
        : m_in(in), m_signature(signature), m_data(data), m_doc(data.doc), m_progress(progress)
    {
    }

    bool read()
    {
        const int fieldCount = readHeader();
        if (m_data.templateOnly || !m_in.ok())
            return m_in.ok();
        readPictureOptions();
        for (int i = 0; i < fieldCount && m_in.ok(); ++i) {
            m_doc.docHeader.append(readField());
            takeDatabaseProperties(m_doc.docHeader.last().properties);
        }
        m_doc.forms = m_in.readList<QVector<sForm>>([this] { return sForm{m_in.readString(), m_in.readIcon()}; });
        readRecords();
        if (m_doc.isBooksCollection())
            m_doc.persons = m_in.readList<QVector<sPerson>>([this] { return readPerson(); });
        if (has(SavedFilters))
            m_doc.filters = m_in.readList<QVector<sFilter>>([this] { return readFilter(); });
        readEndBlock();
        restoreOldPreviewPlaces(m_doc, m_signature.version, m_signature.hasOldMagic);
        return m_in.ok();
    }

private:
    bool has(Version version) const { return m_signature.version >= version; }

    int readHeader();
    void readPictureOptions();
    sFieldDesc readField();
    void takeDatabaseProperties(QMap<QString, QString>& properties);
    void readRecords();
    void readRecord(slinedata& record, int index);
    void readValue(sFieldValue& value);
    void readText(sStringValue& value);
    void readFormula(sFormulaValue& formula);
    ImageEntries readImageEntries();
    sPerson readPerson();
    sFilter readFilter();
    sFormulaElement readCondition();
    void readEndBlock();

    BinaryReader& m_in;
    const Signature m_signature;
    CDataFile& m_data;
    sDocument& m_doc;
    CProgressDialog* m_progress;
    bool m_accentBlind = false;
    QSet<QString> m_categories; // the items of a category share one copy of its name
};

// Returns the number of fields.
int DataFileReader::readHeader()
{
    const sDBFileInfo head = readHead(m_in);
    m_doc.docName = head.docName;
    m_doc.cfuid = head.cfuid;
    m_doc.accessMode = head.accessMode;
    m_doc.password = head.password;
    m_doc.docType = head.docType;
    m_doc.icon = head.icon;
    m_doc.statVersion = QStringLiteral("0");
    if (head.icon.isNull())
        m_in.fail();
    if (m_in.ok())
        m_doc.dump();

    const int fieldCount = m_in.readCount();
    m_doc.statSettings = has(StatSettings) ? m_in.readStringList() : QStringList();
    m_doc.cardViewSettings = has(CardViewSettings) ? m_in.readStringList() : QStringList();
    m_doc.cardTemplates.clear();
    if (has(CardTemplates))
        m_doc.cardTemplates = m_in.readList<QList<QByteArray>>([this] { return m_in.readByteArray(); });
    m_doc.dbSettings = has(SettingsMap) ? m_in.readStringMap() : QMap<QString, QString>();
    m_doc.layoutStrings = has(Layouts) ? m_in.readStringList() : QStringList();
    m_doc.currentLayout = has(Layouts) ? m_in.read<quint32>() : 0;
    m_doc.imagesForPreview = has(StampsAndPreviewCount) ? m_in.read<quint8>() : kMinPreviewOption;
    if (has(StatVersion))
        m_doc.statVersion = m_in.readString();
    m_accentBlind = m_doc.isAccentBlindSearch();
    return fieldCount;
}

void DataFileReader::readPictureOptions()
{
    m_doc.maxImageSize = has(ImageSizeAndAlignment) ? QSize{m_in.readInt(), m_in.readInt()} : QSize();
    m_data.hideEmptyFields = has(ImageSizeAndAlignment) && m_in.read<qint8>() != 0;
}

sFieldDesc DataFileReader::readField()
{
    sFieldDesc field;
    field.type = m_in.readInt();
    field.caption = m_in.readString();
    field.key = m_in.readString();
    field.title = m_in.readString();
    field.values = m_in.readStringList();
    field.gridOrder = m_in.readInt();
    field.aux = m_in.readInt();
    field.page = m_in.readInt();
    for (int& word : field.position)
        word = m_in.readInt();
    for (int& word : field.size)
        word = m_in.readInt();
    field.gridWidth = m_in.readInt();
    if (field.gridWidth <= 0)
        field.gridWidth = kFallbackGridWidth;
    field.inGrid = m_in.readInt();
    if (has(PreviewPlaces)) {
        field.defaultEntryD = m_in.readInt();
        field.defaultEntryA = m_in.readInt();
    }
    if (has(SortAndPreviewStyles))
        field.defaultEntryB = m_in.readInt();
    if (has(FieldFlags)) {
        field.flags = m_in.readInt();
        field.style = m_in.readString();
    } else if (field.key == QLatin1String("price") || field.key == QLatin1String("value")) {
        field.flags = sFieldDesc::Currency;
    }
    if (has(PropertiesAndImageNames))
        field.properties = m_in.readStringMap();
    if (has(ImageSizeAndAlignment))
        field.gridAlign = m_in.read<qint8>();
    return field;
}

void DataFileReader::takeDatabaseProperties(QMap<QString, QString>& properties)
{
    if (properties.value(kSubVersionKey) != kSubVersion) {
        for (const OldImageSize& old : kOldImageSizes) {
            if (m_doc.maxImageSize.width() == old.width)
                m_doc.maxImageSize = QSize(old.side, old.side);
        }
    }
    properties.insert(kSubVersionKey, kSubVersion);

    const auto quality = quint8(properties[kPreviewQualityKey].toInt());
    m_doc.previewQuality = quality >= kMinPreviewOption && quality <= kMaxPreviewOption ? quality : kMinPreviewOption;
    m_doc.titleFieldIndex = properties[kTitleFieldKey].toInt();
}

void DataFileReader::readRecords()
{
    // A slot takes memory even when its type stores nothing, so each counts as at least a byte.
    const int count = m_in.readCount(m_doc.fieldCount());
    m_in.readInt(); // the number of value slots
    readRecord(*m_doc.templateRecord, 0);
    const FormulaPass formulas(m_data);

    // Windows repaint while the progress is shown: they get the items only when all are there.
    std::vector<std::unique_ptr<slinedata>> records;
    int shownPercent = 0;
    for (int i = 0; i < count && m_in.ok(); ++i) {
        readRecord(*records.emplace_back(std::make_unique<slinedata>()), i);
        const int percent = kFirstRecordPercent + int(qint64(kLastRecordPercent - kFirstRecordPercent) * i / count);
        if (m_progress && percent != shownPercent)
            m_progress->setValueWait(shownPercent = percent);
    }
    m_doc.records = std::move(records);
}

void DataFileReader::readRecord(slinedata& record, int index)
{
    m_data.initRecord(&record);
    if (has(StampsAndPreviewCount)) {
        record.modifiedTime = m_in.readDateTime();
        record.staticId = m_in.read<quint64>();
    }
    for (const FieldValuePtr& value : record.values) {
        if (value)
            readValue(*value);
    }
    if (m_in.ok())
        m_data.recalcFormulas(&record, index);
}

void DataFileReader::readValue(sFieldValue& value)
{
    if (auto* string = valueCast<sStringValue>(&value)) {
        readText(*string);
    } else if (auto* category = valueCast<sTextualValue>(&value)) {
        const QString name = m_in.readString();
        category->text = name.isEmpty() ? name : *m_categories.insert(name); // a set equates null with empty
    } else if (auto* icon = valueCast<sIconValue>(&value)) {
        icon->value = m_in.readInt();
        icon->stamp = m_in.read<qint64>();
    } else if (auto* integer = valueCast<sIntegerValue>(&value)) {
        integer->value = m_in.readInt();
    } else if (auto* number = valueCast<sNumberValue>(&value)) {
        number->value = m_in.readDouble();
    } else if (auto* images = valueCast<sImageListValue>(&value)) {
        images->entries = readImageEntries();
    } else if (auto* tags = valueCast<sTagsValue>(&value)) {
        tags->tags = m_in.readList<QList<int>>([this] { return m_in.readInt(); });
    } else if (auto* authors = valueCast<sAuthorsValue>(&value)) {
        authors->names = m_in.readStringList();
    } else if (auto* formula = valueCast<sFormulaValue>(&value)) {
        readFormula(*formula);
    } else if (auto* location = valueCast<sLocationValue>(&value)) {
        location->latitude = m_in.readDouble();
        location->longitude = m_in.readDouble();
    }
}

void DataFileReader::readText(sStringValue& value)
{
    value.text = m_in.readString();
    if (value.type == FIELD_STRING || m_accentBlind)
        value.foldedText();
    else
        value.setSearchText(value.text);
}

void DataFileReader::readFormula(sFormulaValue& formula)
{
    formula.result = m_in.readDouble();
    formula.storedText = m_in.readString();
    formula.script = m_in.readString();
    formula.extraNumber = m_in.readInt();
    formula.extraText = m_in.readString();
}

ImageEntries DataFileReader::readImageEntries()
{
    return m_in.readList<ImageEntries>([this] {
        const int number = m_in.readInt();
        return sImageEntry{number, has(PropertiesAndImageNames) ? m_in.readString() : QString::number(number)};
    });
}

sPerson DataFileReader::readPerson()
{
    sPerson person;
    person.firstName = m_in.readString();
    person.lastName = m_in.readString();
    person.pseudonym = m_in.readString();
    person.links = m_in.readString();
    person.bio = m_in.readString();
    person.additionalInfo = m_in.readString();
    person.born = m_in.readInt();
    person.died = m_in.readInt();
    person.gender = m_in.readInt();
    person.note = m_in.readString();
    person.extra = m_in.readString();
    if (has(PersonCountry))
        person.country = m_in.readString();
    person.photos.entries = readImageEntries();
    return person;
}

sFilter DataFileReader::readFilter()
{
    using Conditions = QVector<sFormulaElement>;
    const auto readSubCondition = [this] {
        const sFormulaElement condition = readCondition();
        m_in.readInt(); // the count of its own sub-conditions, always 0
        return condition;
    };

    sFilter filter;
    filter.name = m_in.readString();
    filter.conditions = m_in.readList<Conditions>([&] {
        sFormulaElement condition = readCondition();
        condition.subConditions = m_in.readList<Conditions>(readSubCondition);
        return condition;
    });
    return filter;
}

sFormulaElement DataFileReader::readCondition()
{
    sFormulaElement condition;
    condition.logic = m_in.readInt();
    condition.op = m_in.readInt();
    condition.field = m_in.readInt();
    condition.caseSensitive = m_in.readInt() == 0; // stored inverted
    condition.text = m_in.readString();
    condition.foldedText = condition.text;
    if (m_accentBlind)
        condition.setFoldedText(condition.text);
    return condition;
}

void DataFileReader::readEndBlock()
{
    if (has(ViewZoom)) {
        m_doc.viewZoom = m_in.readInt();
        m_doc.curTempl = m_in.readString();
    }
    if (has(Currency)) {
        m_doc.curSettings.numberFormat = m_in.readInt();
        m_doc.curSettings.currencyPosition = m_in.readInt();
        m_doc.curSettings.currencySymbol = m_in.readString();
    }
    if (has(DateFormat)) // the younger entry does come first
        m_doc.curSettings.dateFormat = m_in.readString();
    if (has(SortAndPreviewStyles)) {
        m_doc.gridSort = m_in.readInt();
        m_doc.categoryFieldIndex = m_in.readInt();
    }
}

CDataFile::LOAD_RESULT CDataFile::load(QDataStream& in, const QString& folder, const QString& file,
                                       CProgressDialog* progress, bool check)
{
    if (progress)
        progress->setValueWait(0.0);
    BinaryReader reader(in);
    const Signature signature = readSignature(reader);
    if (signature.version > Current)
        return LOAD_NEWER_VERSION;
    if (signature.version < Oldest)
        return LOAD_ERROR;

    if (check) {
        const sDBFileInfo head = readHead(reader);
        return reader.ok() && head.itemCount == doc.recordCount() && !head.icon.isNull() ? LOAD_OK : LOAD_ERROR;
    }

    if (!templateOnly)
        closeDocument();
    const bool complete = DataFileReader(reader, signature, *this, progress).read();
    needsUpgradeFlag = complete && signature.version < Current;
    if (!templateOnly) {
        if (complete)
            openDocument(folder, file, progress);
        else
            closeDocument();
    }
    return complete ? LOAD_OK : LOAD_ERROR;
}

bool CDataFile::openToRead(const QString& path, QFile& file, FileFailure* failure)
{
    return openOwnedFile(realFilePath(path), file, failure);
}

CDataFile::LOAD_RESULT CDataFile::loadFile(const QString& path, CProgressDialog* progress, FileFailure* failure)
{
    QFile file;
    if (!openToRead(path, file, failure))
        return LOAD_ERROR;
    QDataStream in(&file);
    const QFileInfo info(path);
    return load(in, info.absolutePath() + '/', info.fileName(), progress);
}

void CDataFile::closeDocument()
{
    clear();
    rebuildIconFieldList();
    if (m_pStorage && m_pStorage->dataFile() == this)
        m_pStorage->clearMemoryCache();
}

// Until this step the document has no file name, so nothing can write a half-read collection back.
void CDataFile::openDocument(const QString& folder, const QString& file, CProgressDialog* progress)
{
    attachFolders(folder, file);
    qDebug().noquote() << " doc.fileName : " + doc.fileName;
    applyPictureOptions();
    if (m_pStorage && !folder.isEmpty() && !file.isEmpty())
        m_pStorage->prepareAllThumbnails(progress);
    cFilePath = folder.endsWith('/') ? folder.chopped(1) : folder;
    cFileName = QFileInfo(file).fileName();
    rebuildIconFieldList();
}

void CDataFile::applyPictureOptions()
{
    if (!m_pStorage)
        return;
    CStorageSettings& store = m_pStorage->settings;
    store.imagesForPreview = qBound<int>(kMinPreviewOption, doc.imagesForPreview, kMaxPreviewOption);
    store.previewQuality = doc.previewQuality;
    store.titleFieldIndex = doc.titleFieldIndex;
    store.maxImageSize = doc.maxImageSize;
}

bool CDataFile::readFileHeader(const QString& path, sDBFileInfo* info, const QString& fallbackIconPath,
                               const QByteArray* bytes)
{
    info->modified = QFileInfo(path).lastModified();
    QFile file;
    if (!bytes && !openToRead(path, file))
        return false;
    QDataStream stream = bytes ? QDataStream(*bytes) : QDataStream(&file);
    BinaryReader reader(stream);
    if (readSignature(reader).version > Current)
        return false;
    sDBFileInfo head = readHead(reader);
    if (!reader.ok())
        return false;

    head.fileName = path;
    head.modified = info->modified;
    if (head.icon.isNull() && !fallbackIconPath.isEmpty())
        head.icon.load(fallbackIconPath);
    *info = head;
    return true;
}
