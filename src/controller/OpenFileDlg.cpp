#include "controller/OpenFileDlg.h"

#include "controller/manager/DatabaseCardList.h"
#include "controller/manager/DatabaseDetailsBand.h"
#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/ScrollArea.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/aweasome/AweasomeLabel.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtConcurrentRun>

// The page's layout and its list of databases. The commands are in manager/ManagerCommands.cpp.

namespace {

constexpr QSize kMinimumSize(800, 530);
constexpr int kScrollBarRoom = 15;
constexpr int kTopMargin = 30;
constexpr int kSpareTrim = 5;

constexpr QColor kGrey(0x88, 0x88, 0x88);
constexpr int kBusyGlyph = 0xF110;
constexpr int kBusyGlyphPixelSize = 80;
constexpr int kBusyGlyphSide = 85;
constexpr int kQuarterTurnMs = 200;

} // namespace

COpenFileDlg::COpenFileDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      cardList(new DatabaseCardList(settings, this)),
      detailsBand(new DatabaseDetailsBand(settings, this)),
      datafile(datafile)
{
    createScrollArea();
    createBusyIndicator();
    setUpWindow(translateText("DataBase Manager"), kMinimumSize, Sizing::Resizable);
    showDatabaseList(false);

    connect(cardList, &QListWidget::currentRowChanged, this, &COpenFileDlg::onSelectItem);
    connect(cardList, &QListWidget::itemDoubleClicked, this, &COpenFileDlg::OnOpen);
    connect(cardList, &DatabaseCardList::cardDropped, this, &COpenFileDlg::OnMoved);
    connect(detailsBand, &DatabaseDetailsBand::openRequested, this, &COpenFileDlg::OnOpen);
    connect(detailsBand, &DatabaseDetailsBand::restoreRequested, this, &COpenFileDlg::OnRestoreBut);
    connect(&previewJob, &QFutureWatcherBase::finished, this, [this] {
        if (std::exchange(m_awaitingPreviews, false))
            showPreviews(previewJob.result());
    });
}

COpenFileDlg::~COpenFileDlg()
{
    stopPreviewJob();
    cardList->disconnect(this); // it outlives the members
}

void COpenFileDlg::createScrollArea()
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, kTopMargin, 0, 0);
    column->addWidget(cardList);

    m_scrollArea = new ScrollArea(settings, "COpenFileDlg", this);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollArea->setStyleSheet(QString("background: %1; border: 0px;").arg(DatabaseCardList::kBackground));
    m_scrollArea->verticalScrollBar()->setStyleSheet(scrollBarStyleSheet(Qt::white, kGrey, kScrollBarWidth, {}));
    m_scrollArea->setWidget(content);
    connect(m_scrollArea, &ScrollArea::signalKeyPressed, cardList, &CEListWidget::keyPressEvent);
    connect(m_scrollArea, &ScrollArea::enterPressedSignal, this, &COpenFileDlg::OnOpen);
    connect(m_scrollArea, &ScrollArea::deletePressedSignal, this, &COpenFileDlg::OnDelete);
}

void COpenFileDlg::createBusyIndicator()
{
    m_busyGlyph = new AweasomeLabel(this);
    m_busyGlyph->setGlyph(kBusyGlyph);
    m_busyGlyph->setColor(kGrey);
    m_busyGlyph->setPixelSize(kBusyGlyphPixelSize);
    m_busyGlyph->resize(kBusyGlyphSide, kBusyGlyphSide);
    m_busyGlyph->setStyleSheet("background: transparent; border: 0px;");

    m_busyText = new QLabel(translateText("Loading..."), this);
    m_busyText->setStyleSheet(
        "font-family: 'Tahoma'; font-size: 35pt; color: #888888; background: transparent; border: 0px;");
}

void COpenFileDlg::showDatabaseList(bool show)
{
    m_busyGlyph->setRotationInterval(show ? 0 : kQuarterTurnMs);
    m_busyGlyph->setVisible(!show);
    m_busyText->setVisible(!show);
    cardList->setVisible(show);
    repaintColicon();
}

void COpenFileDlg::repaintColicon()
{
    const QSize cell = cardList->cell();
    const int available = width() - kScrollBarRoom;
    const int perRow = std::max(1, available / cell.width());
    const int rows = (previews.size() + perRow - 1) / perRow;
    const int indent = std::max(0, available - cell.width() * std::min(perRow, previews.size()) - kSpareTrim) / 2;
    const int bandHeight = detailsBand->heightAtScale();
    const int bandTop = height() - bandHeight;

    cardList->setItemsPerRow(perRow);
    m_scrollArea->setGeometry(indent, 0, width() - indent, bandTop);
    m_scrollArea->widget()->setFixedSize(available - indent + 1, kTopMargin + rows * cell.height());
    detailsBand->setGeometry(0, bandTop, width(), bandHeight);
    placeWaitLoadIcon();
}

void COpenFileDlg::placeWaitLoadIcon()
{
    m_busyText->adjustSize();
    m_busyText->move((width() - m_busyText->width()) / 2, (height() - m_busyText->height()) / 2 - kBusyGlyphSide);
    m_busyGlyph->move((width() - kBusyGlyphSide) / 2, (height() - kBusyGlyphSide) / 2);
}

void COpenFileDlg::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), DatabaseCardList::kBackground);
}

void COpenFileDlg::resizeEvent(QResizeEvent*)
{
    repaintColicon();
}

void COpenFileDlg::showEvent(QShowEvent*)
{
    cardList->setFocus();
}

void COpenFileDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOpen();
    else
        DialogPanel::keyPressEvent(event);
}

QString COpenFileDlg::fallbackIconPath() const
{
    return settings->imagesFolder + "noimage.png";
}

void COpenFileDlg::preloadDBPreviews()
{
    if (std::exchange(m_awaitingPreviews, true))
        return;
    showCards(0);
    previewJob.setFuture(QtConcurrent::run([this, paths = settings->knownDatabases, icon = fallbackIconPath()] {
        return readDatabasePreviews(paths, icon, m_previewsCancelled);
    }));
}

void COpenFileDlg::stopPreviewJob()
{
    m_awaitingPreviews = false;
    m_previewsCancelled = true;
    previewJob.waitForFinished();
    m_previewsCancelled = false;
}

void COpenFileDlg::rebuildDatabaseList()
{
    stopPreviewJob();
    showCards(0);
    showPreviews(readDatabasePreviews(settings->knownDatabases, fallbackIconPath(), m_previewsCancelled));
}

void COpenFileDlg::showPreviews(const DatabasePreviews& found)
{
    for (const QString& path : found.missingPaths)
        settings->knownDatabases.removeOne(path);

    // The user may have chosen, moved or deleted a card while the job ran.
    const QString chosenPath = currentPreview().value_or(sDBPreview()).fileName;
    previews.clear();
    for (const QString& path : qAsConst(settings->knownDatabases)) {
        const auto isOfPath = [&path](const sDBPreview& entry) { return entry.fileName == path; };
        if (const auto entry = std::find_if(found.entries.begin(), found.entries.end(), isOfPath);
            entry != found.entries.end())
            previews.append(*entry);
    }

    showDatabaseList(true);
    showCards(std::max(0, rowOf(chosenPath)));
    if (isVisible())
        cardList->setFocus();
}

void COpenFileDlg::showCards(int currentRow)
{
    cardList->showCards(previews);
    repaintColicon();
    cardList->setCurrentRow(std::min(currentRow, previews.size() - 1), QItemSelectionModel::ClearAndSelect);
    onSelectItem();
}

std::optional<sDBPreview> COpenFileDlg::currentPreview() const
{
    const int row = cardList->currentRow();
    return row >= 0 && row < previews.size() ? std::optional(previews[row]) : std::nullopt;
}

int COpenFileDlg::rowOf(const QString& path) const
{
    for (int row = 0; row < previews.size(); ++row) {
        if (previews[row].fileName == path)
            return row;
    }
    return -1;
}

void COpenFileDlg::onSelectItem()
{
    if (!currentPreview())
        return detailsBand->showDetails({});

    sDBPreview& preview = previews[cardList->currentRow()];
    if (!preview.folderStats)
        preview.folderStats = getImageFolderStats(preview.fileName);

    const QFileInfo file(preview.fileName);
    if (file.exists() && datafile->isNoDocument())
        datafile->setCFileName(file.fileName());
    const QString& dateFormat = datafile->doc.curSettings.dateFormat;
    detailsBand->showDetails(preview, file.exists() ? file.lastModified().toString(dateFormat) : "......");

    // A card must not slide away between the two clicks that open it.
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        scrollToCurrentCard();
}

void COpenFileDlg::scrollToCurrentCard()
{
    const QSize cell = cardList->cell();
    const int top = kTopMargin + cardList->currentRow() / cardList->itemsPerRow() * cell.height();
    m_scrollArea->ensureVisible(0, top + cell.height() / 2, 0, cell.height() / 2 + kTopMargin);
}

COpenFileDlgWin::COpenFileDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
    : DialogWindow(parent), mainWidget(new COpenFileDlg(datafile, settings, this))
{
    if (parent)
        setWindowFlags(Qt::Widget);
    else
        setMinimumSize(kMinimumSize);
}
