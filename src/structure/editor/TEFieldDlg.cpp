#include "structure/editor/TEFieldDlg.h"

#include "database/DataFile.h"
#include "designer/TextDlg.h"
#include "dialogs/ColorDialog.h"
#include "dialogs/MessageBoxes.h"
#include "editing/fields/FormulaDlg.h"
#include "settings/FieldStyle.h"
#include "settings/Translation.h"
#include "structure/FieldCatalogue.h"
#include "structure/editor/TEPage.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr char kStyleId[] = "CTEFieldDlg";
constexpr QSize kWindowSize(440, 525);
constexpr QSize kLinePreviewSize(210, 24);
constexpr QSize kTallPreviewSize(210, 145);
constexpr int kMaxCaptionLength = 128;
constexpr int kMaxKeyLength = 32;
constexpr int kLastKeyNumber = 999;

constexpr char kFontEntry[] = "/Font";
constexpr char kColorEntry[] = "/Color";
constexpr char kAlignEntry[] = "/Align";

struct AlignChoice {
    const char* text;
    const char* stored;
};
constexpr AlignChoice kAlignChoices[] = {{"None", "none"}, {"Left", "left"}, {"Right", "right"}, {"Center", "center"}};

// What the dialog offers for a type.
enum Trait { Choices = 1, Alignment = 2, Currency = 4, Font = 8, Color = 16, Tall = 32 };

int traitsOf(int type)
{
    constexpr int kLine = Alignment | Font | Color;
    static const QMap<int, int> traits = {
        {FIELD_NUMBER, kLine | Currency},
        {FIELD_INTEGER, kLine | Currency},
        {FIELD_DATE, kLine},
        {FIELD_STRING, kLine},
        {FIELD_TEXT, Font | Color | Tall},
        {FIELD_IMAGE_LIST, Tall},
        {FIELD_CATEGORY, kLine | Choices},
        {FIELD_FIXED_CATEGORY, kLine | Choices},
        {FIELD_TAGS, Font | Color | Tall},
        {FIELD_RATING, Color},
        {FIELD_AUTHORS, Font | Color | Tall},
        {FIELD_FORMULA, kLine | Currency},
        {FIELD_LOCATION, Font | Color},
        {FIELD_TIME, kLine},
    };
    return traits.value(type, Choices | Font | Color);
}

template <typename Predicate>
QString keepCharacters(const QString& text, Predicate isKept)
{
    QString kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isKept);
    return kept;
}

QString keyFromId(const QString& id)
{
    return keepCharacters(id.toLower(), [](QChar c) { return c.isDigit() || (c >= u'a' && c <= u'z'); })
        .left(kMaxKeyLength);
}

bool isNumber(const QString& text)
{
    bool isInteger = false;
    text.toInt(&isInteger);
    return isInteger;
}

// The message, or null for a good ID. Layouts would read a key that is a number as a field's index.
const char* faultOfId(const QString& id, const QStringList& existingKeys)
{
    const QString key = keyFromId(id);
    if (isNumber(id) || isNumber(key))
        return "ID should not be a number!";
    if (key.isEmpty())
        return "Wrong ID!";
    return existingKeys.contains(key) ? "ID already exists!" : nullptr;
}

} // namespace

CTEFieldDlg::CTEFieldDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), datafile(datafile), predefinedFields(fieldCatalogue(datafile->doc.docType))
{
    createLeftColumn();
    createRightColumn();
    addButton(translateText("Ok"), StyleKind::OkButton, {130, 495, 80, 20}, &CTEFieldDlg::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, {230, 495, 80, 20}, &CTEFieldDlg::OnCancel);
    setUpWindow(translateText("Edit"), kWindowSize);
    scaleFixedLayout();
}

QLineEdit* CTEFieldDlg::addEdit(const char* label, int y)
{
    addLabel(translateText(label) + ':', {10, y, 140, 20});
    auto* edit = new QLineEdit(this);
    edit->setGeometry(10, y + 20, 190, 28);
    applyStyle(edit, StyleKind::Edit);
    return edit;
}

AweasomeComboBox* CTEFieldDlg::addCombo(const QRect& geometry)
{
    auto* combo = new AweasomeComboBox(false, kStyleId, settings, this);
    combo->setGeometry(geometry);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    return combo;
}

CTEFieldDlg::StyleColumn CTEFieldDlg::addStyleColumn(const QString& prefix, const char* heading, int x)
{
    StyleColumn column{prefix};
    addLabel(translateText(heading) + ':', {x, 115, 97, 20});
    column.fontButton = addButton(translateText("Font"), StyleKind::Button, {x, 135, 44, 20},
                                  [this, prefix] { chooseFont(prefix + kFontEntry); });
    column.colorButton = addButton(translateText("Color"), StyleKind::Button, {x + 47, 135, 44, 20},
                                   [this, prefix] { chooseColor(prefix + kColorEntry); });

    addLabel(translateText("Alignment") + ':', {x, 155, 97, 20});
    column.alignCombo = addCombo({x, 175, 92, 23});
    for (const AlignChoice& choice : kAlignChoices)
        column.alignCombo->addItem(translateText(choice.text), choice.stored);
    connect(column.alignCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, column] {
        field.properties[column.prefix + kAlignEntry] = column.alignCombo->currentData().toString();
        updateStyle();
    });
    return column;
}

void CTEFieldDlg::createLeftColumn()
{
    captionEdit = addEdit("Title", 10);
    idEdit = addEdit("ID", 60);
    idEdit->setEnabled(false);
    m_titleStyle = addStyleColumn("Title", "Field Name", 10);
    m_valueStyle = addStyleColumn("Edit", "Field Value", 109);

    addLabel(translateText("Values") + ':', {10, 200, 140, 20});
    valuesEdit = new AweasomePlainTextEdit(settings, kStyleId, this);
    valuesEdit->setGeometry(10, 222, 190, 255);
    valuesEdit->setTabChangesFocus(true);
    applyStyle(valuesEdit, StyleKind::Edit);
    m_formulaButton =
        addButton(translateText("Edit Formula"), StyleKind::Button, {40, 275, 120, 30}, &CTEFieldDlg::OnEditFormula);
}

void CTEFieldDlg::createRightColumn()
{
    addLabel(translateText("Type") + ':', {215, 10, 140, 20});
    typeCombo = addCombo({215, 30, 212, 28});
    connect(typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CTEFieldDlg::updateStyle);
    currencyBox = new AweasomeCheckBox(translateText("is Currency"), this);
    currencyBox->setGeometry(215, 58, 190, 25);
    applyStyle(currencyBox, StyleKind::CheckBox);

    m_previewCaption = addLabel(translateText("Preview") + ':', {215, 85, 212, 20});
    m_previewPicture = addLabel({}, {215, 105, 212, 150});
    m_previewPicture->setAlignment(Qt::AlignTop);

    addLabel(translateText("Predefined") + ':', {215, 260, 140, 20});
    predefinedList = new AweasomeListWidget(settings, kStyleId, this);
    predefinedList->setGeometry(215, 280, 212, 195);
    applyStyle(predefinedList, StyleKind::ItemView);
    predefinedList->addItem(translateText("Custom"));
    for (const sFieldDesc& entry : predefinedFields)
        predefinedList->addItem(entry.title);
    predefinedList->setCurrentRow(0);
    connect(predefinedList, &QListWidget::itemSelectionChanged, this, &CTEFieldDlg::OnFieldChanged);
}

void CTEFieldDlg::loadField()
{
    if (!typeCodes.contains(field.type))
        typeCodes.append(field.type);
    const QSignalBlocker blocker(typeCombo);
    typeCombo->clear();
    for (const int type : std::as_const(typeCodes))
        typeCombo->addItem(CDataFile::fieldTypeName(type));
    showField();
}

void CTEFieldDlg::showField()
{
    const auto selectQuietly = [](QComboBox* combo, int index) {
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(index);
    };
    selectQuietly(typeCombo, typeCodes.indexOf(field.type));
    for (const StyleColumn& column : {m_titleStyle, m_valueStyle}) {
        const QString stored = field.properties.value(column.prefix + kAlignEntry);
        selectQuietly(column.alignCombo, qMax(column.alignCombo->findData(stored), 0));
    }
    if (field.type == FIELD_IMAGE_LIST || field.type == FIELD_AUTHORS || field.key == "title") {
        typeCombo->setEnabled(false);
        predefinedList->setEnabled(false);
    }

    captionEdit->setText(field.caption);
    idEdit->setText(field.key);
    valuesEdit->setPlainText(field.values.isEmpty() ? QString() : field.values.join('\n') + '\n');
    m_formula = field.type == FIELD_FORMULA ? field.values : QStringList();
    currencyBox->setChecked(field.isCurrency());
    updateStyle();
}

void CTEFieldDlg::updateStyle()
{
    applyTitleFont(m_previewCaption, field.properties, 1.0);
    m_previewCaption->setAlignment(alignmentFromSettings(field.properties, true) | Qt::AlignVCenter);
    OnItemTypeChanged(typeCombo->currentIndex());
}

void CTEFieldDlg::OnItemTypeChanged(int index)
{
    if (index < 0)
        return;
    const int type = typeCodes[index];
    const int traits = traitsOf(type);
    showPreview(type, traits & Tall);

    valuesEdit->setEnabled(traits & Choices);
    if (!valuesEdit->isEnabled())
        valuesEdit->clear();
    currencyBox->setEnabled(traits & Currency);
    if (!currencyBox->isEnabled())
        currencyBox->setChecked(false);
    m_valueStyle.alignCombo->setEnabled(traits & Alignment);
    m_valueStyle.fontButton->setEnabled(traits & Font);
    m_valueStyle.colorButton->setEnabled(traits & Color);
    m_formulaButton->setVisible(type == FIELD_FORMULA);
}

void CTEFieldDlg::showPreview(int type, bool tall)
{
    // Drawn as on the template editor's canvas, which shows the page grown with the text.
    CTEPage canvas;
    canvas.setZoom(textScaleOf(this, settings));
    CTEPageItem tile(&canvas, settings, datafile, false);
    tile.resize(scaled(tall ? kTallPreviewSize : kLinePreviewSize));
    tile.setField(field);
    tile.setSampleText(SampleText::Shown);
    tile.setType(type);
    m_previewPicture->setPixmap(QPixmap::fromImage(tile.previewImage));
}

void CTEFieldDlg::chooseFont(const QString& entry)
{
    QFont font;
    const QString stored = field.properties.value(entry);
    if (stored.isEmpty() || !font.fromString(stored) || font.family().isEmpty())
        font = QFont("Arial", 12);

    CTextDlgWin window(datafile, settings, this);
    window.content->setTextFont(font);
    window.content->setText(translateText("Example Text"));
    window.exec();
    if (window.content->result == 0) {
        field.properties[entry] = window.content->textFont().toString();
        updateStyle();
    }
}

void CTEFieldDlg::chooseColor(const QString& entry)
{
    const QColor stored(field.properties.value(entry));
    if (const auto color = CColorDialog::pickColor(settings, stored.isValid() ? stored : Qt::black, this)) {
        field.properties[entry] = color->name();
        updateStyle();
    }
}

void CTEFieldDlg::OnFieldChanged()
{
    if (predefinedList->currentRow() > 0)
        applyPredefinedField();
}

void CTEFieldDlg::applyPredefinedField()
{
    QString key = field.key;
    if (const int row = predefinedList->currentRow(); row > 0) {
        const sFieldDesc& entry = predefinedFields[row - 1];
        field.caption = entry.caption;
        field.type = entry.type;
        field.values = entry.values;
        field.flags = entry.flags;
        field.style = entry.style;
        field.properties = entry.properties;
        key = entry.key;
    }
    if (idEdit->isEnabled())
        makeKeyUnique(key);
    showField();
}

// Leaves the key as it is when every numbered form is taken.
void CTEFieldDlg::makeKeyUnique(QString candidate)
{
    const QString stem = keepCharacters(candidate, [](QChar c) { return !c.isDigit(); });
    for (int number = 2; existingKeys.contains(candidate); ++number) {
        if (number > kLastKeyNumber)
            return;
        candidate = stem + QString::number(number);
    }
    field.key = candidate;
}

void CTEFieldDlg::OnEditFormula()
{
    CFormulaDlgWin window(datafile, settings, -1, this);
    CFormulaDlg& dialog = *window.mainWidget;
    dialog.formulaEdit->setPlainText(m_formula.value(0));
    dialog.setDefaultButton->hide();
    dialog.defaultButton->hide();
    if (allFields)
        dialog.fillFieldLists(*allFields);
    window.exec();
    if (dialog.result == CFormulaDlg::Confirmed)
        m_formula = QStringList{dialog.formulaEdit->toPlainText().trimmed()};
}

QStringList CTEFieldDlg::valuesFor(int type) const
{
    if (type == FIELD_FORMULA)
        return m_formula;
    // The copy of a Tags field keeps the tags, which the dialog does not show.
    if (type == FIELD_TAGS && field.type == FIELD_TAGS && idEdit->isEnabled())
        return field.values;

    QStringList values = valuesEdit->toPlainText().split('\n', Qt::SkipEmptyParts);
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

void CTEFieldDlg::refuse(const char* message, QWidget* culprit)
{
    culprit->setFocus();
    showInfoMessage(translateText("Error"), translateText(message), settings, this);
}

void CTEFieldDlg::OnOk()
{
    const QString caption = captionEdit->text().simplified().left(kMaxCaptionLength);
    if (caption.isEmpty())
        return refuse("Wrong name!", captionEdit);
    if (idEdit->isEnabled()) {
        if (const char* fault = faultOfId(idEdit->text(), existingKeys))
            return refuse(fault, idEdit);
        field.key = keyFromId(idEdit->text());
    }

    const int type = typeCodes.value(typeCombo->currentIndex(), field.type);
    field.values = valuesFor(type);
    field.type = type;
    field.caption = caption;
    if (traitsOf(type) & Currency)
        field.flags = (field.flags & ~sFieldDesc::Currency) | (currencyBox->isChecked() ? sFieldDesc::Currency : 0);
    // A field that has been through this dialog has all six style entries, if only empty.
    for (const QString& prefix : {m_titleStyle.prefix, m_valueStyle.prefix}) {
        for (const char* entry : {kFontEntry, kColorEntry, kAlignEntry})
            field.properties.insert(prefix + entry, field.properties.value(prefix + entry));
    }
    result = Accepted;
    closeWindow();
}

void CTEFieldDlg::OnCancel()
{
    result = Cancelled;
    closeWindow();
}
