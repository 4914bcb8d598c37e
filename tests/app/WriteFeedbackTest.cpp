#include "controller/Collector.h"
#include "dialogs/InfoDlg.h"
#include "dialogs/StatusWidget.h"
#include "support/CameraJpeg.h"
#include "support/FileSizes.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "support/platform/SmallDisk.h"
#include "support/reports/PdfFiles.h"
#include "support/shell/TestProgram.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListWidget.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>

namespace {

// The commands that write a file or a folder of the user's choice.
enum class Output { Csv, Site, Pdf, Backup };

void acceptCsvFormat(QWidget* window)
{
    clickButton(window, "Ok");
}

// Queues the answers that lead `output` to write into `folder`, then `outcome` for the box that follows, if any, and
// runs it.
void write(const TestProgram& program, Output output, const QString& folder, DialogDriver& driver,
           const DialogDriver::Step& outcome = {})
{
    CTab* ribbon = program->tab;
    switch (output) {
    case Output::Csv:
        driver.expect(acceptCsvFormat).expect(typeFileName(folder + "/coins"));
        break;
    case Output::Site:
    case Output::Backup:
        driver.expect(typeFileName(folder));
        break;
    case Output::Pdf:
        driver.expect(typeFileName(folder + "/list")).expect(acceptPageSetUp);
        break;
    }
    if (outcome)
        driver.expect(outcome);
    switch (output) {
    case Output::Csv:
        return program.choose(ribbon->m_pExportList, "Export All to .CSV");
    case Output::Site:
        return program.choose(ribbon->m_pReportList, "HTML Report (browsable collection)");
    case Output::Pdf:
        return program.choose(ribbon->m_pReportList, "PDF List Report");
    case Output::Backup:
        return program.click(ribbon->m_pBackupButton);
    }
}

// Every entry under the folder.
QStringList entriesUnder(const QString& folder)
{
    QStringList entries;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        entries.append(it.next().mid(folder.size()));
    entries.sort();
    return entries;
}

// Gives each of the collection's pictures about `bytes`.
void enlargePictures(const QString& collection, qint64 bytes)
{
    for (const QFileInfo& picture : QDir(imagesFolderOf(collection)).entryInfoList({"*.jpg"}))
        putFile(picture.filePath(), noisyJpeg(bytes));
}

// What the message box shows of its text is all of it.
bool showsAllItsText(QWidget* box)
{
    const CInfoDlg* panel = box->findChild<CInfoDlg*>();
    const QLabel* label = panel->textLabel;
    return label->parentWidget() == panel && label->heightForWidth(label->width()) <= label->height() &&
           label->geometry().bottom() < panel->okButton->y();
}

// Coins with pictures, so that every output has pictures to copy or draw.
struct Coins : TestCollection {
    std::optional<TestProgram> program;

    Coins()
    {
        for (const char* title : {"Crown", "Florin", "Penny"})
            addPicture(addItem(title));
        QVERIFY(save());
        program.emplace(path());
        (*program)->listWidget->dataGrid->clearSelection(); // so that no command asks which items
    }
};

} // namespace

Q_DECLARE_METATYPE(Output)

class WriteFeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    // The cause and the place, once, and no half-written folder left on the disk.
    void aFailedWriteSaysWhyAndLeavesNothingHalfWritten_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<int>("access");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cause");
        const QString full = "There is not enough free space on the disk for ";
        const QString readOnly = "lies on a read-only file system";
        QTest::newRow("CSV on a full disk") << Output::Csv << int(SmallDisk::Writable) << "Can't create file!" << full;
        QTest::newRow("site on a full disk")
            << Output::Site << int(SmallDisk::Writable) << "Can't create file!" << full;
        QTest::newRow("PDF on a full disk") << Output::Pdf << int(SmallDisk::Writable) << "Can't create file!" << full;
        QTest::newRow("backup on a full disk")
            << Output::Backup << int(SmallDisk::Writable) << "Can't create Backup!" << full;
        QTest::newRow("CSV on a read-only disk")
            << Output::Csv << int(SmallDisk::ReadOnly) << "Can't create file!" << readOnly;
        QTest::newRow("site on a read-only disk")
            << Output::Site << int(SmallDisk::ReadOnly) << "Can't create file!" << readOnly;
        QTest::newRow("PDF on a read-only disk")
            << Output::Pdf << int(SmallDisk::ReadOnly) << "Can't create file!" << readOnly;
        QTest::newRow("backup on a read-only disk")
            << Output::Backup << int(SmallDisk::ReadOnly) << "Can't create Backup!" << readOnly;
    }
    void aFailedWriteSaysWhyAndLeavesNothingHalfWritten()
    {
        QFETCH(Output, output);
        QFETCH(int, access);
        QFETCH(QString, message);
        QFETCH(QString, cause);
        Coins coins;
        const SmallDisk disk(64 * 1024, SmallDisk::Access(access));
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        if (access == SmallDisk::Writable)
            QVERIFY(disk.fill());
        const QStringList before = entriesUnder(disk.path());

        DialogDriver driver;
        write(*coins.program, output, disk.path(), driver, [&](QWidget* box) {
            const QString text = boxText(box);
            QVERIFY2(text.startsWith(message + '\n') && text.contains(cause) && text.contains(disk.path() + '/') &&
                         text.count(disk.path()) == 1,
                     qPrintable(text));
            clickButton(box, "Ok");
        });
        QVERIFY(driver.isDone());
        QCOMPARE(entriesUnder(disk.path()), before);
    }

    // The items fit on the disk, but not their pictures: what was written stays, and the box says what it lacks and
    // why.
    void aWriteWithoutItsPicturesSaysWhy_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("CSV") << Output::Csv << "The file was written, but without these pictures:";
        QTest::newRow("backup") << Output::Backup << "but without their pictures.";
    }
    void aWriteWithoutItsPicturesSaysWhy()
    {
        QFETCH(Output, output);
        QFETCH(QString, message);
        Coins coins;
        // Each picture larger than the room that is left, which holds the items.
        constexpr qint64 kRoom = 48 * 1024;
        enlargePictures(coins.path(), 2 * kRoom);
        const SmallDisk disk(512 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        QVERIFY(disk.fill());
        const QString filler = disk.path() + "/filler";
        QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - kRoom));

        QString shown;
        DialogDriver driver;
        write(*coins.program, output, disk.path(), driver, [&](QWidget* box) {
            shown = boxText(box);
            QVERIFY(showsAllItsText(box));
            clickButton(box, "Ok");
        });
        QVERIFY(driver.isDone());
        QVERIFY2(shown.contains(message) && shown.contains(disk.path() + '/'), qPrintable(shown));
        QVERIFY2(shown.contains("No space left on device") || shown.contains("not enough free space"),
                 qPrintable(shown));
        const QStringList written = QDir(disk.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(written.size() == 2, qPrintable(written.join(' '))); // the filler and the file or the backup
        if (output == Output::Backup) {
            const QString backup = disk.path() + '/' + written.filter(".kz0").value(0);
            const QStringList inside = QDir(backup).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            QVERIFY2(inside.size() == 1 && shown.contains(backup + '/' + inside.value(0)), qPrintable(shown));
        }
    }

    // Room for some of the pages but not for the pictures: each file there is whole, the index among them, and the box
    // names what the site lacks with the cause in view, at Normal and at Big.
    void aSiteOnANearlyFullDiskIsWholeOrSaysWhatItLacks_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("Normal") << 1.0;
        QTest::newRow("Big") << 2.0;
    }
    void aSiteOnANearlyFullDiskIsWholeOrSaysWhatItLacks()
    {
        QFETCH(double, scale);
        Coins coins;
        constexpr qint64 kRoom = 40 * 1024;
        enlargePictures(coins.path(), 2 * kRoom);
        (*coins.program)->settings->textScale = scale;
        const SmallDisk disk(512 * 1024);
        if (!disk.isValid())
            QSKIP("This test may not mount a file system");
        QVERIFY(disk.fill());
        const QString filler = disk.path() + "/filler";
        QVERIFY(QFile::resize(filler, QFileInfo(filler).size() - kRoom));

        QString shown;
        DialogDriver driver;
        write(*coins.program, Output::Site, disk.path(), driver, [&](QWidget* box) {
            shown = boxText(box);
            QVERIFY(showsAllItsText(box));
            clickButton(box, "Ok");
        });
        QVERIFY(driver.isDone());
        QVERIFY2(shown.startsWith("The site was written, but without these files:\n" + disk.path() + "/items/"),
                 qPrintable(shown));
        QVERIFY2(shown.contains("No space left on device") || shown.contains("not enough free space"),
                 qPrintable(shown));

        const QString pictures = imagesFolderOf(coins.path()) + '/';
        QStringList written;
        for (QDirIterator it(disk.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo file(it.next());
            if (file.filePath() == filler)
                continue;
            written.append(file.fileName());
            const QByteArray content = contentOf(file.filePath());
            QVERIFY2(!content.isEmpty(), qPrintable(file.filePath()));
            QVERIFY2(!shown.contains(file.filePath()), qPrintable(file.filePath() + " is there and named missing"));
            if (file.suffix() == "html")
                QVERIFY2(content.trimmed().endsWith("</html>"), qPrintable(file.filePath()));
            else if (file.fileName().startsWith("img"))
                QCOMPARE(content, contentOf(pictures + file.fileName()));
            else
                QVERIFY2(!QImage::fromData(content).isNull(), qPrintable(file.filePath()));
        }
        QVERIFY2(written.contains("index.html"), qPrintable(written.join(' ')));
    }

    // In the status line, so that a success needs no answer.
    void aWriteSaysWhereItWent_data()
    {
        QTest::addColumn<Output>("output");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("file"); // in the chosen folder; empty for the folder itself
        QTest::newRow("CSV") << Output::Csv << "CSV file written:"
                             << "coins.csv";
        QTest::newRow("site") << Output::Site << "HTML site written:"
                              << "index.html";
        QTest::newRow("backup") << Output::Backup << "Backup of Coins written:"
                                << "";
    }
    void aWriteSaysWhereItWent()
    {
        QFETCH(Output, output);
        QFETCH(QString, notice);
        QFETCH(QString, file);
        Coins coins;
        const QTemporaryDir folder;
        DialogDriver driver;
        write(*coins.program, output, folder.path(), driver);
        QVERIFY(driver.isDone());
        const QString shown = (*coins.program)->stat->messages.value(0).text;
        QVERIFY2(shown.startsWith(notice + ' ' + folder.filePath(file)), qPrintable(shown));
        const QString written = shown.mid(notice.size() + 1);
        QVERIFY2(QFileInfo::exists(written), qPrintable(written));
    }

    void savingATemplateOrAPasswordSaysWhere()
    {
        Coins coins;
        const TestProgram& program = *coins.program;
        const QTemporaryDir folder;
        DialogDriver driver;
        driver.expect(typeFileName(folder.filePath("blank.kz")));
        program.choose(program->tab->m_pSaveAsList, "Save Template");
        QCOMPARE(program->stat->messages.value(0).text, "Template written: " + folder.filePath("blank.kz/blank.kz"));

        driver.expect(fillBox({"", "one", "one"}));
        program.click(program->tab->m_pPasswordButton);
        QCOMPARE(program->stat->messages.value(0).text, "New password saved in: " + coins.path());
        driver.expect(fillBox({"one", "", ""}));
        program.click(program->tab->m_pPasswordButton);
        QCOMPARE(program->stat->messages.value(0).text, "Password removed from: " + coins.path());
    }
};

KZ_TEST_MAIN(WriteFeedbackTest)
#include "WriteFeedbackTest.moc"
