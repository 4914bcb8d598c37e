#include "support/editing/EntryForm.h"

#include "editing/categories/CategoryManager.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/aweasome/AweasomeItemViews.h"

#include <QApplication>
#include <QDebug>
#include <QTest>

namespace {

constexpr int kAllDigits = 17;

void clickRow(QListWidget* list, int row)
{
    QVERIFY(list->isVisible() && !list->isRowHidden(row));
    QWidget* rowWidget = list->itemWidget(list->item(row));
    if (rowWidget)
        QTest::mouseClick(rowWidget, Qt::LeftButton);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

QString storedValue(const sFieldValue* value)
{
    QString text;
    QDebug out(&text);
    out.nospace().noquote() << qSetRealNumberPrecision(kAllDigits);
    if (const auto* number = valueCast<sNumberValue>(value))
        out << number->value;
    else if (const auto* integer = valueCast<sIntegerValue>(value))
        out << integer->value;
    else if (const auto* textual = valueCast<sTextualValue>(value))
        out << textual->text;
    else if (const auto* tags = valueCast<sTagsValue>(value))
        out << tags->tags;
    else if (const auto* authors = valueCast<sAuthorsValue>(value))
        out << authors->names.join('|');
    else if (const auto* formula = valueCast<sFormulaValue>(value))
        out << formula->script;
    else if (const auto* place = valueCast<sLocationValue>(value))
        out << place->latitude << ' ' << place->longitude;
    else if (const auto* pictures = valueCast<sImageListValue>(value))
        for (const sImageEntry& entry : pictures->entries)
            out << entry.number << ':' << entry.name << ' ';
    else
        out << "none";
    return text;
}

} // namespace

DialogDriver::Step inEntryForm(const std::function<void(CEntryDlg&)>& work)
{
    return [work](QWidget* dialog) {
        auto* window = qobject_cast<CEntryDlgWin*>(dialog);
        QVERIFY(window);
        QTRY_VERIFY(window->isActiveWindow());
        work(*window->content);
    };
}

void typeInto(const CEntryDlg& form, int field, const QString& text)
{
    QWidget* editor = form.editorOfField(field);
    QVERIFY(editor && editor->isVisible() && editor->isEnabled());
    editor->setFocus();
    QWidget* focused = form.window()->focusWidget();
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_Delete);
    QTest::keyClicks(focused, text);
}

void clickStars(const CEntryDlg& form, int field, int stars)
{
    constexpr int kMargins = 8;
    QWidget* editor = form.editorOfField(field);
    QTest::mouseClick(editor, Qt::LeftButton, {}, {stars * (editor->height() - kMargins), editor->height() / 2});
}

void clickTag(const CEntryDlg& form, int field, int row)
{
    clickRow(static_cast<CCategoryManager*>(form.editorOfField(field))->list, row);
}

void clickTab(const CEntryDlg& form, int row)
{
    clickRow(form.tabList, row);
}

QStringList storedValues(const slinedata& record)
{
    QStringList texts;
    for (const FieldValuePtr& value : record.values)
        texts << storedValue(value.get());
    return texts;
}
