#include "designer/page/BarcodeFit.h"

#include "designer/page/PageGeometry.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kRoundingSlack = 1e-9; // that a box of exactly the needed width is not refused
constexpr int kMostModulePixels = 1 << 20;

} // namespace

BarcodeFit fitBarcode(const BarcodeSymbol& symbol, const QSizeF& box, const QSizeF& pixelsPerUnit)
{
    BarcodeFit fit;
    if (symbol.isNull() || pixelsPerUnit.isEmpty())
        return fit;
    fit.modules = symbol.quietZone() + symbol.modules() + symbol.trailingQuietZone();
    const double across = box.width() * pixelsPerUnit.width();
    const double down = box.height() * pixelsPerUnit.height();
    // A box of a layout file may be of any size, or of none.
    const double module = std::floor((symbol.isSquare() ? qMin(across, down) : across) / fit.modules + kRoundingSlack);
    fit.modulePixels = module >= 0 ? int(qMin(module, double(kMostModulePixels))) : 0;
    fit.neededPixels = int(
        std::ceil(smallestModuleMillimetres(symbol.type()) * kPaperDotsPerInch / kMillimetresPerInch - kRoundingSlack));
    const double pixels = double(fit.modules) * fit.neededPixels;
    const QSizeF needed(pixels / pixelsPerUnit.width(), pixels / pixelsPerUnit.height());
    fit.neededSize = symbol.isSquare()
                         ? QSizeF(qMax(needed.width(), needed.height()), qMax(needed.width(), needed.height()))
                         : QSizeF(needed.width(), 0);
    return fit;
}

double paperDotsPerUnit(const QSizeF& pageSize, const QMarginsF& margins)
{
    const QSizeF page = pageSize / kUnitsPerMillimetre;
    const QSizeF inside(page.width() - margins.left() - margins.right(),
                        page.height() - margins.top() - margins.bottom());
    double scale = 1;
    if (!page.isEmpty() && !inside.isEmpty())
        scale = qMin(inside.width() / page.width(), inside.height() / page.height());
    return scale * kPaperDotsPerInch / kUnitsPerInch;
}
