#include "editing/authors/PersonsDlg.h"

#include "editing/fields/ComboBox.h"
#include "editing/fields/DateEdit.h"
#include "editing/pictures/ImageManager.h"
#include "support/PackedDate.h"
#include "support/TestMain.h"
#include "support/database/TestCollection.h"
#include "support/dialogs/BoxAnswers.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QPlainTextEdit>

class PersonsDlgTest : public QObject
{
    Q_OBJECT

private slots:
    void aPersonSurvivesSaving()
    {
        TestCollection books(kBooksDocType);
        books.data.findOrAddPerson("Doe, John");
        const QString bio = QStringLiteral("one\r\ntwo\u00A0three");
        books.doc.persons[0].bio = bio;
        books.doc.persons[0].pseudonym = "Anon";
        books.doc.persons[0].note = "kept";
        {
            CPersonsDlgWin window(nullptr, &books.settings, &books.data);
            window.show();
            CPersonsDlg* dialog = window.mainWidget;
            dialog->personList->setCurrentRow(1);
            QCOMPARE(dialog->personList->currentItem()->text(), "Doe, John");

            dialog->bornEdit->setCursorPosition(dialog->bornEdit->text().size());
            QTest::keyClicks(dialog->bornEdit, "1965");
            QTest::keyClicks(dialog->countryCombo, "france");
            QTest::keyClicks(dialog->linksEdit, "example.org");
            dialog->genderCombo->setCurrentText("Male");
            for (const char* name : {"a.png", "b.png", "c.png"})
                QVERIFY(dialog->photoEditor->addImageFile(books.writePictureFile(name)));
            QVERIFY(!dialog->photoEditor->addButton->isEnabled());
            clickButton(&window, "Apply");
        }
        QVERIFY(books.saveAndReopen());
        const sPerson& person = books.doc.persons.at(0);
        QCOMPARE(person.born, packDate(1965, 0, 0));
        QCOMPARE(person.died, 0);
        QCOMPARE(person.gender, int(sPerson::Male));
        QCOMPARE(QStringList({person.country, person.links, person.bio, person.pseudonym, person.note}),
                 QStringList({"france", "example.org", bio, "Anon", "kept"}));
        QCOMPARE(person.photos.entries.size(), 3);
    }

    void addsInOrderAndDeletes()
    {
        TestCollection books(kBooksDocType);
        CPersonsDlgWin window(nullptr, &books.settings, &books.data);
        window.show();
        CPersonsDlg* dialog = window.mainWidget;
        for (const char* name : {"Twain", "Austen", "de Vega"}) {
            clickButton(&window, "Clear");
            QTest::keyClicks(dialog->lastNameEdit, name);
            clickButton(&window, "Add");
        }
        QCOMPARE(dialog->personList->currentRow(), 2);
        QCOMPARE(dialog->lastNameEdit->text(), "de Vega");

        DialogDriver driver;
        driver.expect(answerBox("No")).expect(answerBox("Yes", "DELETE selected person"));
        clickButton(&window, "Delete");
        clickButton(&window, "Delete");
        QCOMPARE(books.doc.persons.size(), 2);
        QCOMPARE(books.doc.persons.at(1).lastName, "Twain");
        QCOMPARE(dialog->lastNameEdit->text(), "");
    }
};

KZ_TEST_MAIN(PersonsDlgTest)
#include "PersonsDlgTest.moc"
