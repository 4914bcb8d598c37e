#include "barcodes/linear/Renderers.h"

#include "barcodes/linear/CodeSets.h"
#include "barcodes/linear/PatternTables.h"

#include <QPainter>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace {

// All in pixels of the symbologies' own pictures, at two pixels a module. The last row of a bar is the first row of the
// label box.
constexpr int kLabelHeight = 20;
constexpr double kLabelFontShare = 0.9; // of the label box
constexpr double kGuardShare = 0.5;     // of the label box that guard bars reach into
constexpr int kSmallestLabel = 5;       // below it nothing is printed
constexpr int kLabelShareOfHeight = 3;  // at most a third of a low picture

constexpr int kRightMargin = 5;
constexpr int kInterleavedRightMargin = 2;
constexpr int kPostnetModulesPerBar = 3; // a space, the bar and another space

// How a symbology sets its characters side by side and prints their labels.
struct CharacterLayout {
    int gap; // modules after each character
    // In pixels at two a module, both are added to the character's number of modules: the label box begins
    // `labelInset` left of the next character and is `labelPadding` wide.
    int labelInset;
    int labelPadding;
    Qt::AlignmentFlag labelAlignment;
    // Start, check and stop characters that are not printed.
    int unlabelledAtStart;
    int unlabelledAtEnd;
    // The byte of a function character that adds 128 to the character after it; 0 where there is none.
    char extendsNext = 0;
};

constexpr CharacterLayout kDigitLayout{0, 4, 2, Qt::AlignLeft, 0, 0};
constexpr CharacterLayout kCode128Layout{
    0, 4, 8, Qt::AlignHCenter, 1, 2, codeset::code128Byte(codeset::kCode128ExtendNext)};
constexpr CharacterLayout kCode93Layout{0, 4, 8, Qt::AlignHCenter, 1, 3};
constexpr CharacterLayout kDiscreteLayout{2, 10, 8, Qt::AlignHCenter, 0, 0};

// The sizes of one picture in pixels, from those of the symbology's own.
struct Scale {
    Scale(const BarGeometry& geometry, int ownHeight)
        : module(qMax(1, geometry.module)),
          height(geometry.height > 0 ? geometry.height : ownHeight * module / kOwnModulePixels),
          label(qMin(kLabelHeight * module / kOwnModulePixels, height / kLabelShareOfHeight)),
          barBottom(height - label)
    {
    }

    // A length of the own pictures, which have two pixels a module.
    double own(double pixels) const { return pixels * module / kOwnModulePixels; }
    int guardBottom() const { return barBottom + int(label * kGuardShare); }

    int module;
    int height;
    int label;
    int barBottom; // the last row of the bars
};

// A white picture on which bars and labels are drawn in one colour.
class BarCanvas
{
public:
    BarCanvas(int width, const Scale& scale, const QColor& barColor)
        : m_image(width, scale.height, QImage::Format_ARGB32), m_scale(scale), m_barColor(barColor)
    {
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);

        QFont font;
        font.setFamily(QStringLiteral("Arial"));
        font.setPixelSize(qMax(1, int(scale.label * kLabelFontShare)));
        m_painter.setFont(font);
        m_painter.setPen(barColor);
    }

    void drawBar(int x, int top, int height, int width) { m_painter.fillRect(x, top, width, height, m_barColor); }

    void drawModules(int x, const QByteArray& modules, int bottom)
    {
        for (int i = 0; i < modules.size(); ++i) {
            if (modules[i] == 1)
                drawBar(x + i * m_scale.module, 0, bottom + 1, m_scale.module);
        }
    }

    // Unclipped, because a digit of the font that stands in for Arial may be wider than its box. The line may
    // be higher too: standing it on the bottom edge keeps descenders and the underscore in the picture.
    void drawLabel(double x, double width, Qt::AlignmentFlag alignment, const QString& text)
    {
        if (m_scale.label < kSmallestLabel)
            return;
        m_painter.drawText(QRectF(x, m_scale.barBottom, width, m_scale.label),
                           int(alignment | Qt::AlignBottom) | Qt::TextDontClip, text);
    }

    QImage finish()
    {
        m_painter.end();
        return m_image;
    }

private:
    QImage m_image;
    QPainter m_painter;
    Scale m_scale;
    QColor m_barColor;
};

int advanceOf(const sBarPattern& pattern, const CharacterLayout& layout)
{
    return pattern.width() == 0 ? 0 : pattern.width() + layout.gap;
}

QImage renderCharacters(const QByteArray& symbol, const BarPatternTable& table, const CharacterLayout& layout,
                        const QColor& barColor, const BarGeometry& geometry)
{
    const Scale scale(geometry, kOwnPictureHeight);
    int modules = 0;
    for (const char key : symbol)
        modules += advanceOf(table[key], layout);

    const int margin = geometry.margin ? int(std::ceil(scale.own(kRightMargin))) : 0;
    BarCanvas canvas(modules * scale.module + margin, scale, barColor);
    struct Label {
        QChar character;
        double left;  // of its box
        double width; // of its box
        int start;    // of its character's modules
        int end;
        int slot; // where its character begins, or the function character before it
    };
    QVector<Label> labels;
    bool anyExtended = false;
    int x = 0;
    for (int i = 0; i < symbol.size(); ++i) {
        const sBarPattern& pattern = table[symbol[i]];
        const int start = x;
        canvas.drawModules(x, pattern.modules, pattern.guardLength ? scale.guardBottom() : scale.barBottom);
        x += advanceOf(pattern, layout) * scale.module;

        const bool extended = layout.extendsNext && i > 0 && symbol[i - 1] == layout.extendsNext;
        anyExtended = anyExtended || extended;
        const QChar label(uchar(pattern.label) + (extended ? 0x80 : 0));
        if (pattern.label && label.isPrint() && i >= layout.unlabelledAtStart &&
            i < symbol.size() - layout.unlabelledAtEnd) {
            const int slot = extended ? start - advanceOf(table[symbol[i - 1]], layout) * scale.module : start;
            labels.append({label, x - scale.own(pattern.width() + layout.labelInset),
                           scale.own(pattern.width() + layout.labelPadding), start, x, slot});
        }
    }
    // A function character before an extended one prints nothing: the characters are spread evenly over the data, each
    // box where it lies in its own character, so that the text under the bars has no gaps.
    if (anyExtended && !labels.isEmpty()) {
        const int first = labels.first().slot;
        const double pitch = double(labels.last().end - first) / labels.size();
        for (int i = 0; i < labels.size(); ++i) {
            Label& label = labels[i];
            const double stretch = pitch / (label.end - label.start);
            label.left = first + i * pitch + (label.left - label.start) * stretch;
            label.width *= stretch;
        }
    }
    for (const Label& label : labels)
        canvas.drawLabel(label.left, label.width, layout.labelAlignment, label.character);
    return canvas.finish();
}

} // namespace

QImage renderCodabarBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().codabarPatterns, kDiscreteLayout, barColor, geometry);
}

QImage renderCode128Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().code128Patterns, kCode128Layout, barColor, geometry);
}

QImage renderCode39Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().code39Patterns, kDiscreteLayout, barColor, geometry);
}

QImage renderCode93Barcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().code93Patterns, kCode93Layout, barColor, geometry);
}

QImage renderMsiBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().msiPatterns, kDigitLayout, barColor, geometry);
}

QImage renderEanUpcBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    return renderCharacters(symbol, barcodeTables().eanUpcPatterns, kDigitLayout, barColor, geometry);
}

QImage renderPostnetBarcode(const QByteArray& symbol, const QColor& barColor, const BarGeometry& geometry)
{
    QByteArray bars;
    for (const char key : symbol)
        bars += barcodeTables().postnetPatterns[key].modules;
    if (bars.isEmpty())
        return {};

    const Scale scale(geometry, kPostnetPictureHeight);
    const int pitch = kPostnetModulesPerBar * scale.module;
    BarCanvas canvas(bars.size() * pitch, scale, barColor);
    for (int i = 0; i < bars.size(); ++i) {
        const int height = bars.at(i) == 1 ? scale.height : scale.height / 2;
        canvas.drawBar(i * pitch + scale.module, scale.height - height, height, scale.module);
    }
    return canvas.finish();
}

QImage renderInterleaved2of5Barcode(const QByteArray& modules, QString text, const QColor& barColor,
                                    const BarGeometry& geometry)
{
    static const QRegularExpression nonDigit(QStringLiteral("[^0-9]"));

    const Scale scale(geometry, kInterleavedPictureHeight);
    const int margin = geometry.margin ? int(std::ceil(scale.own(kInterleavedRightMargin))) : 0;
    const int width = modules.size() * scale.module + margin;
    BarCanvas canvas(width, scale, barColor);
    canvas.drawModules(0, modules, scale.barBottom);
    canvas.drawLabel(0, width, Qt::AlignHCenter, text.remove(nonDigit));
    return canvas.finish();
}
