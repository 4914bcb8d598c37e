#include "bench/Generator.h"

#include "database/DataFile.h"
#include "support/PackedDate.h"

#include <QRandomGenerator>

namespace {

constexpr int kVocabularySize = 7000;
constexpr int kWordsPerAccentedWord = 7;
constexpr int kTextLength = 200;

struct FieldRow {
    int type;
    const char* key;
    int listValues = 0;
};

constexpr FieldRow kFields[] = {
    {FIELD_ICON, "icon"},          {FIELD_IMAGE_LIST, "images"},     {FIELD_STRING, "title"},
    {FIELD_STRING, "series"},      {FIELD_STRING, "maker"},          {FIELD_STRING, "catalog"},
    {FIELD_STRING, "color"},       {FIELD_STRING, "material"},       {FIELD_STRING, "origin"},
    {FIELD_STRING, "seller"},      {FIELD_STRING, "shelf"},          {FIELD_CATEGORY, "country", 200},
    {FIELD_CATEGORY, "theme", 40}, {FIELD_CATEGORY, "condition", 8}, {FIELD_NUMBER, "price"},
    {FIELD_NUMBER, "value"},       {FIELD_INTEGER, "quantity"},      {FIELD_INTEGER, "year"},
    {FIELD_DATE, "date"},          {FIELD_RATING, "rating"},         {FIELD_TAGS, "tags", 30},
    {FIELD_TEXT, "notes"},
};

class Generator
{
public:
    Generator()
    {
        for (int i = 0; i < kVocabularySize; ++i)
            m_vocabulary.append(newWord(i % kWordsPerAccentedWord == 0));
    }

    sFieldDesc field(const FieldRow& row, int index)
    {
        sFieldDesc field;
        field.type = row.type;
        field.key = field.caption = QLatin1String(row.key);
        field.page = 1;
        field.inGrid = row.type != FIELD_IMAGE_LIST;
        field.gridOrder = index + 1;
        for (int i = 0; i < row.listValues; ++i)
            field.values.append(phrase());
        return field;
    }

    void fill(slinedata& item, int index, const sFieldDesc& field)
    {
        switch (field.type) {
        case FIELD_IMAGE_LIST:
            return item.addImage(index, {item.id, word()});
        case FIELD_STRING:
            return item.setString(index, phrase(), field.type);
        case FIELD_TEXT:
            return item.setString(index, longText(), field.type);
        case FIELD_CATEGORY:
            return item.setCategory(index, field.values[below(field.values.size())]);
        case FIELD_NUMBER:
            return item.setNumber(index, below(100000) / 100.0);
        case FIELD_INTEGER:
            return item.setInt(index, below(2000), field.type);
        case FIELD_DATE:
            return item.setDate(index, packDate(1900 + below(120), 1 + below(12), 1 + below(28)));
        case FIELD_RATING:
            return item.setRating(index, below(sRatingValue::kMaxStars + 1));
        case FIELD_TAGS: {
            const int half = field.values.size() / 2;
            return item.setTags(index, {below(half), half + below(half)});
        }
        }
    }

private:
    int below(int limit) { return m_random.bounded(limit); }
    const QString& word() { return m_vocabulary.at(below(kVocabularySize)); }
    QString phrase()
    {
        const QString first = word();
        return first + ' ' + word();
    }

    QString newWord(bool accented)
    {
        static const QString accents = QStringLiteral("éèüöäñçåøł");
        QString word;
        for (int length = 4 + below(4); length > 0; --length)
            word += QChar('a' + below(26));
        if (accented)
            word[1] = accents[below(accents.size())];
        return word;
    }

    QString longText()
    {
        QString text;
        while (text.size() < kTextLength)
            text += word() + ' ';
        return text.left(kTextLength);
    }

    QRandomGenerator m_random{1};
    QStringList m_vocabulary;
};

} // namespace

bool generateCollection(const QString& path, int itemCount)
{
    CDataFile data(nullptr, nullptr);
    sDocument& doc = data.doc;
    doc.docName = doc.cfuid = QStringLiteral("Benchmark");
    doc.icon = QImage(96, 96, QImage::Format_RGB32);
    doc.icon.fill(Qt::darkYellow);
    doc.forms.append({QStringLiteral("Main"), QIcon()});

    Generator generator;
    for (const FieldRow& row : kFields)
        doc.docHeader.append(generator.field(row, doc.fieldCount()));
    doc.titleFieldIndex = data.fieldIndexByKey(QStringLiteral("title"));
    data.initRecord(doc.templateRecord.get());
    for (int i = 0; i < itemCount; ++i) {
        slinedata& item = *doc.records.emplace_back(std::make_unique<slinedata>());
        data.initRecord(&item);
        item.staticId = item.id;
        for (int field = 0; field < doc.fieldCount(); ++field)
            generator.fill(item, field, doc.docHeader.at(field));
    }
    return data.saveFile(path);
}
