// The slider popup of the item list, and the card zooms that a database keeps.

#include "views/grid/ListWidget.h"

#include "database/DataFile.h"
#include "settings/AppSettings.h"

#include <QPainter>

namespace {

constexpr QSize kPopupSize(150, 31);
constexpr QRect kSliderPlace(5, 5, 100, 22);
constexpr QRect kLabelPlace(108, 1, 41, 29);
// A smaller step of the keys or the wheel would snap back to 100 %.
constexpr int kZoomStep = 10;

// Complete, because the popup inherits the list's white text on no background.
constexpr char kPopupStyle[] = R"(
QLabel { color: black; background: transparent; font-size: 8pt; }
QLabel#slinderContainer { background: white; border: 1px solid #ababab; }
QSlider { background: transparent; }
QSlider::groove { height: 4px; background: #cccccc; border-radius: 2px; }
QSlider::handle { width: 8px; margin: -5px 0px; background: #777777; border-radius: 2px; }
QSlider::handle:hover { background: #444444; }
)";

// Entries of sDocument::cardViewSettings.
constexpr int kChosenCardEntry = 0;
constexpr int kZoomListEntry = 1;
const QLatin1String kZoomSeparator("[,]");

// The post behind the zoom slider that marks 100 %.
QPixmap markerImage()
{
    constexpr int kLeft = 26; // inside the frame
    constexpr int kTop = 5;
    constexpr int kBase = kPopupSize.height() - 5;
    // From the post outwards: how far each pair of lines rises above the base.
    constexpr int kRises[] = {kBase - kTop, 3, 2, 1, 0};

    QPixmap marker(kPopupSize);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    int distance = 0;
    for (const int rise : kRises) {
        painter.fillRect(kLeft - distance, kBase - rise, 2 * (distance + 1), rise + 1, Qt::black);
        ++distance;
    }
    return marker;
}

void placeScale(QSlider* slider, QLabel* label, int minimum, int maximum, int value)
{
    slider->setGeometry(kSliderPlace);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    label->setGeometry(kLabelPlace);
}

// One entry for the default card, then one for each of the database's own.
QStringList storedZooms(const sDocument& doc)
{
    const QStringList& entries = doc.cardViewSettings;
    return entries.size() > kZoomListEntry ? entries[kZoomListEntry].split(kZoomSeparator) : QStringList();
}

} // namespace

void CListWidget::buildScaleMenu()
{
    scaleMenu->setFixedSize(kPopupSize);
    sliderContainer->setObjectName("slinderContainer");
    sliderContainer->setStyleSheet(kPopupStyle);
    sliderContainer->resize(kPopupSize);

    placeScale(zoomSlider, zoomLabel, kMinZoom, kMaxZoom, kNormalZoom);
    zoomSlider->setSingleStep(kZoomStep);
    placeScale(rowHeightSlider, rowHeightLabel, kMinRowHeight, kMaxRowHeight, kMinRowHeight);
    for (const QSlider* slider : {zoomSlider, rowHeightSlider})
        connect(slider, &QSlider::valueChanged, this, &CListWidget::showScaleValues);
    showScaleValues();
}

void CListWidget::showScaleValues()
{
    zoomLabel->setText(QString::number(zoomSlider->value()) + '%');
    setPixelLabelText(rowHeightLabel, int(rowHeightSlider->value() * settings->textScale));
}

void CListWidget::slotPopupScaleGrid(const QWidget* button, int rowHeight)
{
    const QSignalBlocker blocker(rowHeightSlider);
    rowHeightSlider->setValue(rowHeight);
    popUpScaleMenu(button, rowHeightSlider);
}

void CListWidget::slotPopupScaleThumbs(const QWidget* button)
{
    popUpScaleMenu(button, zoomSlider);
}

void CListWidget::popUpScaleMenu(const QWidget* button, QSlider* slider)
{
    constexpr double kDropPerButtonHeight = 0.7;
    constexpr int kDrop = 19;
    if (!button)
        return;

    const bool zooming = slider == zoomSlider;
    zoomSlider->setVisible(zooming);
    zoomLabel->setVisible(zooming);
    rowHeightSlider->setVisible(!zooming);
    rowHeightLabel->setVisible(!zooming);
    if (zooming)
        sliderContainer->setPixmap(markerImage());
    else
        sliderContainer->clear();
    showScaleValues();

    scaleMenu->popup(button->mapToGlobal(QPoint(0, int(kDropPerButtonHeight * button->height()) + kDrop)));
    slider->setFocus();
}

int CListWidget::chosenCard(const CDataFile* data)
{
    const QStringList& entries = data->doc.cardViewSettings;
    return entries.isEmpty() ? kDefaultCard : entries[kChosenCardEntry].toInt();
}

void CListWidget::chooseCard(int cardIndex, CDataFile* data)
{
    QStringList& entries = data->doc.cardViewSettings;
    if (entries.isEmpty())
        entries.append(QString());
    entries[kChosenCardEntry] = QString::number(cardIndex);
}

void CListWidget::removeCard(int cardIndex, CDataFile* data)
{
    sDocument& doc = data->doc;
    if (cardIndex < 0 || cardIndex >= doc.cardTemplates.size())
        return;
    doc.cardTemplates.removeAt(cardIndex);

    if (QStringList zooms = storedZooms(doc); cardIndex + 1 < zooms.size()) {
        zooms.removeAt(cardIndex + 1);
        doc.cardViewSettings[kZoomListEntry] = zooms.join(kZoomSeparator);
    }
    if (const int chosen = chosenCard(data); chosen >= cardIndex)
        chooseCard(chosen == cardIndex ? kDefaultCard : chosen - 1, data);
}

int CListWidget::zoomForCard(int cardIndex, const CDataFile* data)
{
    const QStringList zooms = storedZooms(data->doc);
    if (cardIndex < kDefaultCard || cardIndex >= zooms.size() - 1)
        return kNormalZoom;
    bool isNumber = false;
    const int percent = zooms[cardIndex + 1].toInt(&isNumber);
    return isNumber ? percent : kNormalZoom;
}

void CListWidget::storeThumbScale(int cardIndex, int percent, CDataFile* data)
{
    QStringList zooms = storedZooms(data->doc);
    while (zooms.size() <= data->doc.cardTemplates.size())
        zooms.append(QString::number(kNormalZoom));
    if (cardIndex >= kDefaultCard && cardIndex < zooms.size() - 1)
        zooms[cardIndex + 1] = QString::number(percent);

    QStringList& entries = data->doc.cardViewSettings;
    if (entries.isEmpty())
        chooseCard(kDefaultCard, data);
    if (entries.size() == kZoomListEntry)
        entries.append(QString());
    entries[kZoomListEntry] = zooms.join(kZoomSeparator);
}
