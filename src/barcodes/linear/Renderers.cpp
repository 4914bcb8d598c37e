#include "barcodes/linear/Renderers.h"

#include "barcodes/linear/PatternTables.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

// All in pixels. The last row of a bar is the first row of the label box.
constexpr int kModuleWidth = 2;
constexpr int kLabelHeight = 20;
constexpr int kLabelFontSize = 18;

constexpr int kLabelTop = 130;
constexpr int kGuardExtension = 10;
constexpr int kRightMargin = 5;

constexpr int kInterleavedLabelTop = 60;
constexpr int kInterleavedRightMargin = 2;

constexpr int kPostnetPitch = 6;
constexpr int kPostnetBarOffset = 2;
constexpr int kPostnetTallBar = 20;
constexpr int kPostnetShortBar = 10;

// How a symbology sets its characters side by side and prints their labels.
struct CharacterLayout {
    int gap; // after each character
    // Both are added to the character's number of modules: the label box begins `labelInset` left of the next
    // character and is `labelPadding` wide.
    int labelInset;
    int labelPadding;
    Qt::AlignmentFlag labelAlignment;
    // Start, check and stop characters that are not printed.
    int unlabelledAtStart;
    int unlabelledAtEnd;
};

constexpr CharacterLayout kDigitLayout{0, 4, 2, Qt::AlignLeft, 0, 0};
constexpr CharacterLayout kCode128Layout{0, 4, 8, Qt::AlignHCenter, 1, 2};
constexpr CharacterLayout kCode93Layout{0, 4, 8, Qt::AlignHCenter, 1, 3};
constexpr CharacterLayout kDiscreteLayout{4, 10, 8, Qt::AlignHCenter, 0, 0};

// A white picture on which bars and labels are drawn in one colour.
class BarCanvas
{
public:
    BarCanvas(int width, int height, const QColor& barColor)
        : m_image(width, height, QImage::Format_ARGB32), m_barColor(barColor)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);

        QFont font;
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(kLabelFontSize);
        m_painter.setFont(font);
        m_painter.setPen(barColor);
    }

    void drawBar(int x, int top, int height) { m_painter.fillRect(x, top, kModuleWidth, height, m_barColor); }

    void drawModules(int x, const QByteArray& modules, int bottom)
    {
        for (int i = 0; i < modules.size(); ++i) {
            if (modules[i] == 1)
                drawBar(x + i * kModuleWidth, 0, bottom + 1);
        }
    }

    // Unclipped, because a digit of the font that stands in for Arial may be wider than its box. The line may
    // be higher too: standing it on the bottom edge keeps descenders and the underscore in the picture.
    void drawLabel(int x, int top, int width, Qt::AlignmentFlag alignment, const QString& text)
    {
        m_painter.drawText(x, top, width, kLabelHeight, int(alignment | Qt::AlignBottom) | Qt::TextDontClip, text);
    }

    QImage finish()
    {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
    QColor m_barColor;
};

int advanceOf(const sBarPattern& pattern, const CharacterLayout& layout)
{
    return pattern.width() == 0 ? 0 : pattern.width() * kModuleWidth + layout.gap;
}

QImage renderCharacters(const QByteArray& symbol, const BarPatternTable& table, const CharacterLayout& layout,
                        const QColor& barColor)
{
    int width = kRightMargin;
    for (const char key : symbol)
        width += advanceOf(table[key], layout);

    BarCanvas canvas(width, kLabelTop + kLabelHeight, barColor);
    int x = 0;
    for (int i = 0; i < symbol.size(); ++i) {
        const sBarPattern& pattern = table[symbol[i]];
        canvas.drawModules(x, pattern.modules, kLabelTop + (pattern.guardLength ? kGuardExtension : 0));
        x += advanceOf(pattern, layout);

        if (pattern.label && i >= layout.unlabelledAtStart && i < symbol.size() - layout.unlabelledAtEnd) {
            canvas.drawLabel(x - pattern.width() - layout.labelInset, kLabelTop, pattern.width() + layout.labelPadding,
                             layout.labelAlignment, QChar::fromLatin1(pattern.label));
        }
    }
    return canvas.finish();
}

} // namespace

QImage renderCodabarBarcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().codabarPatterns, kDiscreteLayout, barColor);
}

QImage renderCode128Barcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().code128Patterns, kCode128Layout, barColor);
}

QImage renderCode39Barcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().code39Patterns, kDiscreteLayout, barColor);
}

QImage renderCode93Barcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().code93Patterns, kCode93Layout, barColor);
}

QImage renderMsiBarcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().msiPatterns, kDigitLayout, barColor);
}

QImage renderEanUpcBarcode(const QByteArray& symbol, const QColor& barColor)
{
    return renderCharacters(symbol, barcodeTables().eanUpcPatterns, kDigitLayout, barColor);
}

QImage renderPostnetBarcode(const QByteArray& symbol, const QColor& barColor)
{
    QByteArray bars;
    for (const char key : symbol)
        bars += barcodeTables().postnetPatterns[key].modules;
    if (bars.isEmpty())
        return {};

    BarCanvas canvas(bars.size() * kPostnetPitch, kPostnetTallBar, barColor);
    for (int i = 0; i < bars.size(); ++i) {
        const int height = bars.at(i) == 1 ? kPostnetTallBar : kPostnetShortBar;
        canvas.drawBar(i * kPostnetPitch + kPostnetBarOffset, kPostnetTallBar - height, height);
    }
    return canvas.finish();
}

QImage renderInterleaved2of5Barcode(const QByteArray& modules, QString text, const QColor& barColor)
{
    static const QRegularExpression nonDigit(QStringLiteral("[^0-9]"));

    const int width = modules.size() * kModuleWidth + kInterleavedRightMargin;
    BarCanvas canvas(width, kInterleavedLabelTop + kLabelHeight, barColor);
    canvas.drawModules(0, modules, kInterleavedLabelTop);
    canvas.drawLabel(0, kInterleavedLabelTop, width, Qt::AlignHCenter, text.remove(nonDigit));
    return canvas.finish();
}
