#include "newcollection/NewFileDlg.h"

#include "database/DataFile.h"
#include "database/images/CollectionIcons.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "newcollection/CollectionFiles.h"
#include "newcollection/types/CollectionTypes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QDir>
#include <QLineEdit>

namespace {

const QString kStyleId = QStringLiteral("CNewFileDlg");
const QString kCustomIconWord = QStringLiteral("Custom");

constexpr QSize kWindowSize(800, 580);
constexpr QSize kPlaceOnlySize(800, 150);

// A rectangle inside the window's margins.
constexpr QRect onPage(int x, int y, int width, int height)
{
    return {x + 16, y + 15, width, height};
}

constexpr QRect kLocationCaption = onPage(0, 0, 760, 20);
constexpr QRect kFileName = onPage(0, 20, 200, 22);
constexpr QRect kLocation = onPage(210, 20, 500, 22);
constexpr QRect kBrowse = onPage(720, 20, 40, 20);
constexpr QRect kNameCaption = onPage(0, 50, 760, 20);
constexpr QRect kCollectionName = onPage(0, 70, 760, 22);
constexpr QRect kTypeCaption = onPage(0, 95, 760, 20);
constexpr QRect kType = onPage(0, 115, 200, 22);
constexpr QRect kIconCaption = onPage(0, 140, 760, 20);
constexpr QRect kIcons = onPage(0, 163, 760, 300);
constexpr QRect kCustomIcon = onPage(0, 490, 180, 20);
constexpr QRect kShowAll = onPage(190, 490, 180, 20);
constexpr QRect kCountCaption = onPage(465, 470, 240, 20);
constexpr QRect kCount = onPage(710, 470, 50, 22);
constexpr QRect kQualityCaption = onPage(440, 500, 240, 20);
constexpr QRect kQuality = onPage(685, 500, 75, 22);

// From the middle of the window's lower edge.
constexpr QRect kCancel(-190, -30, 80, 20);
constexpr QRect kCreate(10, -30, 80, 20);

QString complaintAbout(NameCheck check)
{
    const QString advice = "\r\n" + translateText("Use another file name!");
    switch (check) {
    case NameCheck::BadFileName:
        return translateText("Wrong database file name!");
    case NameCheck::BadCollectionName:
        return translateText("Wrong collection name!");
    case NameCheck::Taken:
        return translateText("Files or folders for new collection already exists!") + advice;
    case NameCheck::NotWritable:
        return translateText("Bad DB name or destination folder is write-protected!") + advice;
    case NameCheck::Good:
        break;
    }
    return {};
}

bool isStampsOrBooks(int docType)
{
    return docType == kStampsDocType || docType == kBooksDocType;
}

} // namespace

CNewFileDlg::CNewFileDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window, Mode mode,
                         const QByteArray* templateBytes)
    : DialogPanel(settings, window), datafile(datafile), templateBytes(templateBytes), mode(mode)
{
    const QSize size = mode == Mode::PlaceOnly ? kPlaceOnlySize : kWindowSize;
    const QPoint bottom(size.width() / 2, size.height());
    createNameControls();
    createIconControls();
    createPreviewControls();
    cancelButton = addButton(translateText("Cancel"), StyleKind::CancelButton, kCancel.translated(bottom),
                             [this] { closeWindow(); });
    createButton =
        addButton(translateText("Create"), StyleKind::OkButton, kCreate.translated(bottom), &CNewFileDlg::OnOk);
    setUpWindow(translateText("New Collection"), size);
    scaleFixedLayout();

    typeCombo->setVisible(mode == Mode::BuiltInType);
    showAllButton->setVisible(mode == Mode::FromTemplate);
    for (QWidget* control : QWidgetList{iconList, customIconButton, previewCountCombo, previewQualityCombo})
        control->setVisible(mode != Mode::PlaceOnly);

    if (mode == Mode::BuiltInType)
        fillTypeList();
    else if (mode == Mode::FromTemplate)
        showTemplateOptions();

    QDir().mkpath(CAppSettings::getDocsFolder());
    makeUniqueName(CAppSettings::getDocsFolder());
}

void CNewFileDlg::makeUniqueName(const QString& folder, const QString& fileName)
{
    setLocation(folder);
    fileNameEdit->setText(proposeFileName(folder, fileName.isEmpty() ? "mycollection" : fileName));
}

CollectionIdentity CNewFileDlg::identity() const
{
    return {collectionNameEdit->text(), iconList->chosenIcon(), previewCountCombo->currentIndex() + 1,
            previewQualityCombo->currentIndex() + 1};
}

void CNewFileDlg::paintCaptions(QPainter& painter)
{
    drawCaption(painter, kLocationCaption, "Choose database location");
    drawCaption(painter, kNameCaption, "Enter Collection Name");
    if (mode == Mode::PlaceOnly)
        return;

    drawCaption(painter, kIconCaption, "Choose Icon");
    if (isStampsOrBooks(docType()))
        return;
    if (mode == Mode::BuiltInType)
        drawCaption(painter, kTypeCaption, "Select Collection Type");
    drawCaption(painter, kCountCaption, "Images for preview:", Qt::AlignRight | Qt::AlignVCenter);
    drawCaption(painter, kQualityCaption, "Preview quality:", Qt::AlignRight | Qt::AlignVCenter);
}

void CNewFileDlg::createNameControls()
{
    fileNameEdit = addLineEdit(kFileName);
    locationEdit = addLineEdit(kLocation);
    locationEdit->setReadOnly(true);
    browseButton = addButton("...", StyleKind::Button, kBrowse, &CNewFileDlg::OnBrowse);
    collectionNameEdit = addLineEdit(kCollectionName);
}

void CNewFileDlg::createIconControls()
{
    typeCombo = addComboBox(kType);
    iconList = new CollectionIconList(settings, kStyleId, this);
    iconList->setGeometry(kIcons);
    applyStyle(iconList, StyleKind::List);
    iconList->applyExtraStyle();
    customIconButton =
        addButton(translateText("Custom Icon"), StyleKind::Button, kCustomIcon, &CNewFileDlg::OnCustomIcon);
    showAllButton = addButton(translateText("Show All"), StyleKind::Button, kShowAll, &CNewFileDlg::slotShowAllIcon);
}

void CNewFileDlg::createPreviewControls()
{
    previewCountCombo = addComboBox(kCount);
    previewCountCombo->addItems({"1", "2", "3"});
    previewQualityCombo = addComboBox(kQuality);
    previewQualityCombo->addItems({translateText("Low"), translateText("Medium"), translateText("High")});
    previewQualityCombo->setCurrentIndex(CollectionIdentity().previewQuality - 1);
}

QLineEdit* CNewFileDlg::addLineEdit(const QRect& place)
{
    auto* edit = new QLineEdit(this);
    edit->setGeometry(place);
    applyStyle(edit, StyleKind::Edit);
    return edit;
}

AweasomeComboBox* CNewFileDlg::addComboBox(const QRect& place)
{
    auto* combo = new AweasomeComboBox(false, kStyleId, settings, this);
    combo->setGeometry(place);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    return combo;
}

void CNewFileDlg::setLocation(const QString& folder)
{
    locationEdit->setText(folder.endsWith('/') ? folder : folder + '/');
}

int CNewFileDlg::docType() const
{
    return typeCombo->currentData().toInt();
}

bool CNewFileDlg::validateNames()
{
    const NameCheck check = checkNames(locationEdit->text(), fileNameEdit->text(), collectionNameEdit->text());
    if (check != NameCheck::Good)
        showInfoMessage(translateText("Error"), complaintAbout(check), settings, this);
    return check == NameCheck::Good;
}

void CNewFileDlg::OnOk()
{
    if (!validateNames())
        return;
    if (mode == Mode::BuiltInType)
        buildCollection(*datafile, docType(), identity(), settings->imagesFolder);
    resultPath = newDatabasePath(locationEdit->text(), fileNameEdit->text());
    result = Created;
    closeWindow();
}

void CNewFileDlg::OnBrowse()
{
    const QString folder = askFolder(this, translateText("Add DataBase"), {});
    if (!folder.isEmpty())
        setLocation(folder);
}

void CNewFileDlg::fillTypeList()
{
    connect(typeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this, &CNewFileDlg::OnColTypeChanged);
    for (const sDocTypeItem& type : builtInTypes())
        typeCombo->addItem(type.name, type.id);
}

void CNewFileDlg::showTemplateOptions()
{
    CDataFile holder(nullptr, nullptr, true);
    QDataStream in(*templateBytes);
    if (holder.load(in, {}, {}) != CDataFile::LOAD_OK)
        qWarning("The head of the template cannot be read");

    previewCountCombo->setCurrentText(QString::number(holder.doc.imagesForPreview)); // stays at "1" when not offered
    iconList->addIcon(holder.doc.icon);
    iconList->setCurrentRow(0);
}

void CNewFileDlg::OnColTypeChanged()
{
    const QString name = typeCombo->currentText();
    iconList->clear();
    iconList->addBuiltInIcons(collectionIconNames(docType()), isStampsOrBooks(docType()) ? translateText(name) : name);
    update(); // the captions depend on the type
}

void CNewFileDlg::OnCustomIcon()
{
    iconList->askForCustomIcon(kCustomIconWord);
}

void CNewFileDlg::slotShowAllIcon()
{
    showAllButton->setEnabled(false);
    iconList->clear();
    sDBFileInfo info;
    CDataFile::readFileHeader({}, &info, settings->imagesFolder + "noimage.png", templateBytes);
    iconList->addIcon(info.icon);
    iconList->addBuiltInIcons(templateIconNames(), kCustomIconWord);
}
