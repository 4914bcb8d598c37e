#include "controller/SettingsDlg.h"
#include "settings/SettingsFile.h"

#include "support/FileSizeLimit.h"
#include "support/TestMain.h"
#include "support/Wheel.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/ScaledStyle.h"
#include "widgets/WheelRule.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QCheckBox>
#include <QStyleOptionButton>

class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    void storedNumbersSnapToThoseOnOffer_data()
    {
        QTest::addColumn<QVector<int>>("stored"); // minutes, backups
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("both off") << QVector{0, 0} << QVector{0, 0};
        QTest::newRow("between two") << QVector{7, 4} << QVector{5, 5};
        QTest::newRow("top of a range") << QVector{44, 8} << QVector{30, 7};
        QTest::newRow("above all") << QVector{500, 99} << QVector{120, 10};
    }

    void storedNumbersSnapToThoseOnOffer()
    {
        QFETCH(QVector<int>, stored);
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English"};
        settings.autoSaveMinutes = stored[0];
        settings.backupCount = stored[1];
        settings.updateCheckPeriod = UpdateCheckPeriod::Monthly;
        settings.textScale = 1.25;

        const DialogDriver noRestartMessage;
        CSettingsDlgWin(&settings, &collection.data, nullptr).mainWidget->OnOk();
        QTEST((QVector{settings.autoSaveMinutes, settings.backupCount}), "expected");
        QCOMPARE(settings.updateCheckPeriod, UpdateCheckPeriod::Monthly);
        QCOMPARE(settings.textScale, 1.0);
    }

    void anEmptiedBackupFolderMeansTheDefault()
    {
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English"};
        settings.backupFolder = "/elsewhere/";
        CSettingsDlgWin window(&settings, &collection.data, nullptr);
        window.mainWidget->backupFolderEdit->clear();
        const DialogDriver noRestartMessage;
        window.mainWidget->OnOk();
        QCOMPARE(settings.backupFolder, defaultBackupFolder());
    }

    void onlyOkStores()
    {
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English", "Deutsch"};
        settings.language.clear();
        CSettingsDlgWin window(&settings, &collection.data, nullptr);
        CSettingsDlg* dialog = window.mainWidget;
        window.show();
        dialog->languageCombo->setCurrentText("Deutsch");
        dialog->textScaleCombo->setCurrentText("Large");
        dialog->copyFilesCombo->setCurrentText("Shortcut");
        clickButton(&window, "Ask before deleting items");
        QTest::keyClick(&window, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_Return);
        clickButton(&window, "Cancel");
        QVERIFY(dialog->getResult() == CSettingsDlg::Cancelled && settings.textScale == 1.0);
        QVERIFY(collection.doc.dbSettings.value("askDeleteItemDB").isEmpty());

        DialogDriver driver;
        driver.expect(answerBox("Ok", "Please RESTART to change Language"));
        window.show();
        clickButton(&window, "Ok");
        QCOMPARE(dialog->getResult(), 0);
        QCOMPARE(settings.language, "Deutsch");
        QCOMPARE(collection.doc.dbSettings.value("askDeleteItemDB"), "skip_ask");
        QVERIFY(collection.doc.dbSettings.value("askDeleteImage").isEmpty());

        CAppSettings saved;
        saved.loadSettings();
        QVERIFY(saved.textScale == 1.5 && saved.copyFilesMode == CopyFilesMode::Shortcut);
    }

    // The check boxes grow with the text beside them, as do those of every window.
    void theCheckBoxesGrowWithTheText()
    {
        installScaledStyle(); // as the program does
        const auto measure = [](double textScale) {
            TestCollection collection;
            collection.settings.textScale = textScale;
            CSettingsDlgWin window(&collection.settings, &collection.data, nullptr);
            window.show();
            QList<std::pair<int, int>> sizes; // of the box and of its text
            for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
                QStyleOptionButton option;
                option.initFrom(box);
                const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
                sizes.append({indicator.height(), QFontInfo(box->font()).pixelSize()});
            }
            return sizes;
        };
        const auto normal = measure(1.0);
        const auto big = measure(2.0);
        QVERIFY(!normal.isEmpty());
        QCOMPARE(big.size(), normal.size());
        for (int i = 0; i < normal.size(); ++i) {
            QVERIFY2(big[i].second >= 2 * normal[i].second - 1, "the text grows");
            QVERIFY2(big[i].first >= 2 * normal[i].first - 1,
                     qPrintable(QString("a box of %1 px beside text of %2 px").arg(big[i].first).arg(big[i].second)));
        }
    }

    // Nothing to scroll here: a wheel turned idly changes no list, not even the first, which has the focus that the
    // window gave it as it opened.
    void aWheelOverTheListsChangesNoSetting()
    {
        installWheelRule(*qApp); // as the program does
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English", "Deutsch"};
        settings.language = "English";
        CSettingsDlgWin window(&settings, &collection.data, nullptr);
        CSettingsDlg* dialog = window.mainWidget;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(dialog->autoSaveCombo->hasFocus());
        const QList<AweasomeComboBox*> lists = dialog->findChildren<AweasomeComboBox*>();
        QCOMPARE(lists.size(), 6);
        QStringList shown;
        for (const AweasomeComboBox* list : lists)
            shown << list->currentText();

        for (AweasomeComboBox* list : lists)
            turnWheel(list, -3);
        for (int list = 0; list < lists.size(); ++list)
            QCOMPARE(lists[list]->currentText(), shown[list]);

        // Chosen with Tab, a list takes the wheel.
        dialog->backupFolderEdit->setFocus();
        QTest::keyClick(dialog->backupFolderEdit, Qt::Key_Backtab);
        QVERIFY(dialog->backupCountCombo->hasFocus());
        turnWheel(dialog->backupCountCombo, 1);
        QVERIFY(dialog->backupCountCombo->currentText() != shown[lists.indexOf(dialog->backupCountCombo)]);
    }

    // A key chooses the list that has the window's first focus only when it works on the value and the list takes it.
    // A chord with Ctrl or Alt carries a character, which the list would take for a search, yet it changes nothing.
    void onlyAKeyThatWorksOnTheListLetsTheWheelChangeIt_data()
    {
        QTest::addColumn<KeyChord>("chord");
        QTest::addColumn<bool>("choosesControl");
        for (const ChordCase& chord : chordCases())
            QTest::newRow(chord.name) << chord.chord << chord.choosesControl;
        QTest::newRow("Escape") << KeyChord{Qt::Key_Escape, {}, "\x1b"} << false;
        QTest::newRow("a typed digit") << KeyChord{Qt::Key_1, {}, "1"} << true; // "1 min", the first
    }

    void onlyAKeyThatWorksOnTheListLetsTheWheelChangeIt()
    {
        QFETCH(KeyChord, chord);
        installWheelRule(*qApp); // as the program does
        TestCollection collection;
        collection.settings.languageNames = QStringList{"English"};
        CSettingsDlgWin window(&collection.settings, &collection.data, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        AweasomeComboBox* autoSave = window.mainWidget->autoSaveCombo;
        QTRY_VERIFY(autoSave->hasFocus());

        bool changed = false;
        holdChord(&window, chord,
                  [&] { changed = wheelChanges(autoSave, [autoSave] { return autoSave->currentText(); }); });
        QTEST(changed, "choosesControl");
        QVERIFY(window.isVisible() && autoSave->hasFocus());
    }

    void okSaysWhenTheSettingsCannotBeWritten()
    {
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English"};
        CSettingsDlgWin window(&settings, &collection.data, nullptr);
        window.show();
        window.mainWidget->textScaleCombo->setCurrentText("Large");

        DialogDriver driver;
        driver.expect(answerBox("Ok", "The preferences could not be saved. They hold until the program ends.\n" +
                                          settings.getSettingsFile() + " could not be written.\nFile too large"));
        {
            const FileSizeLimit fullDisk(10);
            clickButton(&window, "Ok");
        }
        QVERIFY(!window.isVisible() && settings.textScale == 1.5);
    }

    // The choices would go into the empty document, and be gone when a database opens.
    void askingBeforeDeletingNeedsAnOpenDatabase()
    {
        TestCollection collection;
        CAppSettings& settings = collection.settings;
        settings.languageNames = QStringList{"English"};
        CStorage storage;
        CDataFile none(&storage, &settings);
        none.doc.dbSettings.insert("askDeleteItemDB", "skip_ask");

        CSettingsDlgWin window(&settings, &none, nullptr);
        CSettingsDlg* dialog = window.mainWidget;
        QVERIFY(!dialog->askDeleteItemsCheck->isEnabled() && !dialog->askDeleteImageCheck->isEnabled());
        dialog->OnOk();
        QCOMPARE(none.doc.dbSettings, (QMap<QString, QString>{{"askDeleteItemDB", "skip_ask"}}));

        CSettingsDlgWin open(&settings, &collection.data, nullptr);
        QVERIFY(open.mainWidget->askDeleteItemsCheck->isEnabled() && open.mainWidget->askDeleteImageCheck->isEnabled());
    }
};

KZ_TEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"
