#include "editing/pictures/ImageManager.h"

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "editing/pictures/ImgAdj.h"
#include "editing/pictures/ThumbnailList.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/PictureMetadata.h"
#include "support/WaitCursor.h"
#include "widgets/MassEdit.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPainter>

namespace {

constexpr int kThumbSide = 80;
constexpr QSize kCaptionRoom(8, 32);
constexpr QColor kGlyphColor(0xB6, 0xB6, 0xB6);
constexpr double kGlyphScale = 0.5;

constexpr int kShortestPath = 4;
constexpr const char* kPictureSuffixes[] = {"png", "jpg", "jpeg", "gif", "bmp", "tif", "tiff"};

const QString kOpenFolderKey = QStringLiteral("openImage");
const QString kSaveFolderKey = QStringLiteral("saveImage");

bool isPictureFile(const QString& path)
{
    return std::any_of(std::begin(kPictureSuffixes), std::end(kPictureSuffixes),
                       [&](const char* suffix) { return path.endsWith(suffix, Qt::CaseInsensitive); });
}

QString fileFilter(const QString& patterns)
{
    return translateText("Image Files") + " (" + patterns + ')';
}

QString areYouSure(const char* question)
{
    return translateText("Are You sure?") + "\r\n" + translateText(question);
}

// All icons have one size, so that the captions line up.
QIcon iconOf(const QImage& thumbnail, QSize size)
{
    QPixmap tile(size);
    tile.fill(Qt::transparent);
    QPainter(&tile).drawImage((size.width() - thumbnail.width()) / 2, (size.height() - thumbnail.height()) / 2,
                              thumbnail);
    QIcon icon(tile);
    icon.addPixmap(tile, QIcon::Selected); // else Qt tints it
    return icon;
}

} // namespace

struct CImageManager::StoredPicture {
    int number = CStorage::kNoImage;
    QImage thumbnail;     // null when the picture cannot be read back
    QString writeFailure; // why it could not be stored, when it was not written
};

CImageManager::CImageManager(QWidget* parent, int maximumCount, CStorage* storage, CAppSettings* settings,
                             QWidget* owner, double scale)
    : QWidget(parent),
      maxCount(qMin(maximumCount, kMaxImages)),
      addButton(makeButton(0xF067, "Add", &CImageManager::OnAddImage)),
      deleteButton(makeButton(0xF068, "Del", &CImageManager::OnDeleteImage)),
      clearButton(makeButton(0xF1F8, "Clear", &CImageManager::OnClearAll)),
      editButton(makeButton(0xF040, "Edit Image", &CImageManager::OnChangeImage)),
      moveFirstButton(makeButton(0xF0A8, "Move to First", &CImageManager::OnMoveFirst)),
      saveButton(makeButton(0xF0C7, "Save", &CImageManager::OnSaveImage)),
      thumbList(makeList(settings)),
      storage(storage),
      settings(settings),
      owner(owner),
      scale(scale),
      thumbWidth(int(kThumbSide * scale)),
      thumbHeight(thumbWidth),
      separatorLine(new QLabel(this))
{
    setProperty("CImageManager_", true);
    setAttribute(Qt::WA_StyledBackground);
    setAcceptDrops(true);

    for (AweasomePushButton* button : {addButton, deleteButton, clearButton, editButton, moveFirstButton, saveButton})
        buttonCells.append(IconButtonHolder(button));
    styleIconButtonRow(buttonCells, scale);
    if (maxCount == 1) {
        // With their holders, which overlap the neighbours and would take their clicks.
        clearButton->parentWidget()->hide();
        moveFirstButton->parentWidget()->hide();
    }

    styleImageList();
    thumbList->setIconSize({thumbWidth, thumbHeight});
    thumbList->setGridSize(thumbList->iconSize() + kCaptionRoom);
    separatorLine->setStyleSheet("QLabel { border: none; background: " + kGlyphColor.name() + "; }");
    updateButtons();
}

AweasomePushButton* CImageManager::makeButton(int glyph, const char* toolTip, void (CImageManager::*slot)())
{
    auto* button = new AweasomePushButton(new QWidget(this), glyph, kGlyphColor, kGlyphScale, false, false);
    button->setToolTip(translateText(toolTip));
    connect(button, &AweasomePushButton::clicked, this, slot);
    return button;
}

CEListWidget* CImageManager::makeList(CAppSettings* appSettings)
{
    auto* list = new ThumbnailList(appSettings, this);
    connect(list, &ThumbnailList::itemDoubleClicked, this, &CImageManager::OnItemDoubleClicked);
    connect(list, &ThumbnailList::itemChanged, this, &CImageManager::OnEditImageName);
    connect(list, &ThumbnailList::moveRequested, this, &CImageManager::OnMoved);
    return list;
}

void CImageManager::styleImageList()
{
    thumbList->setProperty("CEListWidget_imgList", true);
    thumbList->setStyleSheet(
        " CImageManager[CImageManager_=true] CEListWidget[CEListWidget_imgList=true] { border: none; }");
    thumbList->applyExtraStyle();
}

void CImageManager::updateButtons()
{
    addButton->setEnabled(!isFull());
    for (AweasomePushButton* button : {deleteButton, clearButton, editButton, moveFirstButton, saveButton})
        button->setEnabled(!images.isEmpty());
}

bool CImageManager::event(QEvent* event)
{
    // The list turns grey with the manager in a mass edit.
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "isMassEdit")
        MassEdit::setState(thumbList, MassEdit::state(this));
    return QWidget::event(event);
}

// The list

void CImageManager::addImageItem(const sImageEntry& entry)
{
    const WaitCursor busy;
    appendRow(entry, 0, storage ? storage->getScaledThumbnail(entry.number, thumbWidth, thumbHeight) : QImage());
}

void CImageManager::appendRow(const sImageEntry& entry, qint64 stamp, const QImage& thumbnail)
{
    auto* item = new QListWidgetItem(iconOf(thumbnail, thumbList->iconSize()), entry.name);
    item->setData(Qt::UserRole, entry.number);
    item->setFlags(item->flags() | Qt::ItemIsEditable | Qt::ItemIsDropEnabled);
    images.append(entry);
    stamps.append(stamp);
    thumbList->addItem(item);
    thumbList->setCurrentItem(item);
    updateButtons();
}

void CImageManager::clear()
{
    thumbList->clear();
    images.clear();
    stamps.clear();
    updateButtons();
}

void CImageManager::OnClearAll()
{
    if (askYesNoQuestion(translateText("Question"), areYouSure("Do You want to Delete All Images?"), settings, owner) ==
        CInfoDlg::Accepted) {
        clear();
        MassEdit::markEdited(this);
    }
}

void CImageManager::OnDeleteImage()
{
    const int row = thumbList->currentRow();
    if (row < 0 || !confirmDelete())
        return;
    delete thumbList->takeItem(row);
    images.removeAt(row);
    stamps.removeAt(row);
    updateButtons();
    MassEdit::markEdited(this);
}

bool CImageManager::confirmDelete()
{
    if (database && database->doc.dbSettings.value(DbSetting::kAskDeleteImage) == DbSetting::kSkipAsk)
        return true;

    bool dontAskAgain = false;
    if (askYesNoQuestion(translateText("Question"), areYouSure("Do You want to Delete selected Image?"), settings,
                         window(), database ? &dontAskAgain : nullptr) != CInfoDlg::Accepted)
        return false;
    if (database)
        database->doc.dbSettings.insert(DbSetting::kAskDeleteImage, dontAskAgain ? DbSetting::kSkipAsk : QString());
    return true;
}

void CImageManager::OnMoveFirst()
{
    OnMoved(thumbList->currentRow(), 0);
}

void CImageManager::OnMoved(int from, int to)
{
    if (from == to || qMin(from, to) < 0 || qMax(from, to) >= images.size())
        return;
    // The list goes first: taking a row commits a rename in progress, under the old row numbers.
    thumbList->insertItem(to, thumbList->takeItem(from));
    images.move(from, to);
    stamps.move(from, to);
    thumbList->setCurrentRow(to);
    MassEdit::markEdited(this);
}

void CImageManager::OnEditImageName(QListWidgetItem* item)
{
    images[thumbList->row(item)].name = item->text();
}

// Adding files

void CImageManager::OnAddImage()
{
    if (isFull())
        return reportFullList(window());

    const QStringList paths =
        askOpenFileNames(this, translateText("Open Image"), settings->rememberedValues.value(kOpenFolderKey),
                         fileFilter("*.png *.jpg *.jpeg *.gif *.bmp *.tif *.tiff"));
    if (!paths.isEmpty())
        settings->rememberedValues.insert(kOpenFolderKey, QFileInfo(paths.first()).absolutePath() + '/');
    addImageFiles(paths);
}

void CImageManager::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CImageManager::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void CImageManager::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void CImageManager::dropEvent(QDropEvent* event)
{
    // Never a move: the file manager would delete the user's files, stored or not.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (isPictureFile(url.toLocalFile()))
            paths.append(url.toLocalFile());
    }
    addImageFiles(paths);
}

void CImageManager::addImageFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const QString loading = translateText("Loading...");
    CProgressDialog dialog(loading, {}, 0, paths.size(), window());
    dialog.setWindowTitle(loading);
    dialog.applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
    dialog.showAndPaint();

    ThrottledProgress progress(&dialog);
    for (int i = 0; i < paths.size(); ++i) {
        qDebug() << "OnAddImage()  filename: " << paths[i];
        if (!addImageFile(paths[i]))
            break;
        progress.report(i + 1);
    }
}

bool CImageManager::addImageFile(const QString& path)
{
    if (!storage) {
        showInfoMessage(translateText("Error"), translateText("Internal error, please try again"), settings, owner);
        return false;
    }
    if (CDataFile* data = storage->dataFile(); data && refusesReadOnly(*data, owner))
        return false;
    if (isFull()) {
        reportFullList(owner);
        return false;
    }
    if (path.size() < kShortestPath)
        return true;

    StoredPicture stored;
    if (prescale) {
        QImage picture = withWaitCursor([&] { return CStorage::readPicture(path, prescaleSize); });
        if (picture.isNull()) {
            reportBadPicture(pictureFailureText(path));
            return false;
        }
        stored = storePicture(picture.scaled(prescaleSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        // A JPEG that fits is kept as it is, and loses nothing by being stored.
        stored = withThumbnail(storage->importImageFile(path));
    }
    if (stored.thumbnail.isNull()) {
        reportBadPicture(pictureFailureText(path, stored.writeFailure));
        return false;
    }
    appendRow({stored.number, QFileInfo(path).baseName()}, sIconValue::freshStamp(), stored.thumbnail);
    MassEdit::markEdited(this);
    return true;
}

CImageManager::StoredPicture CImageManager::storePicture(const QImage& picture) const
{
    const WaitCursor busy;
    return withThumbnail(storage->storeImage(picture));
}

CImageManager::StoredPicture CImageManager::withThumbnail(const sStoredImage& stored) const
{
    const WaitCursor busy;
    if (stored.number < 0)
        return {CStorage::kNoImage, {}, stored.writeFailure};
    // Making the thumbnail reads the stored file back, and spares the views from decoding it again.
    return {stored.number, storage->getScaledThumbnail(stored.number, thumbWidth, thumbHeight), {}};
}

void CImageManager::reportFullList(QWidget* boxParent)
{
    showInfoMessage(translateText("Error"), translateText("You have added max number of images!"), settings, boxParent);
}

void CImageManager::reportBadPicture(const QString& text)
{
    showInfoMessage(QCoreApplication::applicationName(), text, settings, window());
}

// Editing and saving a picture

QImage CImageManager::loadPicture(int row)
{
    if (row < 0 || !storage)
        return {};
    const int number = images[row].number;
    const QImage picture = withWaitCursor([&] { return storage->loadImage(number); });
    if (picture.isNull())
        reportBadPicture(pictureFailureText(storage->getImagePath(number)));
    return picture;
}

void CImageManager::OnItemDoubleClicked(QListWidgetItem* item)
{
    // The first click has scheduled a rename, which a change of the current row calls off.
    thumbList->setCurrentItem(nullptr);
    thumbList->setCurrentItem(item);
    OnChangeImage();
}

void CImageManager::OnChangeImage()
{
    const int row = thumbList->currentRow();
    const QImage picture = loadPicture(row);
    // The edited picture would be a new file in the collection's folder: said before any work is done on it.
    if (picture.isNull() || (storage->dataFile() && refusesReadOnly(*storage->dataFile(), window())))
        return;

    CImgAdjWin editor(window(), settings);
    if (!editor.mainWidget->setImage(picture))
        return;
    editor.exec();
    if (editor.mainWidget->result == 0)
        replacePicture(row, editor.mainWidget->resultImage());
}

void CImageManager::replacePicture(int row, const QImage& picture)
{
    const StoredPicture stored = storePicture(picture);
    if (stored.thumbnail.isNull())
        return reportBadPicture(pictureFailureText(images[row].name, stored.writeFailure));

    images[row].number = stored.number;
    stamps[row] = sIconValue::freshStamp();
    thumbList->item(row)->setData(Qt::UserRole, stored.number);
    thumbList->item(row)->setIcon(iconOf(stored.thumbnail, thumbList->iconSize()));
    MassEdit::markEdited(this);
}

void CImageManager::OnSaveImage()
{
    const int row = thumbList->currentRow();
    // The copy leaves the collection: as any output, it takes only a picture of the collection's own.
    if (row >= 0 && storage && database) {
        OutgoingPictures outgoing(database->guard.pictureRule(database->databasePath()));
        if (!outgoing.admits(storage->getImagePath(images[row].number))) {
            showListMessage(translateText("Warning"),
                            picturesLeftOut(translateText("This picture was not saved:"), outgoing.heldBack()),
                            settings, window());
            return;
        }
    }
    const QImage picture = loadPicture(row);
    if (picture.isNull())
        return;

    // The name comes from the database, and must not lead into another folder.
    const QString name = QString(images[row].name).replace('/', '_') + ".jpeg";
    const QString folder = settings->rememberedValues.value(kSaveFolderKey);
    const QString path =
        askSaveFileName(this, translateText("Save image"), folder.isEmpty() ? name : folder + '/' + name,
                        fileFilter("*.jpeg") + ";;" + fileFilter("*.png"), "jpeg");
    if (path.isEmpty())
        return;

    const QFileInfo target(path);
    settings->rememberedValues.insert(kSaveFolderKey, target.absolutePath());
    const QByteArray format = target.suffix().toLatin1();
    // The copy leaves the collection: what a camera wrote beside the picture stays behind.
    const QImage bare = imageWithoutTexts(picture);
    if (!writeFileAtomically(path, [&](QIODevice& file) { return bare.save(&file, format); }))
        showInfoMessage(translateText("Error"), translateText("Can't save the file %1").arg(path), settings, window());
}
