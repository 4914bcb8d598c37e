#include "controller/Collector.h"

#include "controller/CategoryList.h"
#include "controller/Installation.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/ProgressDialog.h"
#include "dialogs/StatusWidget.h"
#include "platform/UserFolders.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "views/preview/PreviewView.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePopupMenu.h"
#include "widgets/aweasome/AweasomePopupMenuColumnar.h"

#include <QBoxLayout>
#include <QDir>
#include <QSplitter>

#include <algorithm>

namespace {

constexpr int kMinCategoryWidth = 100;
constexpr QSize kMinListSize{150, 32};
constexpr QSize kMinPreviewSize{200, 28};
constexpr QSize kStatusSize{220, 44};

// The right end of the controls that a bar shows, in the places of `area`: of those that hold no others.
int rightEndOfControls(const QWidget* bar, const QWidget* area)
{
    int right = bar->mapTo(area, QPoint()).x();
    for (const QWidget* control : bar->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(bar))
            continue;
        const QWidgetList inside = control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (std::none_of(inside.cbegin(), inside.cend(), [bar](const QWidget* w) { return w->isVisibleTo(bar); }))
            right = std::max(right, control->mapTo(area, QPoint(control->width() - 1, 0)).x());
    }
    return right;
}

QBoxLayout* addTightLayout(QWidget* widget, QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace

CCollector::CCollector(QWidget* mainWindow) : QWidget(mainWindow)
{
    createServices();
    createPanes();
    createPageLayout();
    createItemMenu();
    createRibbonMenus();
    wireCommands();

    applyMainWindowStyle();
    OnApplyStyle(settings->appstyle->currentScheme);
    selectPaneLayout(settings->layoutIndex);
    updateKzTitle();

    installSamples(*settings);
    installParsers(*settings);
    installTemplatePreviews(*settings);
    registerFileAssociation();

    updateControlStatus();
    showDatabaseManagerTopBar();
    stat->addMessage(translateText("Starting Bravik CuratorixSuite..."));
}

QRect CCollector::freeTopBarRoom() const
{
    constexpr int kGap = 8; // from the last control
    for (const QWidget* bar : {static_cast<QWidget*>(tab), dbManagerTopBar}) {
        if (!bar || !bar->isVisibleTo(this))
            continue;
        const int left = rightEndOfControls(bar, this) + 1 + qRound(kGap * settings->textScale);
        const QRect place(bar->mapTo(this, QPoint()), bar->size());
        return QRect(left, place.top(), qMax(0, width() - left), place.height());
    }
    return {};
}

QRect CCollector::noticeRoomBesidePictures() const
{
    const CPreviewView* view = itemPreview ? itemPreview->previewView() : nullptr;
    if (!view || !view->isVisibleTo(this))
        return rect();
    const QPoint origin = view->mapTo(this, QPoint());
    QVector<QRect> pictures;
    for (const QRect& picture : view->pictureRects())
        pictures.append(picture.translated(origin));
    const QRect corner = CStatusWidget::cornerClearOf(QRect(origin, view->size()), stat->wantedSize(), pictures);
    return corner.isEmpty() ? rect() : corner;
}

CCollector::~CCollector()
{
    storeWindowState();
    deleteEdlg();

    // Child objects would outlive the database and the members, and may use both or signal to us as they go. So they
    // go now, the newest first, which leaves the settings for last.
    const QList<QObject*> descendants = findChildren<QObject*>();
    for (const QObject* descendant : descendants)
        descendant->disconnect(this);
    while (children().last() != settings)
        delete children().last();
}

void CCollector::createServices()
{
    settings = new CAppSettings(this);
    settings->loadSettings();
    settings->startupMode = CAppSettings::kDefaultStartupMode;
    clearTempFolder();

    m_ownedStorage = std::make_unique<CStorage>();
    m_pStorage = m_ownedStorage.get();
    m_ownedDataFile = std::make_unique<CDataFile>(m_pStorage, settings);
    datafile = m_ownedDataFile.get();
    datafile->guard.lockChanged = [this] { tellLockChange(); };
    datafile->noImage.load(settings->noImagePath());
    doc = &datafile->doc;
    docView = &datafile->viewState;
    fastSearchParam.op = OP_CONTAINS;

    loadingBarData = new CProgressDialog(this);
    loadingBarData->setModal(true);
}

void CCollector::createPanes()
{
    mainSplitter = new QSplitter(Qt::Horizontal, this);
    mainSplitter->hide(); // until it becomes the page

    catList = new CCategoryList(settings, mainSplitter);
    catList->setContextMenuPolicy(Qt::CustomContextMenu);
    catList->setMinimumWidth(kMinCategoryWidth);

    viewSplitter = new QSplitter(Qt::Horizontal, mainSplitter);
    listWidget = new CListWidget(m_pStorage, settings, datafile, &fastSearchParam, viewSplitter);
    listWidget->setCategorySelection(&catList->selection);
    listWidget->setAcceptDrops(true);
    listWidget->setMinimumSize(kMinListSize);

    itemPreview = new CItemPreview(datafile, settings, viewSplitter);
    itemPreview->setMinimumSize(kMinPreviewSize);
    // A tree the user opens beside the form takes its room from the list, and stops where the form would be cut.
    connect(mainSplitter, &QSplitter::splitterMoved, this, [this] { keepFastEditWhole(CategoryTree::StaysOpen); });
}

void CCollector::createPageLayout()
{
    auto* rightColumn = new QWidget(this);
    rightColumn->setStyleSheet("background: white;");
    tab = new CTab(settings, rightColumn);
    tab->setFixedHeight(topBarHeight);
    contentWidget = new QWidget(rightColumn);
    contentLayout = addTightLayout(contentWidget, QBoxLayout::LeftToRight);

    initDatabaseManagerTopBar();
    QBoxLayout* rightLayout = addTightLayout(rightColumn, QBoxLayout::TopToBottom);
    rightLayout->addWidget(dbManagerTopBar);
    rightLayout->addWidget(tab);
    rightLayout->addWidget(contentWidget, 1);

    initMainMenu_leftBar();
    QBoxLayout* mainLayout = addTightLayout(this, QBoxLayout::LeftToRight);
    mainLayout->addWidget(leftBar);
    mainLayout->addWidget(rightColumn);

    // Made last, so that it lies over the right end of the ribbon.
    stat = new CStatusWidget(this);
    stat->setSmallestSize(kStatusSize); // it widens for a long line
    stat->keepToFreeRoom([this] { return freeTopBarRoom(); }, [this] { return noticeRoomBesidePictures(); });
    stat->setStyleSheet("QWidget { background: transparent; border: none; }");
    stat->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CCollector::addWidgetRedesignContentLayput(QWidget* page)
{
    while (const std::unique_ptr<QLayoutItem> item{contentLayout->takeAt(0)}) {
        if (item->widget() != page)
            item->widget()->hide();
    }
    if (!page) {
        qDebug("CCollector::addWidgetRedesignContentLayput  wgt is NULL");
        return;
    }
    contentLayout->addWidget(page);
    page->show();
}

void CCollector::showError(const char* text)
{
    showInfoMessage(translateText("Error"), translateText(text), settings, this);
}

void CCollector::tellWritten(const QString& what, const QString& path)
{
    stat->updateMessage(what + ' ' + QDir::toNativeSeparators(path));
}

void CCollector::storeWindowState()
{
    const QWidget* window = parentWidget();
    settings->windowX = window->x();
    settings->windowY = window->y();
    settings->windowWidth = maximized ? CAppSettings::kMaximizedWidth : window->width();
    settings->windowHeight = window->height();

    const QList<int> sizes = mainSplitter->sizes() + viewSplitter->sizes();
    std::copy(sizes.begin(), sizes.end(), settings->splitterSizes.begin());
    std::ignore = settings->saveSettings(); // logged; the window is closing, and only its place is lost
}
