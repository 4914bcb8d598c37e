#include "views/grid/ListWidget.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "support/Diagnostics.h"
#include "views/grid/CardDelegate.h"
#include "views/grid/DataGridModel.h"
#include "views/grid/GridDelegate.h"
#include "views/grid/IconDelegates.h"
#include "views/grid/SortFilterDataGridModel.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// The gap above the views.
constexpr int kTopMargin = 6;

bool isImagePath(const QString& path)
{
    static constexpr const char* kEndings[] = {"bmp", "gif", "png", "jpg", "jpeg", "tif", "tiff"};
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&path](const char* ending) {
        return path.endsWith(QLatin1String(ending), Qt::CaseInsensitive);
    });
}

// The second column, as in all collections made here. Where pictures would cover its text, the first Icon column or -1.
int pictureColumnOf(const QVector<sGridColumn>& columns)
{
    constexpr int kUsualColumn = 1;
    const int usualType = columns.value(kUsualColumn).type;
    if (usualType == FIELD_ICON || usualType == FIELD_IMAGE_LIST)
        return kUsualColumn;
    const auto icon =
        std::find_if(columns.begin(), columns.end(), [](const auto& column) { return column.type == FIELD_ICON; });
    return icon == columns.end() ? -1 : int(icon - columns.begin());
}

} // namespace

CListWidget::CListWidget(CStorage* storage, CAppSettings* settings, CDataFile* data,
                         const sFormulaElement* fastSearchParam, QWidget* parent)
    : QWidget(parent),
      wvbkg(new QWidget(this)),
      dataGrid(new CDataGridView(data, settings, "CListWidget", this)),
      thumbview(new CListView(this)),
      scaleMenu(new CMenu(this)),
      sliderContainer(new QLabel(scaleMenu)),
      zoomSlider(new QSlider(Qt::Horizontal, sliderContainer)),
      zoomLabel(new QLabel(sliderContainer)),
      rowHeightSlider(new QSlider(Qt::Horizontal, sliderContainer)),
      rowHeightLabel(new PixLabel(settings, sliderContainer)),
      data(data),
      settings(settings)
{
    buildViews(storage, fastSearchParam);
    buildScaleMenu();
}

void CListWidget::buildViews(CStorage* storage, const sFormulaElement* fastSearchParam)
{
    auto provider = std::make_unique<DataFileGridDataProvider>(data);
    m_provider = provider.get();
    // Children die in the order of their birth, so the models outlive both views.
    auto* model = new DataGridModel(std::move(provider), this);
    auto* proxy = new SortFilterDataGridModel(model, model);

    dataGrid->setProxyModel(proxy);
    dataGrid->setProperty("disableGradientBackground", true);
    dataGrid->verticalHeader()->hide();
    dataGrid->setAlternatingRowColors(true);
    dataGrid->setShowGrid(false);
    dataGrid->setRowHeight(int(kMinRowHeight * settings->textScale));
    dataGrid->setItemDelegate(new CGridDelegate(dataGrid, fastSearchParam, this));
    iconColumnDelegate = new iconDelegate(dataGrid, storage, this);
    placePictureColumn();
    connect(proxy, &QAbstractItemModel::modelReset, this, &CListWidget::placePictureColumn);

    cardDelegate = new viewItemDelegate(dataGrid, fastSearchParam, this);
    thumbview->hide();
    thumbview->setItemDelegate(cardDelegate);
    thumbview->setModel(proxy);
    QItemSelectionModel* const ownSelection = thumbview->selectionModel();
    thumbview->setSelectionModel(dataGrid->selectionModel());
    delete ownSelection;
    // A refill may have brought other fields, or another database.
    connect(proxy, &QAbstractItemModel::modelReset, this, [this] {
        if (!thumbview->isHidden())
            loadChosenCard();
    });
    // A sort may carry the row the user is on out of sight.
    connect(proxy, &QAbstractItemModel::layoutChanged, this, &CListWidget::keepCurrentInView);
}

void CListWidget::keepCurrentInView()
{
    const QModelIndex current = dataGrid->currentIndex();
    if (!current.isValid())
        return;
    dataGrid->scrollTo(current);
    thumbview->scrollTo(current.siblingAtColumn(thumbview->modelColumn()));
}

void CListWidget::placePictureColumn()
{
    if (!dataGrid->dataFile())
        return;
    dataGrid->setItemDelegateForColumn(m_pictureColumn, nullptr);
    m_pictureColumn = pictureColumnOf(dataGrid->dataFile()->viewState.gridColumns);
    if (m_pictureColumn >= 0)
        dataGrid->setItemDelegateForColumn(m_pictureColumn, iconColumnDelegate);
}

void CListWidget::setCategorySelection(const CategorySelection* selection)
{
    m_provider->setCategorySelection(selection);
}

void CListWidget::updateThumbs(CDataFile* cdata)
{
    KZ_RETURN_IF_NULL(cdata, 234776443);
    data = cdata;
    dataGrid->setDataFile(cdata);
    loadChosenCard();
}

void CListWidget::loadChosenCard()
{
    if (!data || data->isNoDocument())
        return;
    cardDelegate->loadCard(chosenCard(data));
    setZoom(zoomForCard(chosenCard(data), data));
}

void CListWidget::setZoom(int percent)
{
    const QSignalBlocker blocker(zoomSlider);
    zoomSlider->setValue(percent);
    showScaleValues();

    cardDelegate->setScale(zoomSlider->value() * settings->textScale / kNormalZoom);
    if (const QSize size = cardDelegate->cellSize(); std::exchange(m_cardSize, size) != size)
        thumbview->cardSizeChanged();
    thumbview->viewport()->update();
}

void CListWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (!dataGrid->isVisible())
        return;
    QMouseEvent press(event->type(), dataGrid->viewport()->mapFrom(this, event->pos()), event->screenPos(),
                      event->button(), event->buttons(), event->modifiers());
    dataGrid->mousePressEvent(&press);
}

void CListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Enter || event->key() == Qt::Key_Return) {
        emit dataGrid->itemDoubleClicked(dataGrid->lastSelectedItem());
        return;
    }
    QWidget::keyPressEvent(event);
    // A grid that has the focus has seen the key already.
    if (dataGrid->isVisible() && !dataGrid->hasFocus())
        dataGrid->keyPressEvent(event);
}

void CListWidget::resizeEvent(QResizeEvent*)
{
    const QRect area = rect().adjusted(0, kTopMargin, 0, 0);
    wvbkg->setGeometry(area.adjusted(0, 1, 0, -1));
    dataGrid->setGeometry(area);
    thumbview->setGeometry(area.translated(0, 1));
}

void CListWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->accept();
}

void CListWidget::dropEvent(QDropEvent* event)
{
    if (!data || data->isNoDocument() || data->doc.docHeader.isEmpty())
        return;

    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (const QString path = url.toLocalFile(); isImagePath(path))
            paths.append(path);
    }
    if (paths.isEmpty())
        return;

    // The pictures are only read, so their source must not take the drop for a move. It also waits for this function
    // to return, which is why the question comes afterwards.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QMetaObject::invokeMethod(
        this, [this, paths] { askToCreateItems(paths); }, Qt::QueuedConnection);
}

void CListWidget::askToCreateItems(const QStringList& paths)
{
    if (askYesNoQuestion({}, QStringLiteral("Create item(s) from images?"), settings, window()) == CInfoDlg::Accepted)
        emit pleaseCrateItemsFromImages(paths);
}
