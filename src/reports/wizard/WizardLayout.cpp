// The wizard thinks in pixels of a page editor at its normal zoom, and in steps of that editor's grid. The factors and
// truncations below are tuned to each other: to round differently anywhere moves the items of every new layout.

#include "reports/wizard/WizardLayout.h"

#include "database/DataFile.h"
#include "designer/ReportDocument.h"
#include "designer/page/ItemText.h"
#include "settings/Translation.h"

#include <QFontMetricsF>
#include <QtMath>

namespace {

constexpr double kZoom = 0.75;
constexpr int kOrigin = 10; // the page's corner, across and down
constexpr double kStep = 7.5;
constexpr double kUnitsPerPixel = 1.32; // a little under 1 / kZoom, which leaves gaps between neighbours

constexpr int kChecklistIndent = 30;
constexpr int kChecklistSideMargins = 80;
constexpr int kHeightWithoutRows = 370;
constexpr int kStepsAboveBlocks = 6;
constexpr int kCardSideSteps = 6;
constexpr int kCardTopAndBottomSteps = 14;
constexpr double kPictureShare = 0.4; // of a card's width or height
constexpr int kUnitsPerCardLineStep = 8;
constexpr int kTitleWidth = 160;
constexpr int kTitlePadding = 8;
constexpr int kLeastTitleHeight = 26; // any lower, and the tails of g and y are cut off
constexpr int kPageNumberFromRight = 220;
constexpr double kBottomLineFactor = 1.75;

int toPixels(int steps)
{
    return int(steps * kStep);
}

int toUnits(int pixels)
{
    return int(pixels / kStep);
}

int snap(int pixels)
{
    return toPixels(toUnits(pixels));
}

// In pixels, from the start of one thing of this many steps to the start of the next.
int pitchOf(int steps)
{
    return toPixels(int(steps / kUnitsPerPixel + 1));
}

QPointF toPage(const QPoint& pixel)
{
    return QPointF(pixel - QPoint(kOrigin, kOrigin)) / kZoom;
}

// However small the paper.
int atLeastOneStep(int pixels)
{
    return qMax(pixels, toPixels(1));
}

int lastImageField(const sDocument& doc)
{
    int field = doc.fieldCount() - 1;
    while (field >= 0 && doc.fieldType(field) != FIELD_IMAGE_LIST)
        --field;
    return field;
}

class LayoutBuilder
{
public:
    LayoutBuilder(ReportDocument& report, const WizardChoices& choices);

    void buildChecklist();
    void buildCards();
    void addTitleLine();

private:
    [[nodiscard]] double titleLineTop() const;
    void fillVerticalCard(QSize card);
    void fillHorizontalCard(QSize card);
    void addFieldItem(int field, const QPoint& pixel, const QSize& size, int imageNumber = 0);
    // `offset` counts from the page's corner.
    void addBlockItem(const QPoint& offset);
    CREPageItem* addTitleItem(const QString& key, const QString& text, const QRectF& area);
    int titleWidth(double room) const;
    int rowsPerPage() const;

    ReportDocument& m_report;
    const WizardChoices& m_choices;
    const sDocument& m_doc;
    const int m_imageField;
    const int m_imageCount;
    const int m_indent;
    CREPage* m_block = nullptr;
};

LayoutBuilder::LayoutBuilder(ReportDocument& report, const WizardChoices& choices)
    : m_report(report),
      m_choices(choices),
      m_doc(report.dataFile->doc),
      m_imageField(lastImageField(m_doc)),
      m_imageCount(m_imageField < 0 ? 0 : choices.images),
      m_indent(choices.mode == WizardMode::Checklist ? kChecklistIndent : 0)
{
}

int LayoutBuilder::rowsPerPage() const
{
    const int steps = toUnits(snap(int(m_choices.pageSize.height() - kHeightWithoutRows)));
    return qMax(1, steps / (m_choices.lineHeight + 1));
}

void LayoutBuilder::buildChecklist()
{
    const int width =
        atLeastOneStep(snap(int((m_choices.pageSize.width() - kChecklistSideMargins) / m_choices.columns)));
    const int height = toPixels(m_choices.lineHeight + 1);
    m_block = m_report.addBlockPage(QSizeF(width, height), QStringLiteral("block"));

    const int cellWidth = atLeastOneStep(width / m_choices.fields.size());
    for (int i = 0; i < m_choices.fields.size(); ++i) {
        const int x = snap(int(i * (cellWidth / kUnitsPerPixel) + kOrigin)) + 3;
        addFieldItem(m_choices.fields[i], {x, 0}, {cellWidth, height});
    }
    for (int column = 0; column < m_choices.columns; ++column) {
        const int x = snap(int(column * (width / kUnitsPerPixel) + toPixels(1) * column));
        for (int row = 0; row < rowsPerPage(); ++row)
            addBlockItem({x + m_indent, snap(height * row + toPixels(kStepsAboveBlocks))});
    }
}

void LayoutBuilder::buildCards()
{
    const int columns = m_choices.columns;
    const int rows = m_choices.rows;
    const QSize card = QSize((toUnits(int(m_choices.pageSize.width())) - kCardSideSteps - columns) / columns,
                             (toUnits(int(m_choices.pageSize.height())) - kCardTopAndBottomSteps - rows) / rows)
                           .expandedTo({1, 1});
    m_block = m_report.addBlockPage(QSizeF(toPixels(card.width()), toPixels(card.height())), QStringLiteral("block"));

    if (m_choices.cardLayout == WizardChoices::CardLayout::Vertical)
        fillVerticalCard(card);
    else
        fillHorizontalCard(card);

    for (int column = 0; column < columns; ++column) {
        const int x = snap(pitchOf(card.width()) * column + toPixels(2));
        for (int row = 0; row < rows; ++row)
            addBlockItem({x, snap(pitchOf(card.height()) * row + toPixels(kStepsAboveBlocks))});
    }
}

// The pictures one below the other, and the texts to their right. `card` is in steps.
void LayoutBuilder::fillVerticalCard(QSize card)
{
    const int imageWidth = qMax(1, int(card.width() * kPictureShare));
    const int imageHeight = qMax(1, (card.height() - m_imageCount) / qMax(1, m_imageCount));
    const int textWidth = qMax(1, card.width() - imageWidth - 1);
    const int lineHeight = m_choices.lineHeight;

    for (int i = 0; i < m_choices.fields.size(); ++i) {
        addFieldItem(m_choices.fields[i], {toPixels(textWidth + 1) + kOrigin, toPixels(lineHeight * i + 2) + kOrigin},
                     {toPixels(textWidth), lineHeight * kUnitsPerCardLineStep});
    }
    for (int i = 0; i < m_imageCount; ++i) {
        addFieldItem(m_imageField, {0, snap(pitchOf(imageHeight) * i) + toPixels(1) + 3},
                     {toPixels(imageWidth), toPixels(imageHeight)}, i);
    }
}

// The pictures side by side, and the texts below them.
void LayoutBuilder::fillHorizontalCard(QSize card)
{
    const int imageHeight = qMax(1, int(card.height() * kPictureShare));
    const int imageWidth = qMax(1, (card.width() - m_imageCount) / qMax(1, m_imageCount));
    const int textWidth = qMax(1, int(card.width() / kUnitsPerPixel - 2));
    const int lineHeight = m_choices.lineHeight;

    for (int i = 0; i < m_choices.fields.size(); ++i) {
        const int top = toPixels(int(lineHeight * i + 3 + imageHeight / kUnitsPerPixel));
        addFieldItem(m_choices.fields[i], {toPixels(1) + kOrigin, top + kOrigin},
                     {toPixels(textWidth), lineHeight * kUnitsPerCardLineStep});
    }
    for (int i = 0; i < m_imageCount; ++i) {
        addFieldItem(m_imageField, {snap(pitchOf(imageWidth) * i + toPixels(2)) - 5, 0},
                     {toPixels(imageWidth), toPixels(imageHeight)}, i);
    }
}

// The top of the title line, in page units.
double LayoutBuilder::titleLineTop() const
{
    if (m_choices.title == WizardChoices::TitlePlace::Top)
        return toPage({0, kOrigin + toPixels(1)}).y();

    // Below the last row, where the estimate of the rows would put it among them when lines are tall.
    double lowest = 0;
    for (const CREPageItem* block : m_report.currentPage->blockItems())
        lowest = qMax(lowest, block->frame->mappedRect().bottom());
    const int y = int((rowsPerPage() - 3) * toPixels(m_choices.lineHeight) * kBottomLineFactor);
    return qMax(toPage({0, y}).y(), lowest + kStep / kZoom);
}

void LayoutBuilder::addTitleLine()
{
    const double pageWidth = m_choices.pageSize.width();
    const int left = kOrigin + m_indent;
    const double top = titleLineTop();
    const auto onLine = [top](int x) { return QPointF(toPage({x, kOrigin}).x(), top); };

    const QPointF datePlace = onLine(left);
    const QPointF numberPlace = onLine(int(pageWidth - kPageNumberFromRight));
    QPointF titlePlace = onLine(int(pageWidth / 2 + left - kTitleWidth));

    // A long name spreads to both sides, as far as its neighbours allow.
    const double from = datePlace.x() + (m_choices.date ? kTitleWidth : 0);
    const double to = m_choices.pageNumbers ? qMin(numberPlace.x(), pageWidth - kTitleWidth - 1) : pageWidth;
    const int width = titleWidth(to - from);
    if (width > kTitleWidth)
        titlePlace.setX(qBound(from, titlePlace.x() - (width - kTitleWidth) / 2, to - width));

    const QSizeF size(kTitleWidth, toPixels(m_choices.lineHeight));
    const QSizeF titleSize = size.expandedTo(QSizeF(width, kLeastTitleHeight));
    addTitleItem(ItemKey::kText, m_choices.reportName, {titlePlace, titleSize})->staticText = true;
    if (m_choices.date)
        addTitleItem(ItemKey::kDate, translateText("DATE"), {datePlace, size})->fixedBinding = true;
    if (m_choices.pageNumbers)
        addTitleItem(ItemKey::kPageNumber, translateText("PAGE ") + '#', {numberPlace, size})->fixedBinding = true;
}

// The title has one line: words that wrap are not printed.
int LayoutBuilder::titleWidth(double room) const
{
    const QFontMetricsF metrics(pageFont(CREPageItem(m_report.dataFile).font));
    return qMax(kTitleWidth, qMin(qCeil(metrics.horizontalAdvance(m_choices.reportName)) + kTitlePadding, int(room)));
}

void LayoutBuilder::addFieldItem(int field, const QPoint& pixel, const QSize& size, int imageNumber)
{
    const sFieldDesc& description = m_doc.docHeader[field];
    CREPageItem* item = m_block->placeItem(CREPageItem::FieldText, toPage(pixel), size);
    item->setText(description.caption);
    item->fieldKey = description.key;
    if (description.type == FIELD_IMAGE_LIST) {
        item->setItemType(CREPageItem::ImageListField);
        item->imageNumber = imageNumber;
        item->alignment = Qt::AlignHCenter;
    }
}

void LayoutBuilder::addBlockItem(const QPoint& offset)
{
    m_report.placeBlock(m_block, QPointF(offset) / kZoom, m_block->pageSize);
}

CREPageItem* LayoutBuilder::addTitleItem(const QString& key, const QString& text, const QRectF& area)
{
    CREPageItem* item = m_report.currentPage->placeItem(CREPageItem::TextOrVariable, area.topLeft(), area.size());
    item->fieldKey = key;
    item->setText(text);
    return item;
}

} // namespace

void layOutWizardReport(ReportDocument& report, const WizardChoices& choices)
{
    report.reportName = choices.reportName;
    report.currentPage->setPageSize(choices.pageSize);

    LayoutBuilder builder(report, choices);
    if (choices.mode == WizardMode::Checklist)
        builder.buildChecklist();
    else
        builder.buildCards();
    if (choices.title != WizardChoices::TitlePlace::Hidden)
        builder.addTitleLine();
}
