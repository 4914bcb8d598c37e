#include "editing/entry/FieldEditor.h"

#include "database/DataFile.h"
#include "database/search/Categories.h"
#include "editing/categories/CategoryManager.h"
#include "editing/fields/ComboBox.h"
#include "editing/fields/DateEdit.h"
#include "editing/fields/FormulaDlg.h"
#include "editing/fields/FormulaWidget.h"
#include "editing/fields/LocationWidget.h"
#include "editing/fields/SLManager.h"
#include "editing/fields/TextEdit.h"
#include "editing/pictures/ImageManager.h"
#include "settings/AppSettings.h"
#include "settings/FieldStyle.h"
#include "settings/Translation.h"
#include "support/NumberText.h"
#include "support/PackedDate.h"
#include "widgets/CheckBoxListWidget.h"
#include "widgets/LineEdit.h"
#include "widgets/RatingWidget.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePushButton.h"
#include "widgets/aweasome/AweasomeTimeEdit.h"

#include <QPushButton>

namespace {

// In characters: what is stored of a text. A box takes no more than it stores.
constexpr int kNumberLength = 2000;
constexpr int kStringLength = 1000;
constexpr int kTextLength = 4000;
constexpr int kCategoryLength = 200;

constexpr int kMaxAuthors = 16;
constexpr QSize kIconSize(64, 64);
constexpr char kStyleId[] = "CEntryDlg QWidget ";
constexpr char kFlatLook[] = "redesign06062017";

// Never between the halves of a surrogate pair.
QString cutTo(const QString& text, int length)
{
    return text.left(text.size() > length && text[length].isLowSurrogate() ? length - 1 : length);
}

QString refusalText()
{
    return translateText("This is not stored: write the number with a decimal point and no thousands separators.");
}

QString refusalOf(const std::optional<double>& number)
{
    return number ? QString() : refusalText();
}

template <typename Widget>
class EditorOf : public FieldEditor
{
protected:
    EditorOf(const Context& context, int fieldIndex, StyleKind kind, Widget* widget)
        : FieldEditor(context, fieldIndex, widget, kind), edit(widget)
    {
    }

    void finishOnFocusOut() { connect(edit, &Widget::focusOut, this, &FieldEditor::finished); }

    void styleInnerList(QWidget* list, StyleKind kind) { context.settings->appstyle->applyWidgetStyle(list, kind); }

    Widget* const edit;
};

// Number, Integer and String.
class LineEditor : public EditorOf<CLineEdit>
{
public:
    LineEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit, new CLineEdit(context.controlHeld, page))
    {
        edit->setAlignment(alignment());
        edit->setMaxLength(type == FIELD_STRING ? kStringLength : kNumberLength);
        finishOnFocusOut();
        if (type == FIELD_STRING)
            connect(edit, &QLineEdit::textEdited, this, [this] { markPending(); });
        else
            connect(edit, &QLineEdit::textChanged, this, [this] { markRefused(edit, refusal()); });
    }

    QString refusal() const override
    {
        // What was loaded may be no number a box can take, such as "nan", and stays as long as it is not changed.
        const QString text = edit->text();
        const bool readable = type == FIELD_STRING || text == m_loadedText ||
                              (type == FIELD_NUMBER ? numberInBox(text).has_value() : integerInBox(text).has_value());
        return readable ? QString() : refusalText();
    }

private:
    void show(const slinedata& source, slinedata&) override
    {
        if (type == FIELD_NUMBER)
            m_loadedText = shownNumber(source.getDouble(index, type, key));
        else if (type == FIELD_INTEGER)
            m_loadedText = QString::number(source.getInt(index, type, key));
        else
            m_loadedText = source.getString(index, type, key);
        edit->setText(m_loadedText);
        edit->setCursorPosition(0);
    }

    QStringList content() const override { return {edit->text()}; }

    void write(slinedata& record) const override
    {
        if (type == FIELD_NUMBER)
            record.setNumber(index, numberInBox(edit->text()).value_or(0), key);
        else if (type == FIELD_INTEGER)
            record.setInt(index, integerInBox(edit->text()).value_or(0), type, key);
        else
            record.setText(index, cutTo(edit->text(), kStringLength), type, key);
    }

    QString m_loadedText;
};

class TextEditor : public EditorOf<CTextEdit>
{
public:
    TextEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit,
                   new CTextEdit(context.controlHeld, "QWidget", page, context.data))
    {
        edit->setMaxLength(kTextLength);
        finishOnFocusOut();
        connect(edit, &QPlainTextEdit::undoAvailable, this, [this](bool edited) {
            if (edited)
                markPending();
        });
    }

private:
    void show(const slinedata& source, slinedata&) override { edit->setValue(source.getString(index, type, key)); }
    QStringList content() const override { return {edit->value()}; }
    void write(slinedata& record) const override
    {
        record.setText(index, cutTo(edit->value(), kTextLength), type, key);
    }
};

class DateEditor : public EditorOf<CDateEdit>
{
public:
    DateEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit, new CDateEdit(context.controlHeld, page))
    {
        edit->setAlignment(alignment());
        edit->setDisplayFormat(context.data->doc.curSettings.dateFormat);
        edit->calendarButton()->setProperty(kFlatLook, true);
        finishOnFocusOut();
    }

private:
    void show(const slinedata& source, slinedata& record) override
    {
        const int date = source.getInt(index, type, key);
        const bool isDefault = &record == context.data->doc.templateRecord.get();
        edit->setCurrentDateOption(isDefault, isDefault && date == CDateEdit::kCurrentDate,
                                   translateText("Current date"));
        edit->setPackedDate(date);
    }

    QStringList content() const override { return {QString::number(edit->packedDate())}; }
    void write(slinedata& record) const override { record.setDate(index, edit->packedDate(), key); }
};

class TimeEditor : public EditorOf<AweasomeTimeEdit>
{
public:
    TimeEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit,
                   new AweasomeTimeEdit(kStyleId, context.controlHeld, context.settings, page))
    {
        edit->setAlignment(alignment());
        edit->setDisplayFormat("HH:mm");
        edit->addStyleSheet(edit->baseStyleSheet());
        finishOnFocusOut();
    }

private:
    void show(const slinedata& source, slinedata&) override
    {
        const QTime time = unpackTime(source.getInt(index, type, key));
        edit->setTime(time.isValid() ? time : QTime(0, 0));
    }

    // The seconds are not shown, so the user cannot have changed them.
    QStringList content() const override { return {edit->time().toString(edit->displayFormat())}; }
    void write(slinedata& record) const override { record.setTime(index, packTime(edit->time()), key); }
};

// Category and Fixed Category.
class CategoryEditor : public EditorOf<CComboBox>
{
public:
    CategoryEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::ComboBox,
                   new CComboBox(true, kStyleId, context.settings, context.controlHeld, page))
    {
        edit->lineEdit()->setAlignment(alignment());
        edit->setTextEditable(type == FIELD_CATEGORY);
        if (type == FIELD_CATEGORY)
            edit->lineEdit()->setMaxLength(kCategoryLength);
        edit->refreshStyle();
        finishOnFocusOut();
        connect(edit->lineEdit(), &QLineEdit::textEdited, this, [this] { markPending(); });
    }

private:
    void show(const slinedata& source, slinedata& record) override
    {
        const QStringList offered = type == FIELD_CATEGORY ? context.categoriesInUse->value(index) : field().values;
        edit->clear();
        edit->addItems(offered);

        const QString text = source.getString(index, type, key);
        const bool startsOnFirst = type == FIELD_FIXED_CATEGORY && &source != &record && !offered.contains(text);
        edit->setValue(startsOnFirst ? offered.value(0) : text);
    }

    QStringList content() const override { return {edit->currentText()}; }

    void write(slinedata& record) const override
    {
        const QString text = edit->currentText();
        if (type == FIELD_FIXED_CATEGORY) {
            record.setString(index, text, type, key);
            return;
        }
        const QString stored = cutTo(text, kCategoryLength);
        keepOnCategoryList(context.data->doc.docHeader[index], {record.getString(index, type, key), stored});
        record.setString(index, stored, type, key);
    }
};

class RatingEditor : public EditorOf<CRatingWidget>
{
public:
    RatingEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Rating, new CRatingWidget(context.controlHeld, page))
    {
        edit->editable = true;
        edit->addStyleSheet(edit->baseStyleSheet());
        if (const QString color = field().properties.value("Edit/Color"); !color.isEmpty()) {
            edit->starColor = QColor(color);
            edit->useDefaultColour = false;
        }
        finishOnFocusOut();
    }

private:
    bool isInKeyboardOrder() const override { return false; }
    void show(const slinedata& source, slinedata&) override { edit->setRating(source.getInt(index, type, key)); }
    QStringList content() const override { return {QString::number(edit->rating())}; }
    void write(slinedata& record) const override { record.setRating(index, edit->rating(), key); }
};

// Image List and Icon.
class PictureEditor : public EditorOf<CImageManager>
{
public:
    PictureEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::CompoundEditor,
                   new CImageManager(
                       page, context.data->doc.fieldType(fieldIndex) == FIELD_ICON ? 1 : CImageManager::kMaxImages,
                       context.storage, context.settings, context.dialog, context.scale))
    {
        edit->setProperty("isCImageManager", true);
        edit->database = context.data;
        edit->prescale = type == FIELD_ICON;
        edit->prescaleSize = kIconSize;
        styleInnerList(edit->thumbList, StyleKind::List);
        edit->styleImageList();
    }

private:
    bool isInKeyboardOrder() const override { return false; }

    ImageEntries picturesOf(const slinedata& source) const
    {
        if (type == FIELD_IMAGE_LIST)
            return source.getImageList(index, key);
        const int number = source.getInt(index, type, key);
        return {{number, QString::number(number)}};
    }

    void show(const slinedata& source, slinedata& record) override
    {
        edit->clear();
        for (const sImageEntry& entry : picturesOf(source)) {
            if (entry.number != 0)
                edit->addImageItem(entry);
        }
        if (&source == &record)
            edit->thumbList->setCurrentRow(0);
        edit->updateButtons();
    }

    QStringList content() const override
    {
        QStringList texts;
        for (const sImageEntry& entry : std::as_const(edit->images))
            texts << QString::number(entry.number) << entry.name;
        return texts;
    }

    void write(slinedata& record) const override
    {
        if (type == FIELD_IMAGE_LIST) {
            record.setImageList(index, edit->images.toVector(), key);
            return;
        }
        record.setInt(index, edit->images.value(0).number, type, key);
        // Tells the views that the thumbnails of a picture added or edited here must be made anew.
        if (const qint64 stamp = edit->stamps.value(0))
            record.setIconStamp(index, stamp, key);
    }
};

class TagsEditor : public EditorOf<CCategoryManager>
{
public:
    TagsEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::CheckList,
                   new CCategoryManager(context.controlHeld, context.data, context.settings, fieldIndex, page,
                                        context.scale))
    {
        styleInnerList(edit->list, StyleKind::InnerList);
        edit->list->applyHoverStyle();
        connect(edit->list, &CheckBoxCEListWidget::valuesCustomChanged, this, &FieldEditor::finished);
        connect(edit, &CCategoryManager::tagsRenumbered, this, [this](const TagRenumbering& renumbering) {
            markPending(); // the same ids may now stand for other tags
            emit tagsRenumbered(renumbering);
        });
    }

private:
    bool isInKeyboardOrder() const override { return false; }

    void show(const slinedata& source, slinedata& record) override
    {
        edit->record = &record;
        edit->setCategories(field().values, source.getTags(index, type, key), &source != &record);
    }

    void empty() override { edit->clearCategories(); } // a row for each tag of the collection

    QStringList content() const override
    {
        edit->updateCheckedList();
        QStringList ids;
        for (const int id : std::as_const(edit->checkedIndexes))
            ids << QString::number(id);
        return ids;
    }

    void write(slinedata& record) const override { record.setTags(index, edit->checkedIndexes, key); }
};

class AuthorsEditor : public EditorOf<CSLManager>
{
public:
    AuthorsEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(
              context, fieldIndex, StyleKind::CompoundEditor,
              new CSLManager(context.controlHeld, page, kMaxAuthors, context.settings, context.dialog, context.scale))
    {
        styleInnerList(edit->list, StyleKind::List);
        applyTitleEditFonts(nullptr, edit->list, field().properties, context.scale);
    }

private:
    bool isInKeyboardOrder() const override { return false; }

    void show(const slinedata& source, slinedata&) override
    {
        QStringList known;
        for (const sPerson& person : std::as_const(context.data->doc.persons))
            known << person.lastNameFirst();
        edit->setSuggestions(known);
        edit->setStrings(source.getAuthors(index, key));
    }

    QStringList content() const override { return edit->strings(); }

    void write(slinedata& record) const override
    {
        QStringList names = edit->strings();
        for (QString& name : names)
            name = context.data->findOrAddPerson(name);
        record.setAuthors(index, names, key);
    }
};

class FormulaEditor : public EditorOf<CFormulaWidget>
{
public:
    FormulaEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit,
                   new CFormulaWidget(context.controlHeld, context.data, context.settings, page, fieldIndex))
    {
        edit->valueEdit->setAlignment(alignment());
        connect(edit, &CFormulaWidget::formulaUpdated, this, &FieldEditor::formulaUpdated);
    }

private:
    void showTextOrNumber(const QString& text, const slinedata& record)
    {
        edit->valueEdit->setText(text.isEmpty() ? shownNumber(record.getDouble(index, type, key)) : text);
    }

    void showResult(const slinedata& record) override { showTextOrNumber(record.getFormulaText(index, key), record); }

    void show(const slinedata& source, slinedata& record) override
    {
        edit->formula = source.getFormulaScript(index, key);
        const QString text = source.getFormulaText(index, key);
        bool isNumber = false;
        if (&source == &record && !field().isTextFormula())
            text.toDouble(&isNumber);
        showTextOrNumber(isNumber ? QString() : text, record);
    }

    QStringList content() const override { return {edit->formula}; }
    void write(slinedata& record) const override
    {
        record.setFormulaScript(index, cutTo(edit->formula, CFormulaDlg::kScriptLength), key);
    }
};

class LocationEditor : public EditorOf<CLocationWidget>
{
public:
    LocationEditor(const Context& context, int fieldIndex, QWidget* page)
        : EditorOf(context, fieldIndex, StyleKind::Edit,
                   new CLocationWidget(context.controlHeld, context.settings, page))
    {
        edit->latitudeEdit()->setProperty(kFlatLook, true);
        edit->longitudeEdit()->setProperty(kFlatLook, true);
        edit->mapButton()->setProperty(kFlatLook, true);
        finishOnFocusOut();
        connect(edit->latitudeEdit(), &QLineEdit::textChanged, this,
                [this] { markRefused(edit->latitudeEdit(), refusalOf(edit->latitude())); });
        connect(edit->longitudeEdit(), &QLineEdit::textChanged, this,
                [this] { markRefused(edit->longitudeEdit(), refusalOf(edit->longitude())); });
    }

    QString refusal() const override { return edit->latitude() && edit->longitude() ? QString() : refusalText(); }

private:
    void show(const slinedata& source, slinedata&) override
    {
        const sLocationValue place = source.getLocationValue(index, key);
        edit->setLocation(place.latitude, place.longitude);
    }

    QStringList content() const override { return {edit->latitudeEdit()->text(), edit->longitudeEdit()->text()}; }
    void write(slinedata& record) const override
    {
        record.setLocation(index, edit->latitude().value_or(0), edit->longitude().value_or(0), key);
    }
};

template <typename Editor>
std::unique_ptr<FieldEditor> make(const FieldEditor::Context& context, int fieldIndex, QWidget* page)
{
    return std::make_unique<Editor>(context, fieldIndex, page);
}

struct EditorKind {
    int type;
    decltype(&make<LineEditor>) create;
};

constexpr EditorKind kEditorKinds[] = {
    {FIELD_NUMBER, make<LineEditor>},       {FIELD_INTEGER, make<LineEditor>},
    {FIELD_STRING, make<LineEditor>},       {FIELD_TEXT, make<TextEditor>},
    {FIELD_DATE, make<DateEditor>},         {FIELD_TIME, make<TimeEditor>},
    {FIELD_CATEGORY, make<CategoryEditor>}, {FIELD_FIXED_CATEGORY, make<CategoryEditor>},
    {FIELD_RATING, make<RatingEditor>},     {FIELD_IMAGE_LIST, make<PictureEditor>},
    {FIELD_ICON, make<PictureEditor>},      {FIELD_TAGS, make<TagsEditor>},
    {FIELD_AUTHORS, make<AuthorsEditor>},   {FIELD_FORMULA, make<FormulaEditor>},
    {FIELD_LOCATION, make<LocationEditor>},
};

} // namespace

std::unique_ptr<FieldEditor> FieldEditor::create(const Context& context, int fieldIndex, QWidget* page)
{
    const int type = context.data->doc.fieldType(fieldIndex);
    if (type == FIELD_AUTHORS && !context.data->doc.isBooksCollection())
        return nullptr;
    for (const EditorKind& kind : kEditorKinds) {
        if (kind.type == type)
            return kind.create(context, fieldIndex, page);
    }
    return nullptr;
}

QHash<int, QStringList> FieldEditor::categoriesInUse(const CDataFile& data,
                                                     const std::vector<std::unique_ptr<FieldEditor>>& editors)
{
    QVector<int> fields;
    for (const auto& editor : editors) {
        if (editor->type == FIELD_CATEGORY)
            fields.append(editor->index);
    }
    return categoryTextsInUse(data.doc, fields);
}
