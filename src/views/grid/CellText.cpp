#include "views/grid/CellText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

constexpr QChar kEllipsis(0x2026);
constexpr QChar kBullet(0x2022);
// No letter is narrower, which bounds how much of a long text is worth shaping.
constexpr int kNarrowestLetter = 2;

// Reads HTML without following what it refers to.
class SealedDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QTextCharFormat emphasisOf(const QTextCharFormat& format)
{
    static constexpr int kKept[] = {
        QTextFormat::FontWeight,      QTextFormat::FontItalic,      QTextFormat::TextUnderlineStyle,
        QTextFormat::FontStrikeOut,   QTextFormat::ForegroundBrush, QTextFormat::TextVerticalAlignment,
        QTextFormat::BackgroundBrush,
    };
    QTextCharFormat emphasis;
    for (const int property : kKept)
        emphasis.setProperty(property, format.property(property));
    return emphasis;
}

bool continuesTableRow(const QTextBlock& block)
{
    const QTextTable* table = QTextCursor(block).currentTable();
    return table && table->cellAt(block.position()).column() > 0;
}

void prepareLayout(QTextLayout& layout, const CellText& cell, QTextOption::WrapMode wrapMode, Qt::Alignment alignment)
{
    QTextOption option(alignment);
    option.setWrapMode(wrapMode);
    layout.setTextOption(option);
    layout.setFormats(cell.formats);
    layout.setCacheEnabled(true);
}

} // namespace

CellText CellText::fromPlainText(const QString& text)
{
    CellText cell;
    cell.text = text;
    cell.text.remove('\r').replace('\t', ' ').replace('\n', QChar::LineSeparator);
    return cell;
}

CellText CellText::fromHtml(const QString& html)
{
    SealedDocument document;
    document.setHtml(html);

    CellText cell;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() <= 1)
            continue;
        if (!cell.text.isEmpty())
            cell.text += continuesTableRow(block) ? QChar::Space : QChar::LineSeparator;
        if (block.textList())
            cell.text.append(kBullet).append(' ');
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            cell.append(fragment.text().remove(QChar::ObjectReplacementCharacter), emphasisOf(fragment.charFormat()));
        }
    }
    return cell;
}

void CellText::append(const QString& piece, const QTextCharFormat& format)
{
    if (format.propertyCount() > 0)
        formats.append({text.size(), piece.size(), format});
    text += piece;
}

CellText CellText::mid(int start, int length) const
{
    CellText part;
    part.text = text.mid(start, length);
    for (const QTextLayout::FormatRange& range : formats) {
        const int first = qMax(range.start - start, 0);
        const int end = qMin(range.start + range.length - start, part.text.size());
        if (first < end)
            part.formats.append({first, end - first, range.format});
    }
    return part;
}

CellText CellText::elided(int width, QFont font) const
{
    const auto isBold = [](const QTextLayout::FormatRange& range) { return range.format.fontWeight() > QFont::Normal; };
    if (std::any_of(formats.begin(), formats.end(), isBold))
        font.setBold(true);

    const QString oneLine = QString(text).replace(QChar::LineSeparator, ' ');
    const QString shown = QFontMetrics(font).elidedText(oneLine, Qt::ElideRight, width);
    CellText line = mid(0, shown.size() - (shown.endsWith(kEllipsis) ? 1 : 0));
    line.text = shown;
    return line;
}

QVector<CellText> CellText::linesWithin(QSize box, const QFont& font) const
{
    // A number, a date or a single word broken over two lines reads as two; cut, it ends in an ellipsis instead.
    if (std::none_of(text.begin(), text.end(), [](QChar letter) { return letter.isSpace(); }))
        return {elided(box.width(), font)};
    const int lineCount = qMax(1, box.height() / QFontMetrics(font).lineSpacing());
    const int longestLine = qMax(1, box.width() / kNarrowestLetter);

    const CellText head = mid(0, lineCount * longestLine);
    QTextLayout layout(head.text, font);
    prepareLayout(layout, head, QTextOption::WrapAtWordBoundaryOrAnywhere, Qt::AlignLeft);
    layout.beginLayout();

    QVector<CellText> lines;
    int start = 0;
    while (start < head.text.size() && lines.size() < lineCount) {
        QTextLine line = layout.createLine();
        line.setLineWidth(box.width());
        const int end = start + line.textLength();
        if (lines.size() == lineCount - 1 && end < text.size()) {
            lines.append(mid(start, longestLine).elided(box.width(), font));
        } else {
            const bool endsInBreak = text[end - 1] == QChar::LineSeparator;
            lines.append(mid(start, end - start - (endsInBreak ? 1 : 0)));
        }
        start = end;
    }
    layout.endLayout();
    return lines;
}

void CellText::draw(QPainter* painter, const QRect& box, const QFont& font, Qt::Alignment alignment) const
{
    const QFontMetrics metrics(font);
    const QVector<CellText> lines = linesWithin(box.size(), font);
    int baseline = box.top() + (box.height() - lines.size() * metrics.lineSpacing()) / 2 + metrics.ascent();

    for (const CellText& cell : lines) {
        QTextLayout layout(cell.text, font);
        prepareLayout(layout, cell, QTextOption::NoWrap, alignment | Qt::AlignAbsolute);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(box.width());
        layout.endLayout();
        // By the baseline, because letters from a fallback font can make a line taller.
        layout.draw(painter, QPointF(box.left(), baseline - line.ascent()));
        baseline += metrics.lineSpacing();
    }
}
