// Damaged values of items: numbers, dates, tags, pictures, texts, formulas and ids.

#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/shell/DamagedFile.h"

#include <QLoggingCategory>

#include <limits>

using C = TestCollection;
using namespace Damaged;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

} // namespace

class DamagedItemsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void isShownEditedExportedAndSaved_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("ratings beyond both ends") << Damage{[](C& c) {
            item(c, Full).setRating(C::Rating, -3);
            item(c, Plain).setRating(C::Rating, kIntMax);
            item(c, Second).setRating(C::Rating, kIntMin);
        }};
        QTest::newRow("dates that no calendar has") << Damage{[](C& c) {
            item(c, Full).setDate(C::Date, kIntMax);
            item(c, Plain).setDate(C::Date, -1);
            item(c, Second).setDate(C::Date, packDate(2020, 13, 40));
        }};
        QTest::newRow("times beyond a day") << Damage{[](C& c) {
            item(c, Full).setTime(C::Time, kIntMax);
            item(c, Plain).setTime(C::Time, kIntMin);
            item(c, Second).setTime(C::Time, packTime(25, 61, 99));
        }};
        QTest::newRow("numbers that are not finite") << Damage{[](C& c) {
            item(c, Full).setNumber(C::Price, kNaN);
            item(c, Plain).setNumber(C::Price, kInfinity);
            item(c, Second).setNumber(C::Price, -std::numeric_limits<double>::max());
            item(c, Full).setInt(C::Quantity, kIntMin, FIELD_INTEGER);
            item(c, Second).setInt(C::Quantity, kIntMax, FIELD_INTEGER);
            item(c, Plain).setInt(C::Code, kIntMin, FIELD_TYPE12);
        }};
        QTest::newRow("places off the globe") << Damage{[](C& c) {
            item(c, Full).setLocation(C::Place, kNaN, kNaN);
            item(c, Plain).setLocation(C::Place, 1e308, -kInfinity);
            item(c, Second).setLocation(C::Place, -91, 181);
        }};
        QTest::newRow("tags that name no tag") << Damage{[](C& c) {
            item(c, Full).setTags(C::Tags, {99, -1, kIntMin, kIntMax});
            item(c, Plain).setTags(C::Tags, {0, 0, 0});
            item(c, Second).setTags(C::Tags, {-2});
        }};
        QTest::newRow("categories that are not in their lists") << Damage{[](C& c) {
            item(c, Full).setCategory(C::Country, "Atlantis");
            item(c, Full).setFixedCategory(C::Condition, "Broken");
            item(c, Second).setFixedCategory(C::Condition, "");
        }};
        QTest::newRow("pictures that are not in the store") << Damage{[](C& c) {
            item(c, Full).setImageList(C::Images, {{kIntMax, "a"}, {-1, ""}, {0, "zero"}, {12345, "nowhere"}});
            item(c, Full).setInt(C::Icon, kIntMax, FIELD_ICON);
            item(c, Second).setInt(C::Icon, -5, FIELD_ICON);
            item(c, Second).setIconStamp(C::Icon, -1);
        }};
        QTest::newRow("picture names that point outside the folder") << Damage{[](C& c) {
            ImageEntries entries = item(c, Full).getImageList(C::Images);
            entries[0].name = "../../../../etc/passwd";
            entries[1].name = "/etc/passwd";
            entries.append({entries[0].number, "<img src=x onerror=alert(1)>"});
            entries.append({entries[0].number, QString(2000, 'n') + "\\..\\"});
            item(c, Full).setImageList(C::Images, entries);
        }};
        QTest::newRow("two items share their pictures") << Damage{[](C& c) {
            item(c, Second).setImageList(C::Images, item(c, Full).getImageList(C::Images));
            item(c, Second).setInt(C::Icon, item(c, Full).getInt(C::Icon, FIELD_ICON), FIELD_ICON);
        }};
        QTest::newRow("texts with stray characters") << Damage{[](C& c) {
            item(c, Full).setText(
                C::Title, QString::fromLatin1("Full\0\x1B[31m\r\n", 12) + QChar(0xFFFF) + QChar(0x202E), FIELD_STRING);
            item(c, Full).setText(C::Notes, "<script>alert(1)</script></td></tr></table></div><img src=file:///x>",
                                  FIELD_TEXT);
            item(c, Second).setAuthors(C::Authors, {"", ",", "Doe, John, Jr", "\t"});
        }};
        QTest::newRow("a text cut inside a character") << Damage{[](C& c) {
            item(c, Full).setText(C::Title, QString::fromUtf8("Noël 😀").chopped(1), FIELD_STRING);
            item(c, Second).setText(C::Notes, QString(QChar(0xDE00)) + "<b>" + QChar(0xD83D), FIELD_TEXT);
            item(c, Second).setCategory(C::Country, QString(QChar(0xD800)));
        }};
        QTest::newRow("very long texts") << Damage{[](C& c) {
            item(c, Full).setText(C::Title, QString(20'000, 'W'), FIELD_STRING);
            item(c, Second).setText(C::Notes, QString("word ").repeated(40'000), FIELD_TEXT);
        }};
        QTest::newRow("formulas that cannot run") << Damage{[](C& c) {
            c.doc.docHeader[C::Total].flags = sFieldDesc::TextFormula;
            item(c, Full).setFormulaScript(C::Total, "(((");
            item(c, Plain).setFormulaScript(C::Total, "f_nowhere * f_title / 0");
            item(c, Second).setFormulaScript(C::Total, "throw new Error('no')");
        }};
        QTest::newRow("ids that repeat") << Damage{[](C& c) {
            for (const auto& record : c.doc.records)
                record->staticId = 7;
            item(c, Plain).staticId = 0;
        }};
        QTest::newRow("times of change that no clock shows") << Damage{[](C& c) {
            item(c, Full).modifiedTime = QDateTime();
            item(c, Plain).modifiedTime = QDateTime(QDate(-4000, 1, 1), QTime(0, 0), Qt::UTC);
            item(c, Second).modifiedTime = QDateTime(QDate(999'999, 12, 31), QTime(23, 59), Qt::UTC);
        }};
    }

    void isShownEditedExportedAndSaved()
    {
        QFETCH(Damage, damage);
        useDamagedFile(damage);
    }
};

KZ_TEST_MAIN(DamagedItemsTest)
#include "DamagedItemsTest.moc"
