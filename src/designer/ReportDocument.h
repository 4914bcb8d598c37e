#pragma once

#include "designer/page/Page.h"

#include <optional>

class CAppSettings;

using PageList = std::vector<std::unique_ptr<CREPage>>;

// The layout of a report or card: its pages, block pages and grid. The page editor is one; printing and the cards
// need no window, and use one as it is.
class ReportDocument
{
public:
    static constexpr double kDefaultGridStep = 10.0;
    enum Status : int { Ok = 0, Failed = -1 };

    // Starts as a new report. The database must outlive it; the settings give the pictures of `editorStyle`.
    ReportDocument(CDataFile* database, const CAppSettings* appSettings);
    virtual ~ReportDocument() = default;
    Q_DISABLE_COPY_MOVE(ReportDocument)

    CDataFile* const dataFile;
    CStyle editorStyle;
    CDrawMode drawMode; // the editor's; its `showBoundaries` is stored

    QString reportName;
    QString fileName; // without a folder; not stored
    int showGrid = 1;
    int snapToGrid = 1;
    double gridStepX = kDefaultGridStep;
    double gridStepY = kDefaultGridStep;

    std::vector<PageList> pageGroups; // the designer shows the first; only a file brings further ones
    PageList blockPages;
    CREPage* currentPage = nullptr; // a page or a block page; null only after clearReport()

    // One empty A4 page, and the default name and grid.
    void newReport();
    // No page at all. Names and grid stay.
    void clearReport();
    // Both leave `currentPage` alone. The first appends to the first group.
    CREPage* addPage(const QSizeF& size, const QString& title);
    CREPage* addBlockPage(const QSizeF& size, const QString& title);
    // Shows a block page on the current page, where it gets its record last. Returns the content item.
    CREPageItem* placeBlock(CREPage* block, const QPointF& topLeft, const QSizeF& size);
    // The pages of all groups in printing order, without the block pages.
    [[nodiscard]] QList<CREPage*> reportPages() const;
    // The place in `blockPages`, or -1.
    [[nodiscard]] int blockIndexOf(const CREPage* page) const;

    // The layout file. What is damaged or no layout changes nothing; a newer version leaves a new report.
    [[nodiscard]] Status loadReport(QDataStream& in);
    [[nodiscard]] bool loadBytes(const QByteArray& bytes);
    // Also sets `fileName`.
    [[nodiscard]] bool loadFile(const QString& path);

    // Fails without a first page, and when the stream does.
    [[nodiscard]] Status saveReport(QDataStream& out);
    // Nothing unless the bytes can be loaded again. They stay the same for as long as the layout does.
    [[nodiscard]] std::optional<QByteArray> saveBytes();
    // Writes those bytes, and replaces the file in one step or not at all.
    [[nodiscard]] bool saveFile(const QString& path);

protected:
    // All pages have just been deleted, by newReport(), clearReport() or a load: pointers to them and their items are
    // dead. The new pages, if any, are in place. Not called from the constructor.
    virtual void reportReplaced() {}

private:
    [[nodiscard]] std::unique_ptr<CREPage> makePage(const QSizeF& size, const QString& title) const;
    [[nodiscard]] CREPage* firstPage() const;
    void linkBlocks();
};
