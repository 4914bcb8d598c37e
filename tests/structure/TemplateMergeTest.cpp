#include "structure/TemplateMerge.h"

#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"

#include <QRandomGenerator>

namespace {

// A Location is a point, a Formula a number or a text, and Tags are their count.
void putValue(sFieldValue* value, const QVariant& content)
{
    if (auto* textual = valueCast<sTextualValue>(value)) {
        textual->text = content.toString();
    } else if (auto* integer = valueCast<sIntegerValue>(value)) {
        integer->value = content.toInt();
    } else if (auto* number = valueCast<sNumberValue>(value)) {
        number->value = content.toDouble();
    } else if (auto* place = valueCast<sLocationValue>(value)) {
        place->latitude = content.toPointF().x();
        place->longitude = content.toPointF().y();
    } else if (auto* formula = valueCast<sFormulaValue>(value)) {
        formula->textResult = content.type() == QVariant::String ? content.toString() : QString();
        formula->result = formula->textResult.isEmpty() ? content.toDouble() : qQNaN();
    } else if (auto* tags = valueCast<sTagsValue>(value)) {
        tags->tags = QVector<int>(content.toInt(), 0).toList();
    }
}

QVariant contentOf(const sFieldValue* value)
{
    if (const auto* textual = valueCast<sTextualValue>(value))
        return textual->text;
    if (const auto* integer = valueCast<sIntegerValue>(value))
        return integer->value;
    if (const auto* number = valueCast<sNumberValue>(value))
        return number->value;
    if (const auto* place = valueCast<sLocationValue>(value))
        return QPointF(place->latitude, place->longitude);
    if (const auto* tags = valueCast<sTagsValue>(value))
        return tags->tags.size();
    return {};
}

void changeType(TestCollection& collection, int index, int type)
{
    QVector<sFieldDesc> fields = collection.doc.docHeader;
    fields[index].type = type;
    applyTemplate(collection.data, fields, collection.doc.forms);
}

sFormulaElement conditionOn(int field, const QString& text = {})
{
    sFormulaElement condition;
    condition.field = field;
    condition.text = text;
    return condition;
}

// The plain model of the random edits: whole numbers survive every change between these types.
const QVector<int> kWholeNumberTypes = {FIELD_NUMBER, FIELD_INTEGER,  FIELD_STRING,
                                        FIELD_TEXT,   FIELD_CATEGORY, FIELD_FIXED_CATEGORY};
constexpr int kItemCount = 5;

struct ModelField {
    QString key;
    int type;
    QStringList texts; // by item
    bool isPlain;      // has one of the types above and holds whole numbers
};

QStringList textsOf(const TestCollection& collection, int field)
{
    QStringList texts;
    for (const auto& record : collection.doc.records)
        texts.append(collection.data.getFieldValueText(record.get(), field));
    return texts;
}

// Every condition holds the key of its field as its text.
void compareWithModel(TestCollection& collection, const QVector<ModelField>& model, const QString& titleKey)
{
    const sDocument& doc = collection.doc;
    QCOMPARE(doc.fieldCount(), model.size());
    for (int index = 0; index < model.size(); ++index) {
        QCOMPARE(doc.fieldKey(index), model[index].key);
        QCOMPARE(doc.fieldType(index), model[index].type);
        QCOMPARE(textsOf(collection, index), model[index].texts);
        QCOMPARE(doc.templateRecord->valueType(index), model[index].type);
        QCOMPARE(doc.recordAt(0)->valueAt(index)->name, model[index].key);
    }
    QCOMPARE(doc.templateRecord->valueCount(), model.size());
    QCOMPARE(doc.recordAt(kItemCount - 1)->valueCount(), model.size());
    QCOMPARE(doc.titleFieldIndex, qMax(collection.data.fieldIndexByKey(titleKey), 0));
    for (const sFormulaElement& condition : doc.filters[0].conditions) {
        QCOMPARE(condition.field, collection.data.fieldIndexByKey(condition.text));
        QCOMPARE(condition.subConditions[0].field, condition.field);
    }
}

void editAtRandom(QRandomGenerator& random, QVector<sFieldDesc>& fields, QVector<ModelField>& model, int& serial)
{
    const int index = random.bounded(1, fields.size());
    const int type = kWholeNumberTypes[random.bounded(kWholeNumberTypes.size())];
    const int action = random.bounded(3);
    if (action == 0 && fields.size() > 4) {
        fields.remove(index);
        model.remove(index);
    } else if (action == 1 && model[index].isPlain) {
        fields[index].type = model[index].type = type;
    } else {
        sFieldDesc field;
        field.type = type;
        field.key = "added" + QString::number(++serial);
        fields.append(field);
        const QString empty = sTextualValue::holds(type) ? "" : "0";
        model.append({field.key, type, QVector<QString>(kItemCount, empty).toList(), false});
    }
}

// Checks the defaults of the fields just added, then gives them values of their own.
void fillAddedFields(TestCollection& collection, QVector<ModelField>& model, QRandomGenerator& random)
{
    for (int index = 0; index < model.size(); ++index) {
        if (model[index].isPlain || !model[index].key.startsWith("added"))
            continue;
        model[index].isPlain = true;
        for (int item = 0; item < kItemCount; ++item) {
            const int number = random.bounded(-9999, 9999);
            putValue(collection.doc.recordAt(item)->valueAt(index), number);
            model[index].texts[item] = QString::number(number);
        }
    }
}

} // namespace

class TemplateMergeTest : public QObject
{
    Q_OBJECT

private slots:
    void convertsValues_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QVariant>("before");
        QTest::addColumn<int>("to");
        QTest::addColumn<QVariant>("after");
        const auto row = [](const char* name, int from, const QVariant& before, int to, const QVariant& after) {
            QTest::newRow(name) << from << before << to << after;
        };

        row("half rounds up", FIELD_NUMBER, 2.5, FIELD_INTEGER, 3);
        row("negative half rounds up", FIELD_NUMBER, -2.5, FIELD_INTEGER, -2);
        row("number keeps its digits", FIELD_NUMBER, 1234567.89, FIELD_STRING, "1234567.89");
        row("number gains no digits", FIELD_NUMBER, 0.1, FIELD_CATEGORY, "0.1");
        row("integer to number", FIELD_INTEGER, -7, FIELD_NUMBER, -7.0);
        row("integer to text", FIELD_INTEGER, 2000000001, FIELD_TEXT, "2000000001");
        row("blanks around a number", FIELD_STRING, " 12.75 ", FIELD_NUMBER, 12.75);
        row("letters are no number", FIELD_STRING, "abc", FIELD_NUMBER, 0.0);
        row("a comma is no decimal mark", FIELD_TEXT, "1,250", FIELD_NUMBER, 0.0);
        row("nan is a word", FIELD_STRING, "Nan", FIELD_NUMBER, 0.0);
        row("beyond an int", FIELD_STRING, "9780306406157", FIELD_INTEGER, 0);
        row("stored NaN", FIELD_NUMBER, qQNaN(), FIELD_INTEGER, 0);
        row("category to integer", FIELD_FIXED_CATEGORY, "1985", FIELD_INTEGER, 1985);
        row("text stays whole", FIELD_TEXT, "a\nb", FIELD_STRING, "a\nb");
        row("date to text", FIELD_DATE, packDate(2021, 3, 5), FIELD_STRING, "05.03.2021");
        row("year alone to text", FIELD_DATE, packDate(1985, 0, 0), FIELD_STRING, "-.-.1985");
        row("no year to text", FIELD_DATE, packDate(0, 2, 29), FIELD_CATEGORY, "29.02.-");
        row("no date to text", FIELD_DATE, 0, FIELD_STRING, "");
        row("impossible date to text", FIELD_DATE, packDate(2020, 2, 31), FIELD_STRING, "");
        row("date is no number", FIELD_DATE, packDate(2021, 3, 5), FIELD_INTEGER, 0);
        row("text to date", FIELD_STRING, "05.03.2021", FIELD_DATE, packDate(2021, 3, 5));
        row("month and year to date", FIELD_STRING, "-.07.1985", FIELD_DATE, packDate(1985, 7, 0));
        row("negative year to date", FIELD_STRING, "15.03.-0044", FIELD_DATE, packDate(-44, 3, 15));
        row("no such day", FIELD_STRING, "31.02.2020", FIELD_DATE, 0);
        row("other date form", FIELD_STRING, "2021-03-05", FIELD_DATE, 0);
        row("time drops seconds", FIELD_TIME, packTime(14, 30, 15), FIELD_TEXT, "14:30");
        row("text to time", FIELD_STRING, "09:05", FIELD_TIME, packTime(9, 5, 0));
        row("no such hour", FIELD_STRING, "24:00", FIELD_TIME, 0);
        row("empty text to time", FIELD_STRING, "", FIELD_TIME, 0);
        row("place to text", FIELD_LOCATION, QPointF(51.5073509, -0.125), FIELD_STRING, "51.5074 -0.125");
        row("text to place", FIELD_STRING, " 51.5  -0.125 x", FIELD_LOCATION, QPointF(51.5, -0.125));
        row("half a place", FIELD_STRING, "51.5", FIELD_LOCATION, QPointF());
        row("formula to integer", FIELD_FORMULA, 49.6, FIELD_INTEGER, 50);
        row("formula to text", FIELD_FORMULA, 1234567.89, FIELD_STRING, "1234567.89");
        row("text result of a formula", FIELD_FORMULA, "A-1", FIELD_STRING, "A-1");
        row("text result is no number", FIELD_FORMULA, "A-1", FIELD_NUMBER, 0.0);
        row("formula without a script", FIELD_FORMULA, "undefined", FIELD_STRING, "");
        row("formula that failed", FIELD_FORMULA, qQNaN(), FIELD_STRING, "");
        row("rating gives nothing", FIELD_RATING, 4, FIELD_INTEGER, 0);
        row("rating takes nothing", FIELD_INTEGER, 4, FIELD_RATING, 1);
        row("tags give nothing", FIELD_TAGS, 2, FIELD_STRING, "");
        row("tags take nothing", FIELD_INTEGER, 2, FIELD_TAGS, 0);
    }

    void convertsValues()
    {
        QFETCH(int, from);
        QFETCH(QVariant, before);
        QFETCH(int, to);
        QFETCH(QVariant, after);
        TestCollection collection;
        const int field = collection.addField(from, "subject");
        putValue(collection.addFullItem("Penny")->valueAt(field), before);
        putValue(collection.doc.templateRecord->valueAt(field), before);

        changeType(collection, field, to);
        QCOMPARE(contentOf(collection.doc.recordAt(0)->valueAt(field)), after);
        QVERIFY(collection.saveAndReopen());
        QCOMPARE(collection.doc.recordAt(0)->valueType(field), to);
        QCOMPARE(contentOf(collection.doc.recordAt(0)->valueAt(field)), after);
        QCOMPARE(contentOf(collection.doc.templateRecord->valueAt(field)), contentOf(createFieldValue(to, {}).get()));
    }

    void randomEditsMatchAPlainModel_data()
    {
        QTest::addColumn<int>("seed");
        for (int seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %d", seed) << seed;
    }

    void randomEditsMatchAPlainModel()
    {
        QFETCH(int, seed);
        QRandomGenerator random(seed);
        TestCollection collection;
        sDocument& doc = collection.doc;
        doc.docHeader[TestCollection::Total].values = QStringList{"50"}; // so that it outlives the fields it names
        for (int item = 0; item < kItemCount; ++item)
            collection.addFullItem(QString::number(item))->setInt(TestCollection::Quantity, item, FIELD_INTEGER);
        doc.titleFieldIndex = TestCollection::Price;
        doc.filters = {sFilter()};
        QVector<ModelField> model;
        for (int index = 0; index < doc.fieldCount(); ++index) {
            const QString key = doc.fieldKey(index);
            model.append({key, doc.fieldType(index), textsOf(collection, index), key == "title" || key == "quantity"});
            doc.filters[0].conditions.append(conditionOn(index, key));
            doc.filters[0].conditions.last().subConditions = {conditionOn(index)};
        }

        int serial = 0;
        for (int round = 0; round < 10 && !QTest::currentTestFailed(); ++round) {
            QVector<sFieldDesc> fields = doc.docHeader;
            for (int edits = random.bounded(6); edits > 0; --edits)
                editAtRandom(random, fields, model, serial);
            applyTemplate(collection.data, fields, doc.forms);
            if (random.bounded(2) == 0)
                QVERIFY(collection.saveAndReopen());
            compareWithModel(collection, model, "price");
            fillAddedFields(collection, model, random);
        }
    }

    void layoutsKeepNamingTheirFields()
    {
        TestCollection collection;
        CDataFile& data = collection.data;
        data.reloadLayouts();
        for (layoutFieldType& entry : data.layoutList[0].fields)
            entry.zone = entry.key == "price" ? ZONE_LEFT : ZONE_RIGHT;
        CDataFile::layoutToString(&data, data.layoutList);

        QVector<sFieldDesc> fields = data.doc.docHeader;
        fields.remove(TestCollection::Notes);
        applyTemplate(data, fields, data.doc.forms);
        data.syncLayoutsWithFields(true);
        data.reloadLayouts();
        for (const layoutFieldType& entry : data.layoutList[0].fields) {
            QVERIFY(entry.key != "notes");
            QCOMPARE(entry.zone == ZONE_LEFT, entry.key == "price");
        }
    }

    void fieldAddedUnderADeletedKeyTakesOver()
    {
        TestCollection collection;
        const slinedata* item = collection.addFullItem("Penny");
        const int width = collection.doc.docHeader[TestCollection::Tags].gridWidth;
        QVector<sFieldDesc> fields = collection.doc.docHeader;
        sFieldDesc tags = fields.takeAt(TestCollection::Tags);
        tags.caption = "Colours";
        tags.values.clear();
        tags.gridWidth = width + 1;
        fields.append(tags);

        applyTemplate(collection.data, fields, {{"First", {}}, {"Second", {}}});
        const sFieldDesc& merged = collection.doc.docHeader[TestCollection::Tags];
        QCOMPARE(merged.caption, "Colours");
        QCOMPARE(merged.values, QStringList({"red", "green", "blue"}));
        QCOMPARE(merged.gridWidth, width);
        QCOMPARE(item->getTags(TestCollection::Tags), QList<int>({0, 2}));
        QCOMPARE(collection.doc.forms.size(), 2);
    }

    void tagFilterLetsGoOfAConvertedField()
    {
        TestCollection collection;
        const slinedata* item = collection.addFullItem("Penny");
        sFieldDesc& tags = collection.doc.docHeader[TestCollection::Tags];
        collection.doc.categoryFilterOn = tags.catFilter = true;
        tags.catSelection = QStringList{"red"};

        changeType(collection, TestCollection::Tags, FIELD_CATEGORY);
        QVERIFY(collection.data.isInSelectedCategories(item));
        QVERIFY(!collection.doc.categoryFilterOn);
    }

    void repeatedKeyLosesNoValue()
    {
        TestCollection collection;
        const int twin = collection.addField(FIELD_DATE, "title");
        const slinedata* item = collection.addItem("Penny");
        applyTemplate(collection.data, QVector(collection.doc.docHeader), collection.doc.forms);
        QCOMPARE(contentOf(item->valueAt(TestCollection::Title)), "Penny");
        QCOMPARE(item->valueType(twin), FIELD_DATE);
    }

    void searchCopyFollowsTheAccentOption()
    {
        for (const bool accentBlind : {false, true}) {
            TestCollection collection;
            collection.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = accentBlind ? "1" : "";
            slinedata* item = collection.addItem("Penny");
            item->setText(TestCollection::Notes, "Café", FIELD_TEXT);
            changeType(collection, TestCollection::Notes, FIELD_STRING);
            QCOMPARE(item->getSearchText(TestCollection::Notes, FIELD_STRING, "notes"), accentBlind ? "Cafe" : "Café");
        }
    }
};

KZ_TEST_MAIN(TemplateMergeTest)
#include "TemplateMergeTest.moc"
