#include "designer/page/ItemText.h"

#include "database/DataFile.h"
#include "database/text/HtmlFilter.h"
#include "designer/page/PageItem.h"
#include "support/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <optional>

namespace {

constexpr double kUnitsPerPoint = 1.25;
constexpr int kDocumentMargin = 4;
constexpr int kSpareCharacters = 200;
constexpr int kTailOverhang = 1; // the smoothed edge of a y reaches that far into the next line
constexpr QChar kEllipsis(0x2026);

// A picture in a text stays blank unless the text holds its data: drawing a page reads no file that a value names.
class FieldDocument : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != ImageResource)
            return {};
        if (name.scheme() == QLatin1String("data"))
            return QTextDocument::loadResource(type, name);
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

// More characters than can be seen in the area.
int characterLimit(const QSizeF& area, const QFont& font)
{
    const QFontMetrics metrics(font);
    const double count =
        area.width() / qMax(1, metrics.horizontalAdvance('.')) * (area.height() / qMax(1, metrics.height()) + 1);
    return int(qBound(0.0, count + kSpareCharacters, double(std::numeric_limits<int>::max())));
}

// Tags take no room, so they do not count.
QString leftOfHtml(const QString& html, int count)
{
    int end = 0;
    for (bool inTag = false; end < html.size() && count > 0; ++end) {
        if (html[end] == '<' || html[end] == '>')
            inTag = html[end] == '<';
        else if (!inTag)
            --count;
    }
    return html.left(end);
}

QString valueHtml(const CREPageItem& item, int limit, bool markHits)
{
    const Qt::TextFormat format = item.textIsHtml ? Qt::RichText : Qt::PlainText;
    const QString text = item.textIsHtml ? leftOfHtml(filterHtml(item.text), limit) : item.text.left(limit);
    if (markHits)
        return CDataFile::highlightSearchedText(item.dataFile, text, CDataFile::kSearchHitColor, format);
    return item.textIsHtml ? text : escapeHtml(text);
}

// Where to cut the text off: at `bottom`, or above a further line of which only the tops of the letters would show.
double cleanCut(const QTextDocument& document, double bottom)
{
    const double letterHeight = QFontMetricsF(document.defaultFont()).ascent();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
        if (blockTop >= bottom)
            break;
        for (int i = block == document.begin() ? 1 : 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const double top = blockTop + line.y();
            if (top + qMin(line.ascent(), letterHeight) > bottom)
                return qMin(top + kTailOverhang, bottom);
        }
    }
    return bottom;
}

// The last line above `cut` when more of the text follows it: where it starts, and how many letters it and the next
// line hold, which is more than the line can take.
struct CutLine {
    int start = 0;
    int letters = 0;
};

std::optional<CutLine> lastLineBeforeCut(const QTextDocument& document, double cut)
{
    std::optional<CutLine> shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            if (shown && blockTop + line.y() + kTailOverhang >= cut) {
                shown->letters += line.textLength() + 1;
                return shown;
            }
            shown = CutLine{block.position() + line.textStart(), line.textLength()};
        }
    }
    return std::nullopt;
}

// Ends the last line above `cut` with an ellipsis when more of the text follows, and cuts that line as far as the
// ellipsis needs. The line keeps the format of its first letter.
void markCutText(QTextDocument& document, double cut)
{
    const std::optional<CutLine> line = lastLineBeforeCut(document, cut);
    if (!line)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(line->start);
    const QTextBlock block = cursor.block();
    if (!cursor.atBlockEnd())
        cursor.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat format = cursor.charFormat();
    const int lines = block.layout()->lineForTextPosition(line->start - block.position()).lineNumber() + 1;
    cursor.setPosition(line->start);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    const QString rest = cursor.selectedText().left(line->letters).replace(QChar::ParagraphSeparator, ' ').simplified();

    const auto fits = [&](int length) {
        cursor.setPosition(line->start);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.insertText(rest.left(length).trimmed() + kEllipsis, format);
        document.documentLayout()->blockBoundingRect(block); // lays the line out again
        return block.layout()->lineCount() <= lines;
    };
    // The longest start of the rest that leaves the ellipsis on the line.
    int fitting = 0;
    for (int low = 1, high = rest.size(); low <= high;) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    fits(fitting);
}

// The raster engine's own bound (QPaintEngineEx::shouldDrawCachedGlyphs; with FreeType's own cache it asks nothing
// else): it draws a glyph from a picture in its glyph cache when the pixel size squared, times the area by which the
// transform scales, stays within this squared (QT_MAX_CACHED_GLYPH_SIZE, or 64), however stretched the glyph is, and as
// an outline otherwise. (Colour glyphs it caches at any size, but they are pictures already, which no rasteriser
// makes.)
int largestCachedGlyph()
{
    static const int largest = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set ? set : 64;
    }();
    return largest;
}

// FreeType cannot make the picture of a glyph squeezed into a line much longer than this (its rasteriser overflows from
// some 750 pixels on, in every installed face), and Qt then copies a picture that was never made.
constexpr double kLongestCachedGlyph = 512;

// Whether glyphs of `font`, as the drawing resolves it, can be drawn under `t`.
bool canDrawGlyphs(const QTransform& t, const QFont& font)
{
    if (t.type() == QTransform::TxProject)
        return true; // the raster engine draws outlines
    const double area = std::abs(t.determinant());
    const double pixels = QFontInfo(font).pixelSize(); // what the font engine compares, rounded as it rounds
    if (!(area > 0 && pixels > 0))
        return false; // also for what is not a number
    const int largest = largestCachedGlyph();
    if (pixels * pixels * area > largest * largest)
        return true;
    // How far the transform stretches its most stretched direction.
    const double squares = t.m11() * t.m11() + t.m12() * t.m12() + t.m21() * t.m21() + t.m22() * t.m22();
    const double longest = std::sqrt((squares + std::sqrt(std::max(0.0, squares * squares - 4 * area * area))) / 2);
    return pixels * longest <= kLongestCachedGlyph;
}

// Whether every font in the document can be drawn: a Text field's markup, from wherever it came, may ask for sizes of
// its own, and a small one is drawn from Qt's cache where the item's own size is drawn as an outline.
bool canDrawEveryFont(const QPainter& painter, const QTextDocument& document)
{
    QSet<QString> seen;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QFont font = fragment.fragment().charFormat().font();
            if (!seen.contains(font.key()) && !canDrawGlyphs(painter.deviceTransform(), font))
                return false;
            seen.insert(font.key());
        }
    }
    return true;
}

} // namespace

QFont pageFont(QFont font, double scale)
{
    const int points = font.pointSize() > 0 ? font.pointSize() : int(font.pixelSize() / kUnitsPerPoint);
    font.setPixelSize(qMax(1, int(int(points * scale) * kUnitsPerPoint)));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting); // widths rounded to whole units would show on paper
    return font;
}

void drawRichText(QPainter& painter, const CREPageItem& item, bool onlyWhatFits, bool markHits)
{
    const QSizeF area = item.size * item.textScale;
    const QFont font = pageFont(item.font, item.textScale);
    const int limit = onlyWhatFits ? characterLimit(area, font) : std::numeric_limits<int>::max();

    FieldDocument document;
    document.setUndoRedoEnabled(false);
    document.setUseDesignMetrics(true);
    document.setDocumentMargin(kDocumentMargin);
    document.setDefaultFont(font);
    document.setHtml(
        CDataFile::genStyledHTML(valueHtml(item, limit, markHits), font, item.color, item.alignment, true));
    document.setTextWidth(int(area.width()) + 2 * kDocumentMargin);

    painter.save();
    painter.scale(1 / item.textScale, 1 / item.textScale);
    painter.translate(-kDocumentMargin, -kDocumentMargin);
    if (!canDrawEveryFont(painter, document)) {
        painter.restore();
        return;
    }
    const double bottom = cleanCut(document, int(area.height()) + kDocumentMargin);
    markCutText(document, bottom);
    document.drawContents(&painter, QRectF(0, 0, int(area.width()) + kDocumentMargin, bottom));
    painter.restore();
}

bool canDrawText(const QPainter& painter, const QFont& font)
{
    return canDrawGlyphs(painter.deviceTransform(), QFont(font, painter.device()));
}
