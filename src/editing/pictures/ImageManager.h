#pragma once

#include "database/model/Values.h"
#include "widgets/IconButtons.h"

#include <QWidget>

#include <functional>

struct sStoredImage;

class AweasomePushButton;
class CAppSettings;
class CDataFile;
class CEListWidget;
class CStorage;
class QLabel;
class QListWidgetItem;

// The editor of a list of pictures: thumbnails beside six small buttons. A picture goes into the image store as soon as
// it is added, and none is ever removed from there. The owner fills the list and reads `images` back.
class CImageManager : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxImages = 36;

    // The owner, which may be null, is the parent of some message boxes.
    CImageManager(QWidget* parent, int maximumCount, CStorage* storage, CAppSettings* settings, QWidget* owner,
                  double scale);

    // Appends a picture that is in the store already, whatever the limit, and makes it current.
    void addImageItem(const sImageEntry& entry);
    // Stores the file's picture and appends it. False, after a message, when it was refused or could not be stored.
    bool addImageFile(const QString& path);
    void clear();
    void updateButtons();
    void styleImageList();
    void resizeTo(const QSize& size) { resize(size); }

    [[nodiscard]] bool isFull() const { return images.size() >= maxCount; }

    const int maxCount;
    AweasomePushButton* const addButton;
    AweasomePushButton* const deleteButton;
    AweasomePushButton* const clearButton;
    AweasomePushButton* const editButton;
    AweasomePushButton* const moveFirstButton;
    AweasomePushButton* const saveButton;
    CEListWidget* const thumbList;

    // One of each for every thumbnail, in display order. A stamp is 0 unless the picture was added from a file or
    // edited.
    QList<sImageEntry> images;
    QList<qint64> stamps;

    // With `prescale` every picture read from a file is first fitted into `prescaleSize`.
    bool prescale = false;
    QSize prescaleSize;
    CStorage* storage;
    // Remembers "Do not ask me again"; may stay null.
    CDataFile* database = nullptr;

public slots:
    void OnAddImage();
    void OnDeleteImage();
    void OnChangeImage();
    void OnClearAll();
    void OnMoveFirst();
    void OnSaveImage();
    void OnEditImageName(QListWidgetItem* item);
    void OnMoved(int from, int to);
    void OnItemDoubleClicked(QListWidgetItem* item);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct StoredPicture;

    AweasomePushButton* makeButton(int glyph, const char* toolTip, void (CImageManager::*slot)());
    CEListWidget* makeList(CAppSettings* appSettings);
    void placeInColumn();
    void placeInRow();
    // Places the offered buttons along a line, `across` from its side, each where `cellStart` puts the button of that
    // place among them and side, as far as they fit; those that do not fit whole are hidden.
    void placeButtons(Qt::Orientation line, int across, const std::function<int(int, int)>& cellStart);
    [[nodiscard]] bool offers(const AweasomePushButton* button) const;

    void appendRow(const sImageEntry& entry, qint64 stamp, const QImage& thumbnail);
    void addImageFiles(const QStringList& paths);
    [[nodiscard]] StoredPicture storePicture(const QImage& picture) const;
    [[nodiscard]] StoredPicture withThumbnail(const sStoredImage& stored) const;
    // Null for row -1. When the stored picture cannot be read, the user is told so: Edit and Save do nothing then.
    [[nodiscard]] QImage loadPicture(int row);
    void replacePicture(int row, const QImage& picture);
    [[nodiscard]] bool confirmDelete();
    void reportFullList(QWidget* boxParent);
    void reportBadPicture(const QString& text);

    CAppSettings* const settings;
    QWidget* const owner;
    const double scale;
    const int thumbWidth;
    const int thumbHeight;
    QLabel* const separatorLine;
    QList<IconButtonHolder> buttonCells;
};
