#include "widgets/MaterializeItemDelegate.h"

#include <QPainter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

constexpr int kShadowMargin = 20; // room in the shadow picture for the blur to fade out
constexpr int kShadowSpread = 3;
constexpr QMargins kShadowOverhang(20, 5, 20, MaterializeItemDelegate::kReach);
constexpr QColor kShadowColor(171, 173, 191);

// Three passes of a box blur come close to a bell curve; together these fade out over some 30 pixels.
constexpr int kBlurPasses = 3;
constexpr int kBlurRadius = 8;

constexpr QColor kTitleColor(0x62, 0x81, 0xAB);
constexpr QColor kSelectedTitleColor(0xC7, 0xDD, 0xFA);
constexpr QPoint kTitleBaseline(17, 20);
constexpr int kPictureSide = 55;
constexpr int kPictureMargin = 5;

// The opacity along one axis of a blurred rectangle that covers [from, to).
std::vector<double> blurredSpan(int length, int from, int to)
{
    std::vector<double> line(length);
    std::fill(line.begin() + from, line.begin() + std::min(to, length), 1.0);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        const std::vector<double> source = line;
        for (int i = 0; i < length; ++i) {
            const auto first = source.begin() + std::max(i - kBlurRadius, 0);
            const auto last = source.begin() + std::min(i + kBlurRadius + 1, length);
            line[i] = std::accumulate(first, last, 0.0) / (2 * kBlurRadius + 1);
        }
    }
    return line;
}

// A blurred rectangle is the product of its two blurred edges.
QImage renderShadow(const QSize& card, int fontHeight)
{
    QImage image(card.width() + 2 * kShadowMargin, card.height() + fontHeight + 2 * kShadowMargin,
                 QImage::Format_ARGB32_Premultiplied);
    const int start = kShadowMargin - kShadowSpread;
    const int end = kShadowMargin + kShadowSpread;
    const std::vector<double> across = blurredSpan(image.width(), start, card.width() + end);
    const std::vector<double> down = blurredSpan(image.height(), start, card.height() + int(1.2 * fontHeight) + end);

    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qRound(255 * across[x] * down[y]);
            pixels[x] = qPremultiply(qRgba(kShadowColor.red(), kShadowColor.green(), kShadowColor.blue(), alpha));
        }
    }
    return image;
}

} // namespace

MaterializeItemDelegate::MaterializeItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void MaterializeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect card = option.rect;
    if (card.isEmpty())
        return;

    painter->save();
    painter->drawImage(card + kShadowOverhang, shadow(card.size(), option.fontMetrics.height()));
    QStyledItemDelegate::paint(painter, option, index);

    painter->setPen(option.state.testFlag(QStyle::State_Selected) ? kSelectedTitleColor : kTitleColor);
    painter->setFont(index.data(TitleFontRole).value<QFont>());
    const QVariant storedScale = index.data(ScaleRole);
    const double scale = storedScale.isValid() ? storedScale.toDouble() : 1.0;
    painter->drawText(card.topLeft() + kTitleBaseline * scale, index.data(TitleRole).toString());

    const int side = qRound(kPictureSide * scale);
    const int margin = qRound(kPictureMargin * scale);
    const QPoint pictureCorner = card.topLeft() + QPoint(card.width() - side - margin, margin);
    painter->drawImage(QRect(pictureCorner, QSize(side, side)), index.data(PictureRole).value<QImage>());
    painter->restore();
}

// A list in icon mode would centre the text under an icon that is higher than the card.
void MaterializeItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->features &= ~QStyleOptionViewItem::HasDecoration;
    option->decorationPosition = QStyleOptionViewItem::Left;
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option->showDecorationSelected = true;
}

const QImage& MaterializeItemDelegate::shadow(const QSize& cardSize, int fontHeight) const
{
    if (cardSize != m_shadowCardSize || fontHeight != m_shadowFontHeight) {
        m_shadow = renderShadow(cardSize, fontHeight);
        m_shadowCardSize = cardSize;
        m_shadowFontHeight = fontHeight;
    }
    return m_shadow;
}
