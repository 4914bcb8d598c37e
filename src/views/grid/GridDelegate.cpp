#include "views/grid/GridDelegate.h"

#include "database/text/HtmlFilter.h"
#include "database/text/TextMarkup.h"
#include "support/Text.h"
#include "views/grid/DataGridView.h"
#include "views/grid/SelectionFill.h"

#include <QApplication>

namespace {

constexpr int kFontPixelSize = 12;
constexpr QMargins kTextMargins(2, 3, 3, 3);
// More than the largest cell holds, so that a long text costs no more to paint than a short one.
constexpr int kLongestText = 8000;

bool holdsHtml(const CTableWidgetItem& cell)
{
    const QVector<sGridColumn>& columns = cell.dataFile()->viewState.gridColumns;
    return cell.column() < columns.size() && columns[cell.column()].type == FIELD_TEXT;
}

Qt::Alignment horizontalAlignmentOf(const CTableWidgetItem& cell)
{
    const Qt::Alignment alignment = Qt::Alignment(cell.textAlignment()) & (Qt::AlignHCenter | Qt::AlignRight);
    return alignment ? alignment : Qt::AlignLeft;
}

} // namespace

CGridDelegate::CGridDelegate(const CDataGridView* view, const sFormulaElement* fastSearchParam, QObject* parent)
    : QItemDelegate(parent), m_view(view), m_fastSearch(fastSearchParam)
{
}

void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CTableWidgetItem cell = m_view->cellItem(index.row(), index.column());
    if (!cell.isValid())
        return;
    fillIfSelected(painter, option, *cell.dataFile());

    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    painter->setPen(Qt::black);
    textOf(cell).draw(painter, option.rect - kTextMargins, fontAt(cell.dataFile()->settings->textScale),
                      horizontalAlignmentOf(cell));
    painter->restore();
}

QSize CGridDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const CTableWidgetItem cell = m_view->cellItem(index.row(), index.column());
    if (!cell.isValid())
        return {0, m_view->rowHeight()};
    return {fittingWidth(textOf(cell).text, cell.dataFile()->settings->textScale), m_view->rowHeight()};
}

CellText CGridDelegate::textOf(const CTableWidgetItem& cell) const
{
    const QString text = cell.text().left(kLongestText);
    const Qt::TextFormat format = holdsHtml(cell) ? Qt::RichText : Qt::PlainText;
    const QString source = format == Qt::RichText ? filterHtml(text) : text;

    QString html;
    if (isSearched(cell))
        html = CDataFile::highlightSearchedText(cell.dataFile(), source, CDataFile::kSearchHitColor, format);
    else
        html = format == Qt::RichText ? source : escapeHtml(source);
    html = convertTextMarkup(html);

    // Most cells have nothing to parse.
    if (html == escapeHtml(text))
        return CellText::fromPlainText(text);
    return CellText::fromHtml(html.replace('\n', QLatin1String("<br>")));
}

bool CGridDelegate::isSearched(const CTableWidgetItem& cell) const
{
    const sFieldDesc* searched = m_fastSearch ? cell.dataFile()->doc.fieldAt(m_fastSearch->field) : nullptr;
    if (!searched)
        return false;
    const QString key = cell.data(RoleFieldKey).toString();
    return key == searched->key || (!key.isEmpty() && m_fastSearch->fieldList.contains(key));
}

QFont CGridDelegate::fontAt(double textScale)
{
    QFont font = QApplication::font(); // what every cell's font role holds
    font.setPixelSize(int(kFontPixelSize * textScale));
    return font;
}

int CGridDelegate::fittingWidth(const QString& text, double textScale)
{
    return QFontMetrics(fontAt(textScale)).size(0, text).width() + kTextMargins.left() + kTextMargins.right() + 1;
}
