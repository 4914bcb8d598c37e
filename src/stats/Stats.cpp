#include "stats/Stats.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeComboBoxAbstract.h"

#include <QPainter>

namespace {

// Before scaling.
constexpr int kRingDiameter = 170;
constexpr int kRingWidth = 14;
constexpr int kCountSize = 32;
constexpr int kCaptionSize = 13;
constexpr int kCaptionHeight = 36;

constexpr int kFullCircle = 360 * 16;
constexpr int kTwelveOClock = 90 * 16;

constexpr QRgb kTrackColor = 0xFFE6E9ED;
constexpr QRgb kCountColor = 0xFF282828;
constexpr QRgb kCaptionColor = 0xFF6B7280;

void setTextStyle(QPainter& painter, QRgb color, int pixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    painter.setPen(QColor(color));
}

} // namespace

CStats::CStats(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
    : QWidget(parent), m_datafile(datafile), m_settings(settings)
{
}

void CStats::setDataFile(CDataFile* datafile)
{
    m_datafile = datafile;
    subset.clear();
}

void CStats::calculate()
{
    m_total = m_datafile ? m_datafile->doc.recordCount() : 0;
    const auto exists = [this](int index) { return index >= 0 && index < m_total; };
    m_covered = subset.isEmpty() ? m_total : int(std::count_if(subset.cbegin(), subset.cend(), exists));
    update();
}

// The count inside a ring, which is filled by the share of the collection that it covers.
void CStats::paintEvent(QPaintEvent*)
{
    const auto scaled = [this](int size) { return qRound(size * m_settings->textScale); };
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);

    QRect ring(0, 0, scaled(kRingDiameter), scaled(kRingDiameter));
    ring.moveCenter(rect().center() - QPoint(0, scaled(kCaptionHeight) / 2));
    painter.setPen(QPen(QColor(kTrackColor), scaled(kRingWidth)));
    painter.drawEllipse(ring);
    if (m_covered > 0) {
        painter.setPen(
            QPen(QColor(AweasomeComboBoxAbstract::kAccentColor), scaled(kRingWidth), Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, kTwelveOClock, -qMax(1, qRound(double(kFullCircle) * m_covered / m_total)));
    }

    setTextStyle(painter, kCountColor, scaled(kCountSize));
    painter.drawText(ring, Qt::AlignCenter, locale().toString(m_covered));

    QString caption = translateText("Items");
    if (m_covered != m_total)
        caption += ": " + locale().toString(m_covered) + " / " + locale().toString(m_total);
    setTextStyle(painter, kCaptionColor, scaled(kCaptionSize));
    painter.drawText(QRect(0, ring.bottom() + scaled(kRingWidth), width(), scaled(kCaptionHeight)), Qt::AlignCenter,
                     caption);
}
