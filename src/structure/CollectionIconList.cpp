#include "structure/CollectionIconList.h"

#include "database/images/CollectionIcons.h"
#include "dialogs/FileDialogs.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

namespace {

constexpr int kSpacing = 2;

} // namespace

CollectionIconList::CollectionIconList(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : AweasomeListWidget(settings, styleId, parent), m_settings(settings)
{
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setIconSize(kCollectionIconSize);
    setSpacing(kSpacing);
}

void CollectionIconList::addIcon(const QImage& image, const QString& word)
{
    const QString label = word.isEmpty() ? word : word + ' ' + QString::number(count() + 1);
    addItem(new QListWidgetItem(QPixmap::fromImage(image), label));
}

void CollectionIconList::addBuiltInIcons(const QStringList& names, const QString& word)
{
    for (const QString& name : names) {
        if (const QImage image = loadCollectionIcon(m_settings->imagesFolder + name); !image.isNull())
            addIcon(image, word);
    }
    // The last label is the longest: cells of its size keep the icons in columns.
    const QSize cell = sizeHintForIndex(model()->index(count() - 1, 0));
    setGridSize(cell.grownBy({kSpacing, kSpacing, kSpacing, kSpacing}));
    setCurrentRow(0);
}

void CollectionIconList::askForCustomIcon(const QString& word)
{
    const QString path = askOpenFileName(this, translateText("Open Image"), {},
                                         translateText("Image Files") + " (*.png *.jpg *.jpeg *.gif *.bmp)");
    if (path.isEmpty())
        return; // cancelled
    const QImage image = loadCollectionIcon(path);
    if (image.isNull())
        return;
    addIcon(image, word);
    setCurrentRow(count() - 1);
}

QImage CollectionIconList::chosenIcon() const
{
    return currentItem() ? currentItem()->icon().pixmap(kCollectionIconSize).toImage() : QImage();
}
