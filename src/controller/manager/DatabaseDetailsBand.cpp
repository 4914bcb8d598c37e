#include "controller/manager/DatabaseDetailsBand.h"

#include "dialogs/DesktopHandOff.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Text.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace {

constexpr QColor kBandColor(0x37, 0x37, 0x37);
constexpr QColor kPictureShade(0x08, 0x08, 0x08, 0x44);
constexpr QColor kHoveredHalf(0xFF, 0xFF, 0xFF, 0x88);
constexpr QColor kHoveredLink(0x86, 0xB3, 0xF2);
constexpr QColor kRestoreColor(0x8B, 0xC3, 0x4A);
constexpr QColor kRestoreHoverColor(0xB3, 0xFD, 0x5D);

constexpr QRect kPicture(15, 16, 64, 64);
constexpr QRect kOpenHalf(15, 16, 64, 32);
constexpr QRect kRestoreHalf(15, 48, 64, 32);
constexpr int kHalfCaptionPixelSize = 12;

constexpr int kTextLeft = 95;
constexpr int kTextTop = 16;
constexpr int kLineHeight = 17;
constexpr int kTextPixelSize = 14;
constexpr int kFirstColumnMinimumWidth = 120;
constexpr int kColumnGap = 15;
constexpr int kLinkTop = 71;
constexpr int kLinkPointSize = 8;
constexpr int kLinkMargins = 410;

constexpr int kRestoreGlyph = 0xF021;
constexpr int kRestoreIconHeight = 27;
constexpr QSize kRestoreSize(56, 52);
constexpr int kRestoreTop = 25;
constexpr int kRestoreMargin = 8;

QString countAndSize(const char* caption, int count, const QString& size)
{
    return translateText(caption) + ": " + QString::number(count) + ",  " + size;
}

} // namespace

DatabaseDetailsBand::DatabaseDetailsBand(CAppSettings* settings, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_restoreButton(new AweasomePushButton(this, kRestoreGlyph, kRestoreColor, kBandColor, 1.0, false, true))
{
    setMouseTracking(true);

    m_restoreButton->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_restoreButton->setAutoRaise(true);
    m_restoreButton->setTextColor(Qt::white);
    m_restoreButton->setHoverColors(kBandColor, kBandColor, kRestoreHoverColor);
    m_restoreButton->setText(translateText("Restore"));
    m_restoreButton->hide();
    connect(m_restoreButton, &QToolButton::clicked, this, &DatabaseDetailsBand::restoreRequested);
}

void DatabaseDetailsBand::showDetails(const std::optional<sDBPreview>& preview, const QString& modifiedText)
{
    m_preview = preview;
    m_modifiedText = modifiedText;
    m_restoreButton->setVisible(preview.has_value());
    const double scale = this->scale();
    m_restoreButton->setMinimumIconHeight(qRound(kRestoreIconHeight * scale));
    m_restoreButton->setMaximumIconHeight(qRound(kRestoreIconHeight * scale));
    QFont caption = font();
    caption.setPointSizeF(font().pointSizeF() * scale);
    m_restoreButton->setFont(caption);
    m_restoreButton->resize(kRestoreSize * scale);
    placeRestoreButton();
    update();
}

// The button takes the width of its caption when it is shown.
void DatabaseDetailsBand::placeRestoreButton()
{
    const double scale = this->scale();
    m_restoreButton->move(width() - m_restoreButton->width() - qRound(kRestoreMargin * scale),
                          qRound(kRestoreTop * scale));
}

double DatabaseDetailsBand::scale() const
{
    return textScaleOf(this, m_settings);
}

int DatabaseDetailsBand::plainWidth() const
{
    return qRound(width() / scale());
}

void DatabaseDetailsBand::resizeEvent(QResizeEvent*)
{
    placeRestoreButton();
}

QFont DatabaseDetailsBand::linkFont() const
{
    QFont small = font();
    small.setPointSize(kLinkPointSize);
    return small;
}

QString DatabaseDetailsBand::pathLinkText() const
{
    if (!m_preview || m_settings->hideDatabasePath)
        return {};
    return elideTextToWidth(m_preview->fileName, plainWidth() - kLinkMargins, linkFont());
}

QRect DatabaseDetailsBand::linkArea() const
{
    const QFontMetrics metrics(linkFont());
    return {kTextLeft, kLinkTop, metrics.horizontalAdvance(pathLinkText()), metrics.height()};
}

DatabaseDetailsBand::Spot DatabaseDetailsBand::spotAt(const QPoint& shown) const
{
    if (!m_preview)
        return Spot::None;
    const QPoint point = shown / scale();
    if (kPicture.contains(point))
        return kOpenHalf.contains(point) ? Spot::Open : Spot::Restore;
    const QRect link = linkArea();
    return !link.isEmpty() && link.contains(point) ? Spot::Link : Spot::None;
}

void DatabaseDetailsBand::setHovered(Spot spot)
{
    if (std::exchange(m_hovered, spot) == spot)
        return;
    setCursor(spot == Spot::None ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void DatabaseDetailsBand::mouseMoveEvent(QMouseEvent* event)
{
    setHovered(spotAt(event->pos()));
}

void DatabaseDetailsBand::leaveEvent(QEvent*)
{
    setHovered(Spot::None);
}

void DatabaseDetailsBand::mousePressEvent(QMouseEvent* event)
{
    const Spot spot = event->button() == Qt::LeftButton ? spotAt(event->pos()) : Spot::None;
    if (spot == Spot::Open)
        emit openRequested();
    else if (spot == Spot::Restore)
        emit restoreRequested();
    else if (spot == Spot::Link)
        openOnDesktop(QUrl::fromLocalFile(QFileInfo(m_preview->fileName).absolutePath()), m_settings, window());
}

void DatabaseDetailsBand::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBandColor);
    if (!m_preview)
        return;
    painter.scale(scale(), scale());

    painter.setPen(Qt::white);
    paintPicture(painter);
    paintFigures(painter);
    painter.setFont(linkFont());
    painter.setPen(m_hovered == Spot::Link ? kHoveredLink : Qt::white);
    painter.drawText(linkArea(), Qt::AlignLeft | Qt::TextDontClip, pathLinkText());
}

void DatabaseDetailsBand::paintPicture(QPainter& painter) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(kPicture, m_preview->icon);
    if (m_hovered != Spot::Open && m_hovered != Spot::Restore)
        return;

    painter.fillRect(kPicture, kPictureShade);
    painter.fillRect(m_hovered == Spot::Open ? kOpenHalf : kRestoreHalf, kHoveredHalf);
    CAppStyle::setPainterFontVerdana(&painter);
    QFont caption = painter.font();
    caption.setPixelSize(kHalfCaptionPixelSize);
    caption.setBold(true);
    painter.setFont(caption);
    // A dark edge keeps the white captions readable on a light picture.
    for (const auto& [color, shift] : {std::pair(kBandColor, 1), {Qt::white, 0}}) {
        painter.setPen(color);
        painter.drawText(kOpenHalf.translated(shift, shift), Qt::AlignCenter, translateText("Open"));
        painter.drawText(kRestoreHalf.translated(shift, shift), Qt::AlignCenter, translateText("Restore"));
    }
}

void DatabaseDetailsBand::paintFigures(QPainter& painter) const
{
    QFont details = font();
    details.setPixelSize(kTextPixelSize);
    painter.setFont(details);
    const QFontMetrics metrics(details);
    const auto drawLine = [&](int left, int line, const QString& text) {
        painter.drawText(left, kTextTop + line * kLineHeight + metrics.ascent(), text);
    };

    const QString size = " (" + m_preview->sizeText + ')';
    const int nameWidth =
        qRound(m_restoreButton->x() / scale()) - kColumnGap - kTextLeft - metrics.horizontalAdvance(size);
    const QString items = translateText("Items") + ": " + QString::number(m_preview->itemCount);
    drawLine(kTextLeft, 0, elideTextToWidth(m_preview->docName, nameWidth, details) + size);
    drawLine(kTextLeft, 1, items);
    drawLine(kTextLeft, 2, m_modifiedText);

    if (const auto& stats = m_preview->folderStats) {
        const int left = kTextLeft + kColumnGap +
                         std::max({kFirstColumnMinimumWidth, metrics.horizontalAdvance(items),
                                   metrics.horizontalAdvance(m_modifiedText)});
        drawLine(left, 1, countAndSize("Images", stats->imageCount, stats->imageSizeText));
        drawLine(left, 2, countAndSize("User files", stats->otherCount, stats->otherSizeText));
    }
}
