#include "designer/ReportDocument.h"

#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"

#include <QDataStream>

ReportDocument::ReportDocument(CDataFile* database, const CAppSettings* appSettings)
    : dataFile(database), drawMode(database)
{
    if (appSettings)
        editorStyle.images = appSettings->appstyle->pageEditorImages;
    newReport();
}

void ReportDocument::newReport()
{
    pageGroups.clear();
    blockPages.clear();
    currentPage = addPage(kDefaultPageSize, translateText("Untitled"));
    reportName = translateText("New report");
    fileName = QStringLiteral("untitled.kzr");
    showGrid = 1;
    snapToGrid = 1;
    drawMode.showBoundaries = true;
    gridStepX = kDefaultGridStep;
    gridStepY = kDefaultGridStep;
    reportReplaced();
}

void ReportDocument::clearReport()
{
    currentPage = nullptr;
    pageGroups.clear();
    blockPages.clear();
    reportReplaced();
}

std::unique_ptr<CREPage> ReportDocument::makePage(const QSizeF& size, const QString& title) const
{
    auto page = std::make_unique<CREPage>(&editorStyle, dataFile);
    page->setPageSize(size);
    page->title = title;
    return page;
}

CREPage* ReportDocument::addPage(const QSizeF& size, const QString& title)
{
    if (pageGroups.empty())
        pageGroups.emplace_back();
    return pageGroups.front().emplace_back(makePage(size, title)).get();
}

CREPage* ReportDocument::addBlockPage(const QSizeF& size, const QString& title)
{
    return blockPages.emplace_back(makePage(size, title)).get();
}

CREPage* ReportDocument::firstPage() const
{
    return pageGroups.empty() || pageGroups.front().empty() ? nullptr : pageGroups.front().front().get();
}

CREPageItem* ReportDocument::placeBlock(CREPage* block, const QPointF& topLeft, const QSizeF& size)
{
    const int order = currentPage->blockItems().size();
    CREPageItem* item = currentPage->placeItem(CREPageItem::Block, topLeft, size);
    item->blockOrder = order;
    item->imageNumber = blockIndexOf(block);
    item->bindToBlock(block);
    return item;
}

QList<CREPage*> ReportDocument::reportPages() const
{
    QList<CREPage*> pages;
    for (const PageList& group : pageGroups) {
        for (const auto& page : group)
            pages.append(page.get());
    }
    return pages;
}

int ReportDocument::blockIndexOf(const CREPage* page) const
{
    const auto found =
        std::find_if(blockPages.begin(), blockPages.end(), [page](const auto& block) { return block.get() == page; });
    return found == blockPages.end() ? -1 : int(found - blockPages.begin());
}

bool ReportDocument::loadBytes(const QByteArray& bytes)
{
    QDataStream in(bytes);
    return loadReport(in) == Ok;
}

bool ReportDocument::loadFile(const QString& path)
{
    // A layout lies among a collection's pictures, in a folder that may have come from someone else.
    QFile file;
    if (!openOwnedFile(path, file))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError || !loadBytes(bytes))
        return false;
    fileName = QFileInfo(path).fileName();
    return true;
}

std::optional<QByteArray> ReportDocument::saveBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    if (saveReport(out) != Ok || !ReportDocument(dataFile, nullptr).loadBytes(bytes))
        return std::nullopt;
    return bytes;
}

bool ReportDocument::saveFile(const QString& path)
{
    const std::optional<QByteArray> bytes = saveBytes();
    return bytes && writeOwnedFile(path, *bytes); // among the pictures of a collection
}
