// Damaged settings of the whole collection, counts that disagree, persons and saved filters.

#include "controller/StoredViewState.h"
#include "support/TestMain.h"
#include "support/shell/DamagedFile.h"

#include <QLoggingCategory>

using C = TestCollection;
using namespace Damaged;

class DamagedDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void isShownEditedExportedAndSaved_data()
    {
        QTest::addColumn<Damage>("damage");
        QTest::newRow("a sort, a category panel and a layout beyond their lists") << Damage{[](C& c) {
            c.doc.categoryFieldIndex = 99;
            c.doc.gridSort = sDocument::kSortColumnMask | sDocument::kSortDescending;
            c.doc.currentLayout = 12345;
            c.doc.viewZoom = kIntMin;
        }};
        QTest::newRow("a negative sort and category panel") << Damage{[](C& c) {
            c.doc.categoryFieldIndex = -4;
            c.doc.gridSort = -1;
            c.doc.viewZoom = kIntMax;
        }};
        QTest::newRow("layouts and card settings that mean nothing") << Damage{[](C& c) {
            c.doc.layoutStrings = QStringList{"", "&&&", "x&-5|-5|nokey|-1&../../page.html", "Mine&99|99|title|-1&"};
            c.doc.cardViewSettings = QStringList{"77", "x[,]-5[,]"};
            c.doc.cardTemplates = QList<QByteArray>{"junk", "", QByteArray(300, '\xFF')};
            c.doc.statSettings = QStringList{"[,]", "-1", "99[,]99[,]99"};
            c.doc.curTempl = "../../../nowhere";
        }};
        QTest::newRow("picture options out of range") << Damage{[](C& c) {
            c.doc.imagesForPreview = 255;
            c.doc.previewQuality = 0;
            c.doc.maxImageSize = QSize(-5, kIntMax);
        }};
        QTest::newRow("money and dates shown in impossible ways") << Damage{[](C& c) {
            c.doc.curSettings.currencyPosition = 9;
            c.doc.curSettings.numberFormat = -4;
            c.doc.curSettings.currencySymbol = QString(500, QChar(0x20AC));
            c.doc.curSettings.dateFormat = "'''' yyyyyyyyyyyyyyyy dddd MMMMMM '";
        }};
        QTest::newRow("no pages") << Damage{[](C& c) { c.doc.forms.clear(); }};
        QTest::newRow("pages without names or icons") << Damage{[](C& c) {
            c.doc.forms = QVector<sForm>{{"", QIcon()}, {QString(1000, 'x'), QIcon()}};
        }};
        QTest::newRow("a search ignoring diaeresis") << Damage{[](C& c) {
            c.doc.dbSettings[DbSetting::kIgnoreDiaeresis] = "1";
            c.doc.dbSettings[DbSetting::kSearchedString] = QString::fromUtf8("é");
            c.doc.dbSettings[DbSetting::kReverseAuthorNames] = "x";
            c.doc.dbSettings[DbSetting::kLocalized] = "junk";
        }};
        QTest::newRow("an item count in the head that disagrees")
            << Damage{nullptr, [](QByteArray& bytes) {
                          // the type, the count and the mark of an icon that is not null
                          replaceOnce(bytes, streamed(0, 3, 1) + "\x89PNG", streamed(0, 1000, 1) + "\x89PNG");
                      }};
        QTest::newRow("a count of value slots that disagrees") << Damage{
            nullptr, [](QByteArray& bytes) { replaceOnce(bytes, streamed(3, int(C::FieldCount)), streamed(3, -7)); }};
        QTest::newRow("stray bytes after the end")
            << Damage{nullptr, [](QByteArray& bytes) { bytes += QByteArray(77, '\x9C'); }};
        QTest::newRow("persons of books with impossible values") << Damage{[](C& c) {
            c.doc.docType = kBooksDocType;
            sPerson person;
            person.lastName = "Austen";
            person.born = kIntMax;
            person.died = -1;
            person.gender = 77;
            person.photos.entries = {{-1, "../x"}, {kIntMax, ""}};
            c.doc.persons = {person, sPerson(), person};
        }};
        QTest::newRow("a stored view that fits nothing") << Damage{[](C& c) {
            QMap<QString, QString>& stored = c.doc.dbSettings;
            stored[DbSetting::kFilter] = "99";
            stored[DbSetting::kPreviousFilter] = "-5";
            stored[DbSetting::kTagFilterOn] = "true";
            stored[DbSetting::kTagFilterValues] = QString("true[|]x[,]#[,]y#").repeated(C::FieldCount + 3);
            stored[DbSetting::kSearchFields] = "99[,]-1[,]abc[,]";
            stored[DbSetting::kSearchComparison] = "1000";
            stored[DbSetting::kSubSortField] = "nokey";
            stored[DbSetting::kColorScheme] = "99999";
            stored[DbSetting::kPaneSizes] = "-5#2000000000#x#0";
            stored[DbSetting::kViewer] = "Thumb";
            stored[DbSetting::kPreviewPage] = "Stat";
        }};
        QTest::newRow("an active saved filter that names no field") << Damage{[](C& c) {
            sFormulaElement condition;
            condition.field = 99;
            condition.op = 1000;
            condition.logic = -5;
            c.doc.filters = {sFilter{{condition}, "active"}};
            c.doc.dbSettings[DbSetting::kFilter] = QString::number(sViewState::FirstSavedFilter);
            c.doc.dbSettings[DbSetting::kPreviousFilter] = QString::number(sViewState::FirstSavedFilter);
        }};
        QTest::newRow("filters that name no field") << Damage{[](C& c) {
            sFormulaElement condition;
            condition.field = 99;
            condition.op = 1000;
            condition.logic = -5;
            sFormulaElement sub = condition;
            sub.field = -1;
            condition.subConditions = {sub};
            c.doc.filters = {sFilter{{condition}, ""}, sFilter{{}, "empty"}};
        }};
    }

    void isShownEditedExportedAndSaved()
    {
        QFETCH(Damage, damage);
        useDamagedFile(damage);
    }
};

KZ_TEST_MAIN(DamagedDocumentTest)
#include "DamagedDocumentTest.moc"
