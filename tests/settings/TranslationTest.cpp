#include "settings/Translation.h"
#include "platform/AtomicFile.h"
#include "support/TestMain.h"
#include "support/settings/TestSettings.h"

#include <QTextCodec>

class TranslationTest : public QObject
{
    Q_OBJECT

private:
    QString languageFile(const QString& text, const char* encoding = "UTF-16LE")
    {
        const QString marked = QChar(QChar::ByteOrderMark) + text;
        const QByteArray bytes =
            QTextEncoder(QTextCodec::codecForName(encoding), QTextCodec::IgnoreHeader).fromUnicode(marked);
        const QString path = m_folder.filePath("test.lng");
        return writeFileAtomically(path, bytes) ? path : QString();
    }

    QTemporaryDir m_folder;

private slots:
    void cleanup() { loadTranslation({}); }

    void linesAreTakenAsTheyStand_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("translation");
        QTest::newRow("plain") << "Open##Öffnen"
                               << "Öffnen";
        QTest::newRow("carriage returns end lines") << "a##b\r\nOpen##Öffnen\r\n"
                                                    << "Öffnen";
        QTest::newRow("letter with a carriage-return byte") << "Open##Začít"
                                                            << "Začít";
        QTest::newRow("first line wins") << "Open##Eins\nOpen##Zwei"
                                         << "Eins";
        QTest::newRow("blank line goes by") << "\n\nOpen##Auf"
                                            << "Auf";
        QTest::newRow("two dividers") << "Open##Eins##Zwei"
                                      << "Open";
        QTest::newRow("empty translation") << "Open##"
                                           << "Open";
        QTest::newRow("blanks belong to the texts") << "Open ##Eins\nOpen## Zwei"
                                                    << " Zwei";
        QTest::newRow("letter case counts") << "open##Eins"
                                            << "Open";
        QTest::newRow("rest of an overlong line") << QString(4096, 'x') + "Open##Rest"
                                                  << "Rest";
    }

    void linesAreTakenAsTheyStand()
    {
        QFETCH(QString, file);
        for (const char* encoding : {"UTF-16LE", "UTF-16BE"}) {
            loadTranslation(languageFile(file, encoding));
            QTEST(translateText("Open"), "translation");
        }
    }

    void aTranslationLeadsBackToItsFirstKey()
    {
        loadTranslation(languageFile("Close##Zu\nShut##Zu\nClose##Schließen"));
        QCOMPARE(translationKeyOf("Zu"), "Close");
        QCOMPARE(translationKeyOf("Schließen"), "Close");
        QCOMPARE(translationKeyOf("Auf"), "Auf");
    }

    void aMissingFileLeavesEnglish()
    {
        const TestLanguage german({{"Open", "Öffnen"}});
        QCOMPARE(translateText("Open"), "Öffnen");
        loadTranslation(m_folder.filePath("missing.lng"));
        QCOMPARE(translateText("Open"), "Open");
    }

    void theSavedLanguageIsLoadedWithTheSettings()
    {
        TestSettings settings;
        QVERIFY(QFile::exists(settings.languageFiles.value(settings.languageNames.indexOf("English"))));
        settings.languageNames << "Deutsch";
        settings.languageFiles << languageFile("Open##Öffnen");

        for (const auto& [language, text] : {std::pair{"deutsch", "Open"}, std::pair{"Deutsch", "Öffnen"}}) {
            settings.language = language;
            QVERIFY(settings.saveSettings());
            settings.loadSettings();
            QCOMPARE(translateText("Open"), text);
        }
    }
};

KZ_TEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
