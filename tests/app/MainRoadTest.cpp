#include "controller/OpenFileDlg.h"
#include "editing/pictures/ImageManager.h"
#include "newcollection/NewFileDlg.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/editing/EntryForm.h"
#include "support/shell/TestProgram.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QLineEdit>
#include <QTest>

namespace {

constexpr int kJourneyTimeoutMs = 60'000;

struct Stamp {
    QString title;
    QColor color;
};

void createStampsCollection(const TestProgram& program, const QString& folder)
{
    DialogDriver driver;
    driver.expect([](QWidget* chooser) { clickButton(chooser, "Generate standard Template"); });
    driver.expect(typeFileName(folder)).expect([](QWidget* dialog) {
        const auto* wizard = dialog->findChild<CNewFileDlg*>();
        QVERIFY(wizard);
        wizard->typeCombo->setCurrentText("Stamps");
        QTest::keyClicks(wizard->collectionNameEdit, "My stamps");
        clickButton(dialog, "Create");
    });
    program.click(program->dbNewButton);
    QTRY_VERIFY_WITH_TIMEOUT(driver.isDone() && !program->busy(), kJourneyTimeoutMs);
}

void addStamp(const TestProgram& program, const Stamp& stamp, const QString& scan)
{
    QVERIFY(TestCollection::plainImage(stamp.color, {300, 400}).save(scan));
    DialogDriver driver;
    driver.expect(inEntryForm([&](CEntryDlg& form) {
        typeInto(form, program->datafile->fieldIndexByKey("title"), stamp.title);
        QTest::mouseClick(form.imageStrip->addButton, Qt::LeftButton);
        clickButton(&form, "Ok");
    }));
    driver.expect(typeFileName(scan));
    program.click(program->addItemButton);
    QVERIFY(QFile::remove(scan));
}

// Pictures are stored as JPEG.
bool looksLike(const QImage& picture, const QColor& color)
{
    constexpr int kTolerance = 8;
    const QColor seen = picture.pixelColor(picture.rect().center());
    return qAbs(seen.red() - color.red()) + qAbs(seen.green() - color.green()) + qAbs(seen.blue() - color.blue()) <
           kTolerance;
}

} // namespace

class MainRoadTest : public QObject
{
    Q_OBJECT

private slots:
    void createAddBrowseSaveReopen()
    {
        const QTemporaryDir folder;
        TestProgram program;
        createStampsCollection(program, folder.path());
        QVERIFY(program->doc->isStampsCollection());

        const QList<Stamp> stamps = {{"Blue Mauritius", Qt::blue}, {"Penny Blak", Qt::black}, {"Red Mercury", Qt::red}};
        for (const Stamp& stamp : stamps)
            addStamp(program, stamp, folder.filePath("scan.png"));
        QCOMPARE(program.rowTitles().size(), 3);

        DialogDriver driver;
        driver.expect(inEntryForm([&](CEntryDlg& form) {
            typeInto(form, program->datafile->fieldIndexByKey("title"), "Penny Black");
            clickButton(&form, "Ok");
        }));
        program.doubleClickRow(program.rowTitles().indexOf("Penny Blak"));
        const QStringList titles = program.rowTitles();
        QVERIFY(titles.contains("Penny Black"));

        program.click(program->leftSaveButton);
        QVERIFY(!program->docView->modified);
        program.restart(program->datafile->databasePath());

        QCOMPARE(program.rowTitles(), titles);
        const int pictureField = program->datafile->fieldIndexByType(FIELD_IMAGE_LIST);
        for (int index = 0; index < stamps.size(); ++index) {
            program.clickRow(titles.indexOf(QString(stamps[index].title).replace("Blak", "Black")));
            QCOMPARE(program->docView->currentItem, index);

            const ImageEntries pictures = program->doc->recordAt(index)->getImageList(pictureField);
            QCOMPARE(pictures.size(), 1);
            QCOMPARE(pictures.first().name, "scan");
            QVERIFY(looksLike(program->m_pStorage->loadImage(pictures.first().number), stamps[index].color));
            QVERIFY(looksLike(program->m_pStorage->lookupCache(index).value(0), stamps[index].color));
        }
    }
};

KZ_TEST_MAIN(MainRoadTest)
#include "MainRoadTest.moc"
