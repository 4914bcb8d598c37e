#include "structure/DBStructureDlg.h"
#include "database/ReadOnly.h"

#include "database/DataFile.h"
#include "database/images/CollectionIcons.h"
#include "database/images/Storage.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "structure/CollectionIconList.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

const QString kStyleId = QStringLiteral("CDBStructureDlg");

constexpr QSize kWindowSize(700, 620);
constexpr QRect kStep1(16, 10, 684, 575);
constexpr QRect kStep2(6, 10, 694, 560);
constexpr QRect kCancel(215, 590, 80, 20);
constexpr QRect kBack(310, 590, 80, 20);
constexpr QRect kForward(400, 590, 80, 20);

// On the pages.
constexpr QRect kName(0, 30, 450, 22);
constexpr QRect kMaxImageSize(480, 30, 150, 22);
constexpr QRect kIcons(0, 80, 668, 400);
constexpr QRect kCustomIcon(0, 490, 180, 20);
constexpr QRect kShowAll(200, 490, 100, 20);
constexpr QRect kFirstOption(0, 520, 330, 22);
constexpr QRect kSecondOption(0, 548, 330, 22);
constexpr QRect kPreviewCount(620, 490, 50, 22);
constexpr QRect kPreviewQuality(590, 520, 80, 22);
constexpr QRect kTitleField(545, 550, 125, 20);
constexpr QRect kFieldTable(10, 5, 670, 500);

struct Caption {
    const char* text;
    QRect place;
    Qt::AlignmentFlag side;
};
constexpr Caption kCaptions[] = {
    {"Collection Name", {0, 10, 450, 20}, Qt::AlignLeft},
    {"Max Image Size", {480, 10, 200, 20}, Qt::AlignLeft},
    {"Choose Icon", {0, 60, 668, 20}, Qt::AlignLeft},
    {"Images for preview:", {410, 490, 200, 20}, Qt::AlignRight},
    {"Preview quality:", {385, 520, 200, 20}, Qt::AlignRight},
    {"Title field:", {342, 550, 200, 20}, Qt::AlignRight},
};

// The first also stands for a stored size that is not offered, so that Finish then shrinks as little as it can.
constexpr int kImageEdges[] = {4096, 320, 640, 800, 1024, 1280, 1600, 2048, 3072};

constexpr int kKeyWidth = 120;
constexpr int kNameWidth = 380;

QTableWidgetItem* readOnlyCell(const QString& text)
{
    auto* cell = new QTableWidgetItem(text);
    cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return cell;
}

} // namespace

CDBStructureDlg::CDBStructureDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), datafile(datafile), step1Page(addPage(kStep1)), step2Page(addPage(kStep2))
{
    createNameAndSize();
    createIconControls();
    createOptions();
    createPreviewControls();
    createFieldTable();
    cancelButton = addButton(translateText("Cancel"), StyleKind::CancelButton, kCancel, &CDBStructureDlg::OnCancel);
    backButton = addButton(translateText("Back"), StyleKind::OkButton, kBack, &CDBStructureDlg::OnStep1);
    nextButton = addButton(translateText("Next"), StyleKind::OkButton, kForward, &CDBStructureDlg::OnStep2);
    finishButton = addButton(translateText("Finish"), StyleKind::OkButton, kForward, &CDBStructureDlg::OnOk);
    setUpWindow(translateText("Database Settings"), kWindowSize);
    scaleFixedLayout({step1Page, step2Page});

    fillFieldTable();
    OnStep1();
}

QWidget* CDBStructureDlg::addPage(const QRect& place)
{
    auto* page = new QWidget(this);
    page->setGeometry(place);
    page->setObjectName("stepPage");
    page->setStyleSheet("#stepPage { background: transparent; border: none; }");
    return page;
}

AweasomeComboBox* CDBStructureDlg::addComboBox(const QRect& place)
{
    auto* box = new AweasomeComboBox(false, kStyleId, settings, step1Page);
    box->setGeometry(place);
    applyStyle(box, StyleKind::ComboBox);
    box->refreshStyle();
    return box;
}

AweasomeCheckBox* CDBStructureDlg::addCheckBox(const char* text, const QRect& place)
{
    auto* box = new AweasomeCheckBox(translateText(text), step1Page);
    box->setGeometry(place);
    applyStyle(box, StyleKind::CheckBox);
    return box;
}

void CDBStructureDlg::createNameAndSize()
{
    nameEdit = new QLineEdit(datafile->doc.docName, step1Page);
    nameEdit->setGeometry(kName);
    applyStyle(nameEdit, StyleKind::Edit);

    maxImageSizeBox = addComboBox(kMaxImageSize);
    for (const int edge : kImageEdges)
        maxImageSizeBox->addItem(QString("%1x%1").arg(edge), QSize(edge, edge));
    maxImageSizeBox->setCurrentIndex(qMax(maxImageSizeBox->findData(datafile->doc.maxImageSize), 0));
}

void CDBStructureDlg::createIconControls()
{
    iconList = new CollectionIconList(settings, kStyleId, step1Page);
    iconList->setGeometry(kIcons);
    applyStyle(iconList, StyleKind::List);
    iconList->applyExtraStyle();
    iconList->addIcon(datafile->doc.icon);
    iconList->setCurrentRow(0);

    customIconButton =
        addButton(translateText("Custom Icon"), StyleKind::Button, kCustomIcon, &CDBStructureDlg::OnCustomIcon);
    showAllButton = addButton(translateText("Show All"), StyleKind::Button, kShowAll, &CDBStructureDlg::OnShowAll);
    for (QPushButton* button : {customIconButton, showAllButton}) {
        const QRect place = button->geometry();
        button->setParent(step1Page);
        button->setGeometry(place);
    }
}

void CDBStructureDlg::createOptions()
{
    const sDocument& doc = datafile->doc;
    if (doc.isBooksCollection()) {
        nameOrderBox = addCheckBox("Change first name to last name", kFirstOption);
        nameOrderBox->setChecked(doc.dbSettings.value(DbSetting::kReverseAuthorNames) == "true");
    }

    localizeBox = addCheckBox("Localize to Current Language ?", nameOrderBox ? kSecondOption : kFirstOption);
    localizeBox->setHidden(settings->isEnglish() || doc.dbSettings.value(DbSetting::kLocalized) == "true");
    connect(localizeBox, &QCheckBox::toggled, this, &CDBStructureDlg::OnCurLang);
}

void CDBStructureDlg::createPreviewControls()
{
    const sDocument& doc = datafile->doc;
    const auto addChoice = [this](const QRect& place, const QStringList& entries, int setting) {
        AweasomeComboBox* box = addComboBox(place);
        box->addItems(entries);
        box->setCurrentIndex(qBound(0, setting - 1, entries.size() - 1));
        return box;
    };
    previewCountBox = addChoice(kPreviewCount, {"1", "2", "3"}, doc.imagesForPreview);
    previewQualityBox = addChoice(
        kPreviewQuality, {translateText("Low"), translateText("Medium"), translateText("High")}, doc.previewQuality);

    titleFieldBox = addComboBox(kTitleField);
    for (const sGridColumn& column : std::as_const(datafile->viewState.gridColumns))
        titleFieldBox->addItem(column.caption, column.fieldIndex);
    titleFieldBox->setCurrentIndex(qMax(titleFieldBox->findData(doc.titleFieldIndex), 0));
}

void CDBStructureDlg::createFieldTable()
{
    fieldTable = new AweasomeTableWidget(settings, kStyleId, step2Page);
    fieldTable->setGeometry(kFieldTable);
    appendStyleSheet(fieldTable, "QTableWidget, QHeaderView { font-size: 12px; } "
                                 "QLineEdit { color: black; background-color: white; } QMenu { background: white; }");

    const QStringList headers{translateText("ID"), translateText("Name"), translateText("Type")};
    fieldTable->setColumnCount(headers.size());
    fieldTable->setHorizontalHeaderLabels(headers);
    fieldTable->setColumnWidth(KeyColumn, kKeyWidth);
    fieldTable->setColumnWidth(NameColumn, kNameWidth);
    fieldTable->horizontalHeader()->setStretchLastSection(true);
}

void CDBStructureDlg::fillFieldTable()
{
    for (const sFieldDesc& field : std::as_const(datafile->doc.docHeader)) {
        if (field.page == 0)
            continue;
        const int row = fieldTable->rowCount();
        fieldTable->insertRow(row);
        fieldTable->setItem(row, KeyColumn, readOnlyCell(field.key));
        fieldTable->setItem(row, NameColumn, new QTableWidgetItem(field.caption));
        fieldTable->setItem(row, TypeColumn, readOnlyCell(translateText(CDataFile::fieldTypeName(field.type))));
    }
}

void CDBStructureDlg::paintCaptions(QPainter& painter)
{
    if (step1Page->isHidden())
        return;
    for (const Caption& caption : kCaptions)
        drawCaption(painter, caption.place.translated(kStep1.topLeft()), caption.text, caption.side | Qt::AlignVCenter);
}

void CDBStructureDlg::showStep(const QWidget* page)
{
    const bool first = page == step1Page;
    step1Page->setVisible(first);
    step2Page->setVisible(!first);
    backButton->setVisible(!first);
    OnCurLang(!first || localizeBox->isChecked());
    update();
}

void CDBStructureDlg::OnStep1()
{
    showStep(step1Page);
}

void CDBStructureDlg::OnStep2()
{
    showStep(step2Page);
}

void CDBStructureDlg::OnCurLang(bool isChecked)
{
    finishButton->setVisible(isChecked);
    nextButton->setVisible(!isChecked);
}

void CDBStructureDlg::OnCustomIcon()
{
    iconList->askForCustomIcon();
}

void CDBStructureDlg::OnShowAll()
{
    const sDocument& doc = datafile->doc;
    const bool hasOwnIcons = doc.isStampsCollection() || doc.isBooksCollection();
    iconList->clear();
    iconList->addIcon(doc.icon);
    iconList->addBuiltInIcons(hasOwnIcons ? collectionIconNames(doc.docType) : allCollectionIconNames(), "Custom");
    iconList->setFocus(); // else it would pass from the disabled button to whatever comes next
    showAllButton->setEnabled(false);
}

void CDBStructureDlg::OnCancel()
{
    closeWindow();
}

void CDBStructureDlg::OnOk()
{
    if (nameEdit->text().remove(' ').isEmpty()) {
        OnStep1();
        showInfoMessage(translateText("Error"), translateText("Wrong collection name!"), settings, this);
        nameEdit->setFocus();
        return;
    }

    // The lock may have been lost while the dialog was open: nothing is applied, and the pictures stay as they are.
    if (refusesReadOnly(*datafile, this)) {
        closeWindow();
        return;
    }
    result = Finished;
    applyNameOrder();
    applyGeneralSettings();
    applyFieldNames();
    datafile->rebuildIconFieldList(); // holds copies of the icon and the captions
    closeWindow();
}

void CDBStructureDlg::applyNameOrder()
{
    if (!nameOrderBox)
        return;
    const QString chosen = nameOrderBox->isChecked() ? "true" : "false";
    nameOrderChanged = std::exchange(datafile->doc.dbSettings[DbSetting::kReverseAuthorNames], chosen) != chosen;
}

void CDBStructureDlg::applyGeneralSettings()
{
    sDocument& doc = datafile->doc;
    doc.docName = nameEdit->text();
    if (const QImage icon = iconList->chosenIcon(); !icon.isNull())
        doc.icon = icon;
    doc.maxImageSize = maxImageSizeBox->currentData().toSize();
    datafile->applyPictureOptions();
    const QStringList unchanged =
        CStorage::resizeAllImages(datafile->m_pStorage->imageFolder(), doc.maxImageSize, settings, this);
    if (!unchanged.isEmpty()) {
        showListMessage(
            translateText("Warning"),
            fileList(translateText("These pictures could not be made smaller, and stay as they were:"), unchanged),
            settings, this);
    }
}

void CDBStructureDlg::applyFieldNames()
{
    int row = 0;
    for (sFieldDesc& field : datafile->doc.docHeader) {
        if (field.page != 0)
            field.caption = fieldTable->item(row++, NameColumn)->text();
    }
}

int CDBStructureDlgWin::getTitleFieldIndex() const
{
    return mainWidget->titleFieldBox->currentData().toInt();
}
