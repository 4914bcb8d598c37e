#include "backup/CopyList.h"

#include "database/backups/BackupCopy.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"

#include <QPainter>

namespace {

constexpr QSize kPictureSize(44, 44);
constexpr int kPathRole = Qt::UserRole;

constexpr char kRules[] = R"(
QListWidget { background: white; border: 1px solid #ababab; border-radius: 0px; outline: 0; font-size: 12px; }
QListWidget::item { color: black; padding: 4px; border: 0px; border-bottom: 1px solid #eeeeee; }
QListWidget::item:selected { background: #dddddd; }
)";

} // namespace

CopyList::CopyList(CAppSettings* settings, const QString& emptyText, QWidget* parent)
    : AweasomeListWidget(settings, {}, parent), m_emptyText(emptyText)
{
    setIconSize(kPictureSize);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    addStyleSheet(settings->appstyle->tintStyleSheetForScheme(kRules));
}

void CopyList::showCopies(const QList<sDBFileInfo>& copies)
{
    clear();
    for (const sDBFileInfo& copy : copies) {
        QString text = copy.docName + '\n' + copy.modified.toString("yyyy-MM-dd  hh:mm:ss") + "      " +
                       translateText("Items") + ": " + QString::number(copy.itemCount);
        // Else it reads as the backup of the same day that it copies.
        if (const QString before = beforeRestoreText(copy.fileName); !before.isEmpty())
            text += '\n' + before;
        const QImage picture = copy.icon.scaled(kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        auto* row = new QListWidgetItem(QPixmap::fromImage(picture), text, this);
        row->setData(kPathRole, copy.fileName);
    }
    setCurrentRow(0);
}

QString CopyList::chosenPath() const
{
    return currentItem() ? currentItem()->data(kPathRole).toString() : QString();
}

void CopyList::paintEvent(QPaintEvent* event)
{
    AweasomeListWidget::paintEvent(event);
    if (count() > 0)
        return;
    QPainter painter(viewport());
    painter.setPen(Qt::darkGray);
    painter.drawText(viewport()->rect(), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
}
