#include "views/grid/IconDelegates.h"

#include "database/images/Storage.h"
#include "settings/Geometry.h"
#include "views/grid/DataGridView.h"
#include "views/grid/SelectionFill.h"

#include <QPixmapCache>

namespace {

// With one clear pixel between the pictures and around them.
QImage sideBySide(const QList<QImage>& pictures)
{
    QSize size(2, 2);
    for (const QImage& picture : pictures)
        size = QSize(size.width() + picture.width() + 1, qMax(size.height(), picture.height() + 2));

    QImage strip(size, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    int x = 1;
    for (const QImage& picture : pictures) {
        painter.drawImage(x, (size.height() - picture.height()) / 2, picture);
        x += picture.width() + 1;
    }
    return strip;
}

// Smooth scaling is too slow for every paint, so the result is cached.
QPixmap fittedPictures(const QList<QImage>& pictures, QSize cell, qreal pixelRatio)
{
    QString key = QStringLiteral("gridPictures %1 %2 %3").arg(cell.width()).arg(cell.height()).arg(pixelRatio);
    for (const QImage& picture : pictures)
        key += ' ' + QString::number(picture.cacheKey());

    QPixmap fitted;
    if (!QPixmapCache::find(key, &fitted)) {
        const QImage strip = sideBySide(pictures);
        const double scale = calcFitScale(strip.width(), strip.height(), cell.width(), cell.height());
        const QSize size(qMax(1, int(strip.width() * scale) - 2), qMax(1, int(strip.height() * scale) - 2));
        fitted = QPixmap::fromImage(strip.scaled(size * pixelRatio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        fitted.setDevicePixelRatio(pixelRatio);
        QPixmapCache::insert(key, fitted);
    }
    return fitted;
}

} // namespace

void RecordPictureDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int recordIndex = recordIndexAt(index.row());
    if (!dataFile() || !dataFile()->doc.recordAt(recordIndex))
        return;
    fillIfSelected(painter, option, *dataFile());

    if (index.model()->columnCount() < 2)
        return;
    const QPixmap pictures =
        fittedPictures(picturesOf(recordIndex), option.rect.size(), painter->device()->devicePixelRatioF());
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    const QRect place =
        QStyle::alignedRect(Qt::LeftToRight, alignment | Qt::AlignVCenter,
                            pictures.size() / pictures.devicePixelRatio(), option.rect.adjusted(1, 1, -1, -1));
    painter->drawPixmap(place.topLeft(), pictures);
}

QList<QImage> RecordPictureDelegate::picturesOf(int recordIndex) const
{
    QList<QImage> pictures = dataFile()->doc.recordAt(recordIndex)->getIconImages(0);
    if (pictures.isEmpty())
        pictures = m_storage->lookupCache(recordIndex);

    // A picture that cannot be read is null.
    const auto isNull = [](const QImage& picture) { return picture.isNull(); };
    pictures.erase(std::remove_if(pictures.begin(), pictures.end(), isNull), pictures.end());
    return pictures.isEmpty() ? QList<QImage>{dataFile()->noImage} : pictures;
}

iconDelegate::iconDelegate(const CDataGridView* view, CStorage* storage, QObject* parent)
    : RecordPictureDelegate(storage, parent), m_view(view)
{
}

const CDataFile* iconDelegate::dataFile() const
{
    return m_view->dataFile();
}

int iconDelegate::recordIndexAt(int row) const
{
    return m_view->recordIndexAt(row);
}

simpleIconDelegate::simpleIconDelegate(const CDataFile* dataFile, const QTableWidget* table, CStorage* storage,
                                       QObject* parent)
    : RecordPictureDelegate(storage, parent), m_dataFile(dataFile), m_table(table)
{
}

int simpleIconDelegate::recordIndexAt(int row) const
{
    const QTableWidgetItem* first = m_table->item(row, 0);
    const QVariant id = first ? first->data(RoleRecordId) : QVariant();
    return id.isValid() ? m_dataFile->recordIndexById(id.toInt()) : -1;
}
