// Damaged fields: types, pages, places, grid columns, keys and the title field.

#include "support/TestMain.h"
#include "support/shell/DamagedFile.h"

#include <QLoggingCategory>

using C = TestCollection;
using namespace Damaged;

namespace {

void setEveryField(TestCollection& c, void (*change)(sFieldDesc& field, int index))
{
    for (int index = 0; index < c.doc.fieldCount(); ++index)
        change(c.doc.docHeader[index], index);
}

} // namespace

class DamagedStructureTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void isShownEditedExportedAndSaved_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("unknown and negative field types") << Damage{[](C& c) {
            c.doc.docHeader[C::Quantity].type = 99;
            c.doc.docHeader[C::Country].type = -7;
        }};
        QTest::newRow("only fields that hold nothing") << Damage{[](C& c) {
            c.doc.docHeader.resize(2); // with none, it would be no database
            c.doc.docHeader[0].type = FIELD_NONE;
            c.doc.docHeader[1].type = 99;
        }};
        QTest::newRow("a date field read as a time") << Damage{nullptr, [](QByteArray& bytes) {
                                                                   retype(bytes, "date", FIELD_DATE, FIELD_TIME);
                                                                   retype(bytes, "time", FIELD_TIME, FIELD_DATE);
                                                               }};
        QTest::newRow("an integer field read as a rating")
            << Damage{[](C& c) { item(c, Full).setInt(C::Quantity, 1'000'000'000, FIELD_INTEGER); },
                      [](QByteArray& bytes) { retype(bytes, "quantity", FIELD_INTEGER, FIELD_RATING); }};
        QTest::newRow("a title read as a text of markup")
            << Damage{[](C& c) { item(c, Full).setText(C::Title, "<table><tr><td>Full", FIELD_STRING); },
                      [](QByteArray& bytes) { retype(bytes, "title", FIELD_STRING, FIELD_TEXT); }};
        QTest::newRow("a text read as a fixed category")
            << Damage{nullptr, [](QByteArray& bytes) { retype(bytes, "notes", FIELD_TEXT, FIELD_FIXED_CATEGORY); }};
        QTest::newRow("pages that do not exist") << Damage{
            [](C& c) { setEveryField(c, [](sFieldDesc& field, int index) { field.page = index % 2 ? 99 : -1; }); }};
        QTest::newRow("places and sizes beyond the page") << Damage{[](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                field.position = {-1, index % 2 ? kIntMax : kIntMin, 0x7F7F, -0x10000};
                field.size = {0, index % 2 ? -5 : kIntMax, 0xFFFF, kIntMin};
            });
        }};
        QTest::newRow("grid columns out of order") << Damage{[](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                const int orders[] = {-3, 1000, 1, 1, 0, kIntMax};
                field.gridOrder = orders[index % std::size(orders)];
                field.inGrid = 1;
                field.gridWidth = index % 2 ? kIntMax : 1;
                field.gridAlign = index % 2 ? 77 : -1;
            });
        }};
        QTest::newRow("repeated, empty and numeric keys") << Damage{[](C& c) {
            c.doc.docHeader[C::Notes].key = "title";
            c.doc.docHeader[C::Price].key = "";
            c.doc.docHeader[C::Quantity].key = "12";
            c.doc.docHeader[C::Authors].key = "title";
        }};
        QTest::newRow("preview places, styles and flags out of range") << Damage{[](C& c) {
            setEveryField(c, [](sFieldDesc& field, int index) {
                field.defaultEntryA = index % 2 ? 99 : -1;
                field.defaultEntryB = index % 2 ? kIntMin : -1;
                field.defaultEntryD = kIntMax - index;
                field.flags = -1;
                field.style = "}}{;url(nowhere.png) font: 9999px";
            });
        }};
        QTest::newRow("lists of choices missing or repeated") << Damage{[](C& c) {
            c.doc.docHeader[C::Condition].values.clear();
            c.doc.docHeader[C::Tags].values = QStringList{"", "", "red", "red"};
            c.doc.docHeader[C::Country].values = QStringList{"UK", "UK"};
            c.doc.docHeader[C::Total].values.clear();
        }};
        QTest::newRow("a title field beyond the fields") << Damage{[](C& c) { c.doc.titleFieldIndex = 99; }};
        QTest::newRow("a title field before the fields") << Damage{[](C& c) { c.doc.titleFieldIndex = -5; }};
        QTest::newRow("the pictures as the title field") << Damage{[](C& c) { c.doc.titleFieldIndex = C::Images; }};
    }

    void isShownEditedExportedAndSaved()
    {
        QFETCH(Damage, damage);
        useDamagedFile(damage);
    }
};

KZ_TEST_MAIN(DamagedStructureTest)
#include "DamagedStructureTest.moc"
