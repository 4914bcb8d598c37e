#include "support/dialogs/BoxAnswers.h"

#include "dialogs/InfoDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

DialogDriver::Step answerBox(const QString& button, const QString& expectedText)
{
    return [=](QWidget* dialog) {
        QVERIFY2(qobject_cast<CInfoDlgWin*>(dialog), dialog->metaObject()->className());
        QVERIFY2(boxText(dialog).contains(expectedText), qPrintable("The box says: " + boxText(dialog)));
        clickButton(dialog, button);
    };
}

DialogDriver::Step closeBox(const QString& expectedText)
{
    return [=](QWidget* dialog) {
        QVERIFY2(qobject_cast<CInfoDlgWin*>(dialog), dialog->metaObject()->className());
        QVERIFY2(boxText(dialog).contains(expectedText), qPrintable("The box says: " + boxText(dialog)));
        QVERIFY(dialog->windowHandle());
        QCloseEvent close;
        QCoreApplication::sendEvent(dialog->windowHandle(), &close);
        QVERIFY2(!dialog->isVisible(), "The box refused to close");
    };
}

DialogDriver::Step fillBox(const QStringList& entries, const QString& button)
{
    return [=](QWidget* dialog) {
        const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
        QVERIFY2(entries.size() <= edits.size(), qPrintable("Too few edits in: " + dialog->windowTitle()));
        for (int i = 0; i < entries.size(); ++i) {
            edits[i]->selectAll();
            QTest::keyClick(edits[i], Qt::Key_Backspace);
            for (const QChar character : entries[i]) {
                // QTest knows key codes for ASCII only.
                if (character.unicode() < 0x80)
                    QTest::keyClick(edits[i], character.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, edits[i], Qt::Key_unknown, character, Qt::NoModifier);
            }
        }
        clickButton(dialog, button);
    };
}

QString boxText(QWidget* dialog)
{
    const auto* box = qobject_cast<CInfoDlgWin*>(dialog);
    if (!box)
        return {};
    // Without the invisible breaks that let long words wrap. A box of a list has it below its text, and a line below.
    QString text = box->mainWidget->textLabel->text().remove(QChar(0x200B));
    if (const auto* list = box->findChild<QPlainTextEdit*>(QStringLiteral("list")))
        text += '\n' + list->toPlainText();
    if (const auto* footer = box->findChild<QLabel*>(QStringLiteral("footer")))
        text += '\n' + footer->text();
    return text;
}

void clickButton(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() != text || !button->isVisible() || !button->isEnabled())
            continue;
        // A check box takes no clicks to the right of its text.
        const int x = qobject_cast<QCheckBox*>(button) ? 8 : button->width() / 2;
        QTest::mouseClick(button, Qt::LeftButton, {}, {x, button->height() / 2});
        return;
    }
    QFAIL(qPrintable(QString("No usable button \"%1\" in \"%2\"").arg(text, dialog->windowTitle())));
}

DialogDriver::Step typeFileName(const QString& path)
{
    return [path](QWidget* dialog) {
        QVERIFY(qobject_cast<QFileDialog*>(dialog));
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        edit->setText(path);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

void acceptPageSetUp(QWidget* dialog)
{
    clickButton(dialog, "Ok");
}
