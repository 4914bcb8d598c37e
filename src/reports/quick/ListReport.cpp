#include "reports/quick/ListReport.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "reports/quick/ItemTable.h"
#include "views/grid/CellText.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScopeGuard>
#include <QtMath>

#include <memory>
#include <numeric>

namespace {

constexpr double kFontPoints = 8;
// Lengths in pixels of a web page.
constexpr double kPixelsPerInch = 96;
constexpr double kPadding = 4;
constexpr double kRuleWidth = 0.5;
constexpr double kPictureScale = 0.5;
constexpr double kPictureGap = 2;
constexpr double kPicturePitch = ItemTable::kThumbnailSide * kPictureScale + kPictureGap;
constexpr double kLongestWholeWord = 110; // an address must not claim the page for its column

// A table too wide for the page is printed smaller, down to this, before its words are broken.
constexpr double kSmallestScale = 0.6;
constexpr int kMeasuredRows = 300;
constexpr int kMeasuredCharacters = 200;

struct CellContent {
    CellText text;
    QList<QImage> pictures;
};

// As a web page would show it: runs of white space are one blank. A thumbnail is a copy of its picture: it goes into
// the PDF only where the picture may.
CellContent contentOf(const ItemTable& table, int record, const ItemTable::Column& column, OutgoingPictures& outgoing)
{
    const int type = table.database->doc.fieldType(column.field);
    if (column.showsThumbnails && type != FIELD_ICON)
        return {};
    if (column.showsThumbnails) {
        CellContent content;
        for (const ItemTable::Thumbnail& thumbnail : table.thumbnails(record)) {
            if (outgoing.admits(thumbnail.picture))
                content.pictures.append(thumbnail.image);
        }
        return content;
    }
    const QString text = table.cellText(record, column);
    if (type == FIELD_TEXT && (text.contains('<') || text.contains('&')))
        return {CellText::fromHtml("<body>" + table.cellHtml(record, column)), {}};
    return {{text.simplified(), {}}, {}};
}

// The sizes of the table's parts, in dots of the device.
struct TableStyle {
    TableStyle(const QPaintDevice& device, double scale);

    double pixel;
    QFont font;
    QFont headerFont;
    double lineHeight;
    double ascent;
    double padding;
};

TableStyle::TableStyle(const QPaintDevice& device, double scale)
    : pixel(scale * device.logicalDpiX() / kPixelsPerInch), font(QGuiApplication::font(), &device)
{
    font.setPointSizeF(kFontPoints * scale);
    font.setHintingPreference(QFont::PreferNoHinting);
    headerFont = font;
    headerFont.setBold(true);
    const QFontMetricsF metrics(font);
    lineHeight = qMax(1.0, metrics.lineSpacing());
    ascent = metrics.ascent();
    padding = kPadding * pixel;
}

// The widths at which a column breaks no word, and no line.
struct ColumnNeed {
    double least = 0;
    double most = 0;

    void widenFor(const QString& text, const QFontMetricsF& metrics)
    {
        const QString head = text.left(kMeasuredCharacters);
        const double whole = metrics.horizontalAdvance(head);
        most = qMax(most, whole);
        if (whole <= least)
            return;
        for (const QString& word : head.simplified().split(' '))
            least = qMax(least, metrics.horizontalAdvance(word));
    }
};

// Measures rows from all over the table.
QVector<ColumnNeed> measureColumns(const ItemTable& table, const TableStyle& style, OutgoingPictures& outgoing)
{
    const QFontMetricsF metrics(style.font);
    const int stride = table.records.size() / kMeasuredRows + 1;
    const double pitch = kPicturePitch * style.pixel;

    QVector<ColumnNeed> needs;
    for (const ItemTable::Column& column : table.columns) {
        ColumnNeed need;
        need.widenFor(column.caption, QFontMetricsF(style.headerFont));
        if (column.showsThumbnails)
            need = {qMax(need.least, pitch), qMax(need.most, pitch)};
        for (int row = 0; row < table.records.size(); row += stride) {
            const CellContent content = contentOf(table, table.records[row], column, outgoing);
            need.widenFor(content.text.text, metrics);
            need.most = qMax(need.most, content.pictures.size() * pitch);
        }
        // The spare pixels take up rounding, and a digit more in a row that was not measured.
        const double around = 2 * style.padding + 2 * style.pixel;
        needs.append(
            {qMin(need.least, kLongestWholeWord * style.pixel) + around, qMax(need.least, need.most) + around});
    }
    return needs;
}

double totalOf(const QVector<ColumnNeed>& needs, double ColumnNeed::*width)
{
    return std::accumulate(needs.begin(), needs.end(), 0.0,
                           [width](double sum, const ColumnNeed& need) { return sum + need.*width; });
}

// Shares the room out as a browser does: what is left over the least widths goes to the columns that can use it.
QVector<double> columnWidths(const QVector<ColumnNeed>& needs, double room)
{
    const double least = totalOf(needs, &ColumnNeed::least);
    const double most = totalOf(needs, &ColumnNeed::most);
    QVector<double> widths;
    for (const ColumnNeed& need : needs) {
        if (most <= room)
            widths.append(need.most);
        else if (least >= room)
            widths.append(need.least * room / least);
        else
            widths.append(need.least + (need.most - need.least) * (room - least) / (most - least));
    }
    return widths;
}

// A cell broken into lines of equal height, so that a row can be cut between any two of them.
class Cell
{
public:
    Cell(CellContent content, double width, bool isHeader, const TableStyle& style);

    int lineCount() const { return m_lineCount; }
    // Draws `count` lines from `first` on. Pictures come with the first line.
    void draw(QPainter& painter, const QPointF& corner, int first, int count, const TableStyle& style) const;

private:
    std::unique_ptr<QTextLayout> m_text; // null for none
    QList<QImage> m_pictures;
    double m_picturePitch;
    int m_picturesAcross;
    int m_lineCount;
};

Cell::Cell(CellContent content, double width, bool isHeader, const TableStyle& style)
    : m_pictures(std::move(content.pictures)),
      m_picturePitch(qMin(kPicturePitch * style.pixel, width)),
      m_picturesAcross(int(width / m_picturePitch))
{
    const int pictureRows = (m_pictures.size() + m_picturesAcross - 1) / m_picturesAcross;
    m_lineCount = qCeil(pictureRows * m_picturePitch / style.lineHeight);
    if (content.text.text.isEmpty())
        return;

    QTextOption option(isHeader ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    m_text = std::make_unique<QTextLayout>(content.text.text, isHeader ? style.headerFont : style.font);
    m_text->setTextOption(option);
    m_text->setFormats(content.text.formats);
    m_text->setCacheEnabled(true);
    m_text->beginLayout();
    for (QTextLine line = m_text->createLine(); line.isValid(); line = m_text->createLine())
        line.setLineWidth(width);
    m_text->endLayout();
    m_lineCount = m_text->lineCount();
}

void Cell::draw(QPainter& painter, const QPointF& corner, int first, int count, const TableStyle& style) const
{
    for (int i = first; m_text && i < qMin(first + count, m_lineCount); ++i) {
        // By the baseline, because letters from a fallback font can make a line taller.
        const QTextLine line = m_text->lineAt(i);
        line.draw(&painter, corner + QPointF(0, (i - first) * style.lineHeight + style.ascent - line.ascent()));
    }
    for (int i = 0; first == 0 && i < m_pictures.size(); ++i) {
        const QPointF place = corner + QPointF(i % m_picturesAcross, i / m_picturesAcross) * m_picturePitch;
        const QSizeF size = QSizeF(m_pictures[i].size()) * kPictureScale * m_picturePitch / kPicturePitch;
        painter.drawImage(QRectF(place, size), m_pictures[i]);
    }
}

struct Row {
    std::vector<Cell> cells;
    int lineCount = 1;
};

// Fills the pages from top to bottom.
class TablePrinter
{
public:
    TablePrinter(QPagedPaintDevice& device, QPainter& painter, const ItemTable& table, const TableStyle& style,
                 QVector<double> widths, OutgoingPictures& outgoing);

    [[nodiscard]] bool printRecord(int record);
    void finishPage();

private:
    Row layOutRow(const std::function<CellContent(const ItemTable::Column&)>& content, bool isHeader) const;
    // How many lines a row has room for when it starts at this height.
    int linesBelow(double top) const;
    void startPage();
    void drawLines(const Row& row, int first, int count);

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    const ItemTable& m_table;
    const TableStyle& m_style;
    const QVector<double> m_widths;
    OutgoingPictures& m_outgoing;
    Row m_header;
    int m_pageNumber = 0;
    QVector<double> m_rules; // the heights of this page's horizontal rules; the next row starts at the last
};

TablePrinter::TablePrinter(QPagedPaintDevice& device, QPainter& painter, const ItemTable& table,
                           const TableStyle& style, QVector<double> widths, OutgoingPictures& outgoing)
    : m_device(device),
      m_painter(painter),
      m_table(table),
      m_style(style),
      m_widths(std::move(widths)),
      m_outgoing(outgoing)
{
    m_header = layOutRow([](const auto& column) { return CellContent{{column.caption.simplified(), {}}, {}}; }, true);
    m_header.lineCount = qMin(m_header.lineCount, qMax(1, linesBelow(0) / 2));
    m_painter.setFont(style.font);
    m_painter.setPen(QPen(Qt::black, kRuleWidth * style.pixel));
    startPage();
}

Row TablePrinter::layOutRow(const std::function<CellContent(const ItemTable::Column&)>& content, bool isHeader) const
{
    Row row;
    row.cells.reserve(m_widths.size());
    for (int column = 0; column < m_widths.size(); ++column) {
        const double width = qMax(m_style.pixel, m_widths[column] - 2 * m_style.padding);
        const Cell& cell = row.cells.emplace_back(content(m_table.columns[column]), width, isHeader, m_style);
        row.lineCount = qMax(row.lineCount, cell.lineCount());
    }
    return row;
}

int TablePrinter::linesBelow(double top) const
{
    const double footer = m_style.lineHeight + m_style.padding;
    return qFloor((m_device.height() - footer - top - 2 * m_style.padding) / m_style.lineHeight);
}

bool TablePrinter::printRecord(int record)
{
    const Row row =
        layOutRow([&](const auto& column) { return contentOf(m_table, record, column, m_outgoing); }, false);
    // At least a line to the page, however small the paper.
    const int pageLines = qMax(1, linesBelow(m_rules[1]));
    for (int first = 0; first < row.lineCount;) {
        const int wanted = qMin(row.lineCount - first, pageLines);
        const bool pageHasRows = m_rules.size() > 2;
        if (pageHasRows && linesBelow(m_rules.last()) < wanted) {
            finishPage();
            if (!m_device.newPage())
                return false;
            startPage();
        }
        drawLines(row, first, wanted);
        first += wanted;
    }
    return true;
}

void TablePrinter::startPage()
{
    ++m_pageNumber;
    m_rules = {0};
    drawLines(m_header, 0, m_header.lineCount);
}

void TablePrinter::drawLines(const Row& row, int first, int count)
{
    QPointF corner(m_style.padding, m_rules.last() + m_style.padding);
    for (int column = 0; column < m_widths.size(); ++column) {
        row.cells[column].draw(m_painter, corner, first, count, m_style);
        corner.rx() += m_widths[column];
    }
    m_rules.append(corner.y() + count * m_style.lineHeight + m_style.padding);
}

void TablePrinter::finishPage()
{
    QVector<QLineF> lines = {{0, 0, 0, m_rules.last()}};
    double right = 0;
    for (const double width : m_widths) {
        right += width;
        lines.append({right, 0, right, m_rules.last()});
    }
    for (const double y : qAsConst(m_rules))
        lines.append({0, y, right, y});
    m_painter.drawLines(lines);
    m_painter.drawText(QRectF(0, 0, m_device.width(), m_device.height()), Qt::AlignRight | Qt::AlignBottom,
                       QString::number(m_pageNumber));
}

} // namespace

bool printItemTable(QPagedPaintDevice& device, const ItemTable& table, const ReportProgress& progress,
                    QList<FileFailure>* heldBack)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    OutgoingPictures outgoing(table.database->guard.pictureRule(table.database->databasePath()));
    const auto tellHeldBack = qScopeGuard([&] {
        if (heldBack)
            *heldBack = outgoing.heldBack();
    });

    const double room = qMax(1, device.width() - 1);
    QVector<ColumnNeed> needs = measureColumns(table, TableStyle(device, 1), outgoing);
    const double scale = qBound(kSmallestScale, room / qMax(1.0, totalOf(needs, &ColumnNeed::least)), 1.0);
    const TableStyle style(device, scale);
    if (scale < 1)
        needs = measureColumns(table, style, outgoing);

    TablePrinter printer(device, painter, table, style, columnWidths(needs, room), outgoing);
    const int count = table.records.size();
    for (int row = 0; row < count; ++row) {
        if (!progress(double(row) / count) || !printer.printRecord(table.records[row]))
            return false;
    }
    printer.finishPage();
    return painter.end() && progress(1);
}
