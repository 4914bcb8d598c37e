#include "controller/manager/DatabaseCardList.h"

#include "controller/manager/DatabasePreviews.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Text.h"
#include "widgets/MaterializeItemDelegate.h"
#include "widgets/Styling.h"

#include <QDrag>
#include <QDropEvent>

namespace {

constexpr QSize kCardSize(242, 65);
constexpr int kNameWidth = 150;
constexpr int kNamePointSize = 10;
constexpr int kTextPixelSize = 13;

constexpr char kCardRules[] = R"(
QListWidget { background: %1; border: 0px; outline: 0; }
QListWidget::item {
    background: white; border: 0px; border-radius: 3px; padding-left: 15px; margin-top: 0px; padding-right: -3px;
    padding-top: 6px; }
QListWidget::item:hover { background: #AAAAAA; border-color: #CCCCCC; }
QListWidget::item:selected { background: #888888; border-color: #AAAAAA; color: #FFFFFF; }
)";

void writeCard(QListWidgetItem* card, const sDBPreview& preview, int index, double scale)
{
    QFont nameFont("Tahoma", -1, QFont::Bold);
    nameFont.setPointSizeF(kNamePointSize * scale);
    QFont textFont = card->font();
    textFont.setPixelSize(qRound(kTextPixelSize * scale));

    // The empty first line is where the delegate draws the name.
    card->setText('\n' + translateText("Items") + ": " + QString::number(preview.itemCount) + '\n' +
                  translateText("Size") + ": " + preview.sizeText);
    card->setFont(textFont);
    card->setSizeHint(kCardSize * scale);
    card->setData(MaterializeItemDelegate::TitleRole,
                  elideTextToWidth(preview.docName, qRound(kNameWidth * scale), nameFont));
    card->setData(MaterializeItemDelegate::ScaleRole, scale);
    card->setData(MaterializeItemDelegate::TitleFontRole, nameFont);
    card->setData(MaterializeItemDelegate::PictureRole, preview.icon);
    card->setData(DatabaseCardList::kIndexRole, index);
}

} // namespace

DatabaseCardList::DatabaseCardList(CAppSettings* settings, QWidget* parent)
    : CEListWidget(settings, "COpenFileDlg", parent), m_settings(settings)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewMode(IconMode);
    setFlow(LeftToRight);
    setResizeMode(Adjust);
    setSelectionMode(SingleSelection);
    setSelectionRectVisible(false);
    setGridSize(cell());
    setDragDropMode(DragDrop);
    setItemDelegate(new MaterializeItemDelegate(this));

    settings->appstyle->applyWidgetStyle(this, StyleKind::List);
    addStyleSheet(QString(kCardRules).arg(kBackground));
}

void DatabaseCardList::showCards(const QList<sDBPreview>& previews)
{
    setGridSize(cell());
    while (count() > previews.size())
        delete takeItem(count() - 1);
    for (int row = 0; row < previews.size(); ++row)
        writeCard(row < count() ? item(row) : new QListWidgetItem(this), previews[row], row,
                  textScaleOf(this, m_settings));
}

QSize DatabaseCardList::cell() const
{
    return kCell * textScaleOf(this, m_settings);
}

// Qt's own drag in icon mode would move the card to any free spot.
void DatabaseCardList::startDrag(Qt::DropActions)
{
    const QRect card = visualRect(currentIndex());
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData({currentIndex()}));
    drag->setPixmap(viewport()->grab(card));
    drag->setHotSpot(viewport()->mapFromGlobal(QCursor::pos()) - card.topLeft());
    drag->exec(Qt::MoveAction);
}

void DatabaseCardList::dragEnterEvent(QDragEnterEvent* event)
{
    event->setAccepted(event->source() == this);
}

void DatabaseCardList::dragMoveEvent(QDragMoveEvent* event)
{
    event->setAccepted(indexAt(event->pos()).isValid());
}

void DatabaseCardList::dropEvent(QDropEvent* event)
{
    const int target = indexAt(event->pos()).row();
    event->setAccepted(target >= 0 && currentRow() >= 0);
    if (event->isAccepted())
        emit cardDropped(currentRow(), target);
}
