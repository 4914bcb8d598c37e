#include "reports/wizard/WizardContentList.h"

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/Storage.h"
#include "designer/PaperSizeDlg.h"
#include "designer/ReportDocument.h"
#include "designer/page/FieldKinds.h"
#include "dialogs/MessageBoxes.h"
#include "reports/custom/ReportFiles.h"
#include "settings/Translation.h"
#include "widgets/FieldTiles.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeSpinBox.h"

#include <QDir>
#include <QLineEdit>

namespace {

const QString kStyleId = QStringLiteral("CWizardContentList");

constexpr QSize kChecklistSize(580, 285);
constexpr QSize kCardsSize(580, 385);
constexpr QRect kFieldOrderRect(15, 25, 180, 190);
constexpr QRect kAvailableFieldsRect(205, 25, 180, 190);
constexpr int kHalfWidth = 80;   // of "Columns" and "Rows" side by side
constexpr int kRowsOffset = 90;  // from the one to the other
constexpr int kCheckOffset = 13; // of each check box from the row that they share

// The rows of the column of controls.
enum Row { TitleRow, ColumnsRow, ChecksRow, PageSettingsRow, LineHeightRow, LayoutRow, ImagesRow };

constexpr QRect controlRect(Row row, int width = 170)
{
    return {400, 24 + 46 * row, width, 25};
}

constexpr QRect captionRect(Row row)
{
    return {400, 5 + 46 * row, 150, 20};
}

bool isOffered(int fieldType, WizardMode mode)
{
    // Cards get their pictures without being asked.
    if (fieldType == FIELD_IMAGE_LIST)
        return mode == WizardMode::Checklist;
    return isOfferedAsText(fieldType, false);
}

} // namespace

CWizardContentList::CWizardContentList(CDataFile* dataFile, CAppSettings* settings, WizardMode mode, QWidget* window)
    : DialogPanel(settings, window), dataFile(dataFile), mode(mode), reportName(translateText("Untitled"))
{
    const QSize size = makesCards() ? kCardsSize : kChecklistSize;
    setUpWindow(makesCards() ? translateText("Cards Wizard") : translateText("Checklist Wizard"), size);
    applyStyle(this, StyleKind::SmallDialog);
    createLists();
    createControls();

    const QRect okRect(size.width() / 2 - 90, size.height() - 30, 80, 20);
    addButton(translateText("Ok"), StyleKind::OkButton, okRect, &CWizardContentList::OnOk)->setDefault(true);
    addButton(translateText("Cancel"), StyleKind::CancelButton, okRect.translated(100, 0), &CWizardContentList::OnExit);
    scaleFixedLayout();
    for (FieldTileColumn* column : {fieldOrder, availableFields})
        column->setScale(textScaleOf(this, settings));
}

void CWizardContentList::createLists()
{
    fieldOrder = addTileList(settings, this, kFieldOrderRect, FieldTileColumn::Drops::Kept);
    availableFields = addTileList(settings, this, kAvailableFieldsRect, FieldTileColumn::Drops::Swallowed);
    connect(fieldOrder, &FieldTileColumn::itemSel, this, &CWizardContentList::OnItemSelected);

    const QVector<sFieldDesc>& fields = dataFile->doc.docHeader;
    for (int index = 0; index < fields.size(); ++index) {
        if (isOffered(fields[index].type, mode))
            availableFields->appendTile(index, fields[index].caption);
    }
}

void CWizardContentList::createControls()
{
    const WizardChoices initial;
    titleCombo = addCombo({"Hide", "Top", "Bottom"}, controlRect(TitleRow));
    columnsSpin =
        addSpin(1, 10, initial.columns, makesCards() ? controlRect(ColumnsRow, kHalfWidth) : controlRect(ColumnsRow));
    if (makesCards())
        rowsSpin = addSpin(1, 20, initial.rows, controlRect(ColumnsRow, kHalfWidth).translated(kRowsOffset, 0));
    dateCheck = addCheck("Date", controlRect(ChecksRow).translated(0, -kCheckOffset));
    pageNumbersCheck = addCheck("Page Numbers", controlRect(ChecksRow).translated(0, kCheckOffset));
    addButton(translateText("Page settings"), StyleKind::Button, controlRect(PageSettingsRow),
              &CWizardContentList::slotOnListSetting);
    lineHeightSpin = addSpin(3, 10, makesCards() ? 4 : 3, controlRect(LineHeightRow));
    if (makesCards()) {
        layoutCombo = addCombo({"Vertical", "Horizontal"}, controlRect(LayoutRow));
        imagesSpin = addSpin(1, 10, initial.images, controlRect(ImagesRow));
    }

    connect(titleCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CWizardContentList::slotOnTitle);
    slotOnTitle(titleCombo->currentIndex());
}

AweasomeComboBox* CWizardContentList::addCombo(std::initializer_list<const char*> entries, const QRect& geometry)
{
    auto* combo = new AweasomeComboBox(false, kStyleId, settings, this);
    for (const char* entry : entries)
        combo->addItem(translateText(entry));
    combo->setGeometry(geometry);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    return combo;
}

AweasomeSpinBox* CWizardContentList::addSpin(int minimum, int maximum, int value, const QRect& geometry)
{
    auto* spin = new AweasomeSpinBox(kStyleId, settings, this);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    spin->setGeometry(geometry);
    return spin;
}

AweasomeCheckBox* CWizardContentList::addCheck(const char* text, const QRect& geometry)
{
    auto* check = new AweasomeCheckBox(translateText(text), this);
    check->setGeometry(geometry);
    applyStyle(check, StyleKind::CheckBox);
    return check;
}

void CWizardContentList::paintCaptions(QPainter& painter)
{
    drawCaption(painter, {20, 5, 160, 20}, "Field order", Qt::AlignCenter);
    drawCaption(painter, {205, 5, 160, 20}, "Available fields", Qt::AlignCenter);
    drawCaption(painter, captionRect(TitleRow), "Title");
    drawCaption(painter, captionRect(ColumnsRow), "Columns");
    drawCaption(painter, captionRect(LineHeightRow), "Line Height");
    if (makesCards()) {
        drawCaption(painter, captionRect(ColumnsRow).translated(kRowsOffset, 0), "Rows");
        drawCaption(painter, captionRect(LayoutRow), "Layout");
        drawCaption(painter, captionRect(ImagesRow), "Images");
    }
}

void CWizardContentList::OnItemSelected(FieldTile* tile)
{
    for (FieldTile* other : fieldOrder->tiles())
        other->setSelected(other == tile);
}

void CWizardContentList::slotOnTitle(int val)
{
    const bool hasTitle = WizardChoices::TitlePlace(val) != WizardChoices::TitlePlace::Hidden;
    dateCheck->setEnabled(hasTitle);
    pageNumbersCheck->setEnabled(hasTitle);
}

void CWizardContentList::slotOnListSetting()
{
    CPaperSizeDlgWin paper(settings, this, CPaperSizeDlg::Variant::Report);
    paper.dialog->titleEdit->setText(reportName);
    paper.dialog->setPageSize(pageSize);
    if (paper.run()) {
        reportName = paper.dialog->titleEdit->text();
        pageSize = paper.dialog->pageSize();
    }
}

WizardChoices CWizardContentList::choices() const
{
    WizardChoices chosen;
    chosen.mode = mode;
    chosen.fields = fieldOrder->fieldIndexes();
    chosen.reportName = reportName;
    chosen.pageSize = pageSize;
    chosen.columns = columnsSpin->value();
    chosen.lineHeight = lineHeightSpin->value();
    chosen.title = WizardChoices::TitlePlace(titleCombo->currentIndex());
    chosen.date = dateCheck->isChecked();
    chosen.pageNumbers = pageNumbersCheck->isChecked();
    if (makesCards()) {
        chosen.rows = rowsSpin->value();
        chosen.cardLayout = WizardChoices::CardLayout(layoutCombo->currentIndex());
        chosen.images = imagesSpin->value();
    }
    return chosen;
}

void CWizardContentList::OnOk()
{
    if (fieldOrder->tiles().isEmpty()) {
        // The window stays open, with what the user set, for the drag that was missing.
        showInfoMessage(translateText("Message"), translateText("Drag at least one field into \"Field order\"."),
                        settings, this);
        return;
    }

    if (refusesReadOnly(*dataFile, this, translateText("Can't save report!")))
        return;
    ReportDocument report(dataFile, settings);
    layOutWizardReport(report, choices());
    const QString folder = dataFile->m_pStorage->imageFolder();
    const QString path = folder + firstFreeReportName(folder, QStringLiteral("wizard_report"));
    if (!QDir().mkpath(folder) || !report.saveFile(path)) {
        showInfoMessage(translateText("Error"), translateText("Can't save report!"), settings, this);
        return;
    }
    reportPath = path;
    result = 0;
    closeWindow();
}
