#include "views/preview/ItemPreview.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "stats/Stats.h"
#include "stats/StatsDlg.h"
#include "support/Diagnostics.h"
#include "support/Text.h"
#include "views/preview/ItemPage.h"
#include "views/preview/PageReports.h"
#include "views/preview/PreviewTemplate.h"
#include "views/preview/PreviewView.h"
#include "widgets/FastEdit.h"
#include "widgets/ScrollArea.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyleOption>

namespace {

const QString kStyleId = QStringLiteral("CItemPreview");
const QString kWhiteArea = QStringLiteral("QScrollArea {background: white;}");

constexpr int kBottomGap = 4;
constexpr int kFastEditWidth = 800;

// The statistics need this height, before scaling, and scroll in a pane that lacks it.
constexpr int kStatsHeight = 260;
constexpr int kStatsSpareHeight = 20;
constexpr int kStatsScrolledMargin = 14;

constexpr int kChooserRaise = 39;
constexpr int kChooserSpareRows = 5;

} // namespace

CItemPreview::CItemPreview(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
    : QWidget(parent),
      layoutMenu(new QMenu(translateText("Layout"), this)),
      settings(settings),
      datafile(datafile),
      layoutGroup(new QActionGroup(this))
{
    createDetailsArea();
    createStatsArea();
    createFastEditArea();
    OnDetails();
}

CItemPreview::~CItemPreview()
{
    // Its page may still report while it goes, so it goes while the pane is whole.
    delete view;
}

void CItemPreview::createDetailsArea()
{
    detailsBackground = new QWidget(this);
    view = new CPreviewView(this);
    view->setSplitImageDomain(false);
    view->setOpenLinks(true, settings);
    connect(view, &CPreviewView::imageClicked, this, &CItemPreview::imageClicked);
}

void CItemPreview::createStatsArea()
{
    statsArea = new ScrollArea(settings, kStyleId, this);
    statsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    statsArea->setStyleSheet(kWhiteArea);
    stats = new CStats(datafile, settings, statsArea);
    statsArea->setWidget(stats);
}

void CItemPreview::createFastEditArea()
{
    fastEditArea = new ScrollArea(settings, kStyleId, this);
    fastEditArea->setStyleSheet(kWhiteArea);
    fastEdit = new CFastEdit(fastEditArea);
    fastEditArea->setWidget(fastEdit);
    fastEdit->setMinimumWidth(int(kFastEditWidth * settings->textScale));
}

void CItemPreview::showItem(CDataFile* data, CDataFile::slinedata* ld)
{
    // The subset of the statistics is void once the items are other ones.
    if (data != datafile || !ld)
        stats->setDataFile(data);
    datafile = data;
    record = ld;
    if (!ld)
        return;

    m_recordId = ld->id;
    QString html;
    genItemHTML(html, data, ld, false, false, true, true);
    setPreviewHtml(html, baseUrl);
}

void CItemPreview::refresh()
{
    if (datafile && record && datafile->doc.recordAt(datafile->recordIndexById(m_recordId)) == record)
        showItem(datafile, record);
}

void CItemPreview::showWelcomePage()
{
    showMessagePage(translateText("Welcome to Bravik CuratorixSuite!"), {});
}

// At the size of the pane's other texts.
void CItemPreview::showMessagePage(const QString& heading, const QStringList& paragraphs)
{
    constexpr int kBodyPixels = 16; // a browser's own
    QString html =
        QStringLiteral("<html><body style=\"font-size: %1px\"><h3>").arg(qRound(kBodyPixels * settings->textScale)) +
        escapeHtml(heading) + "</h3>";
    for (const QString& paragraph : paragraphs)
        html += "<p>" + escapeHtml(paragraph) + "</p>";
    setPreviewHtml(html + "</body></html>", {});
}

void CItemPreview::showEmptyPage()
{
    record = nullptr;
    setPreviewHtml({}, {});
}

void CItemPreview::showNoMatchPage(const QString& searched, const QStringList& fieldCaptions)
{
    record = nullptr;
    showMessagePage(translateText("Nothing found for \"%1\"").arg(searched),
                    {translateText("Searched in: %1").arg(fieldCaptions.join(QLatin1String(", "))),
                     translateText("The search settings, at the magnifier of the search box, choose the fields.")});
}

void CItemPreview::setPreviewHtml(const QString& html, const QUrl& base)
{
    view->setHtml(html, base, ReportFullImage);
    updateSize();
}

void CItemPreview::genItemHTML(QString& htmlRes, const CDataFile* data, const CDataFile::slinedata* ld,
                               bool useRealImageSize, bool useCharaterStar, bool highlightSearch, bool fullHeight,
                               OutgoingPictures* outgoing) const
{
    if (!ld)
        return;
    KZ_RETURN_IF_NULL(data, 243820384);
    htmlRes += itemPageHtml(pageTemplate, *data, *ld,
                            {useRealImageSize, useCharaterStar, highlightSearch, fullHeight, settings->textScale,
                             settings->noImagePath(), outgoing});
}

void CItemPreview::fillLayoutMenu()
{
    qDeleteAll(layoutGroup->actions());
    if (!datafile)
        return;

    const QList<layoutType>& layouts = datafile->layoutList;
    for (int i = 0; i < layouts.size(); ++i) {
        QAction* action = layoutGroup->addAction(i == 0 ? translateText(layouts[i].name) : layouts[i].name);
        action->setCheckable(true);
        layoutMenu->addAction(action);
        connect(action, &QAction::triggered, this, [this, i] {
            datafile->doc.currentLayout = quint32(i);
            OnTemplateChange();
        });
    }
    if (datafile->doc.currentLayout >= quint32(layouts.size()))
        datafile->doc.currentLayout = 0;
    if (!layouts.isEmpty())
        layoutGroup->actions().at(int(datafile->doc.currentLayout))->trigger();
}

void CItemPreview::OnTemplateChange(const CDataFile::layoutType* template_)
{
    if (!datafile || datafile->doc.docHeader.isEmpty())
        return;
    emit signalLoadTemplate();
    pageTemplate.clear();
    baseUrl.clear();

    if (!template_) {
        quint32& current = datafile->doc.currentLayout;
        if (current >= quint32(datafile->layoutList.size()))
            current = 0;
        if (datafile->layoutList.isEmpty())
            return;
        template_ = &datafile->layoutList.at(int(current));
    }
    const PageTemplate page = loadPageTemplate(*datafile, *template_, *settings);
    pageTemplate = page.html;
    baseUrl = page.baseUrl;
    refresh();
}

void CItemPreview::showArea(Area area)
{
    detailsBackground->setVisible(area == Area::Details);
    view->setVisible(area == Area::Details);
    statsArea->setVisible(area == Area::Statistics);
    fastEditArea->setVisible(area == Area::FastEdit);
    if (area != Area::FastEdit)
        fastEdit->setFreeSize(true);
}

void CItemPreview::OnDetails()
{
    showArea(Area::Details);
}

void CItemPreview::OnStat()
{
    showArea(Area::Statistics);
    stats->calculate();
}

void CItemPreview::OnFastEdit(QWidget* widget, bool setParent)
{
    showArea(Area::FastEdit);
    fastEditWidget = widget;
    if (!widget)
        return;
    if (setParent) {
        widget->setParent(fastEdit);
        widget->show();
    }
    updateSize();
}

bool CItemPreview::isFastEditActive() const
{
    return fastEditArea->isVisible();
}

void CItemPreview::slotStatsRefresh()
{
    stats->calculate();
}

void CItemPreview::slotStatsDialog()
{
    slotStatsRefresh();
    emit modalRunStarted();
    CStatsDlgWin(settings, this).exec();
    emit modalRunFinished();
}

void CItemPreview::slotStatSettings()
{
    const QPoint point = QCursor::pos();
    const QScreen* pointScreen = QGuiApplication::screenAt(point);
    const int screenHeight = (pointScreen ? pointScreen : screen())->geometry().height();

    auto* statsMenu = new QMenu(this);
    statsMenu->setAttribute(Qt::WA_DeleteOnClose);
    auto* statGroup = new QActionGroup(statsMenu);
    QMenu* page = statsMenu;
    int rowHeight = 0;
    int rows = 0;
    for (int i = 0; i < stats->settingNames.size(); ++i) {
        if (screenHeight - kChooserSpareRows * rowHeight < rowHeight * ++rows) {
            page = page->addMenu(translateText("Next"));
            rows = 0;
        }
        QAction* action = page->addAction(translateText(stats->settingNames[i]), this, [this, i] { OnCatChange(i); });
        action->setCheckable(true);
        action->setChecked(i == stats->currentSetting);
        statGroup->addAction(action);
        if (i == 0)
            rowHeight = statsMenu->actionGeometry(action).height();
    }
    statsMenu->popup(point - QPoint(0, kChooserRaise));
}

void CItemPreview::OnCatChange(int setting)
{
    stats->currentSetting = setting;
    stats->calculate();
}

void CItemPreview::updateSize()
{
    const double scale = settings->textScale;
    const bool statsFit = height() - kStatsSpareHeight > kStatsHeight * scale;
    statsArea->setVerticalScrollBarPolicy(statsFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    stats->resize(statsFit ? QSize(width(), height() - kBottomGap)
                           : QSize(width() - kScrollBarWidth, int(kStatsHeight * scale + kStatsScrolledMargin)));

    const QRect place(0, topOffset, width(), height() - kBottomGap - bottomOffset);
    for (QWidget* area : std::initializer_list<QWidget*>{detailsBackground, view, statsArea, fastEditArea})
        area->setGeometry(place);

    // The form is scaled as its own window is, which may be less than the settings say.
    fastEdit->setMinimumWidth(int(kFastEditWidth * textScaleOf(fastEditWidget, settings)));
    if (!isFastEditActive() || !fastEditWidget)
        return;
    // The picture stands in for the editors while they are lent to the entry dialog.
    fastEditWidget->resize(fastEdit->size());
    fastEdit->setPixmap(fastEditWidget->grab());
}

void CItemPreview::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void CItemPreview::resizeEvent(QResizeEvent*)
{
    updateSize();
}
