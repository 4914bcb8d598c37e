#include "reports/cards/QuickCards.h"

#include "database/DataFile.h"
#include "designer/cards/CardDrawing.h"
#include "designer/cards/CardLayout.h"
#include "designer/page/FieldKinds.h"
#include "designer/window/ReportCreator.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/FieldTiles.h"
#include "widgets/ScrollBarStyle.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeSpinBox.h"

#include <QDir>
#include <QLabel>

namespace {

const QString kStyleId = QStringLiteral("CThumbnailSetting");

constexpr QSize kWindowSize(765, 560);
constexpr int kCaptionHeight = 20;

constexpr int kBottomListLeft = 15;
constexpr int kRightListLeft = 205;
constexpr int kAvailableListLeft = 395;
constexpr int kListTop = 25;
constexpr QSize kListSize(180, 190);

constexpr int kBoxLeft = 585;
constexpr int kCardSizeTop = 24;
constexpr int kIconSizeTop = 70;
constexpr int kBackgroundTop = 116;
constexpr QSize kBoxSize(170, 25);

constexpr QRect kPreviewRect(15, 245, 555, 266);
constexpr QRect kOkRect(292, 530, 80, 20);
constexpr QRect kCancelRect(392, 530, 80, 20);

constexpr int kMinSize = 20;
constexpr int kMaxCardSize = 400;
constexpr int kMaxIconSize = 200;

} // namespace

CThumbnailSetting::CThumbnailSetting(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      bottomList(addList(kBottomListLeft, true)),
      rightList(addList(kRightListLeft, true)),
      availableList(addList(kAvailableListLeft, false)),
      cardSizeBox(addSpinBox(kCardSizeTop, kMaxCardSize)),
      iconSizeBox(addSpinBox(kIconSizeTop, kMaxIconSize)),
      backgroundBox(new AweasomeComboBox(false, kStyleId, settings, this)),
      preview(new QLabel(this)),
      datafile(datafile)
{
    setUpWindow(translateText("Quick cards creator"), kWindowSize);
    fillLists();
    fillBackgrounds();
    preview->setGeometry(kPreviewRect);
    preview->setAlignment(Qt::AlignCenter);
    preview->setStyleSheet("QLabel { background: white; border: none; }");
    addButton(translateText("Ok"), StyleKind::OkButton, kOkRect, &CThumbnailSetting::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelRect, [this] { closeWindow(); });
    scaleFixedLayout();
    for (FieldTileColumn* list : {bottomList, rightList, availableList})
        list->setScale(textScaleOf(this, settings));

    for (const QSpinBox* box : {cardSizeBox, iconSizeBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CThumbnailSetting::slotLoadPreview);
    connect(backgroundBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &CThumbnailSetting::slotLoadPreview);
    slotLoadPreview();
}

FieldTileColumn* CThumbnailSetting::addList(int left, bool keepsDrops)
{
    FieldTileColumn* list = addTileList(settings, this, {{left, kListTop}, kListSize},
                                        keepsDrops ? FieldTileColumn::Drops::Kept : FieldTileColumn::Drops::Swallowed);
    connect(list, &FieldTileColumn::signalDroped, this, &CThumbnailSetting::slotLoadPreview);
    if (keepsDrops)
        connect(list, &FieldTileColumn::itemSel, this, &CThumbnailSetting::OnItemSelected);
    return list;
}

AweasomeSpinBox* CThumbnailSetting::addSpinBox(int top, int maximum)
{
    auto* box = new AweasomeSpinBox(kStyleId, settings, this);
    box->setGeometry({{kBoxLeft, top}, kBoxSize});
    box->setRange(kMinSize, maximum);
    return box;
}

void CThumbnailSetting::fillLists()
{
    const sDocument& doc = datafile->doc;
    const auto add = [&doc](FieldTileColumn* list, int index) {
        if (const sFieldDesc* field = doc.fieldAt(index))
            list->appendTile(index, field->caption);
    };
    for (int field = 0; field < doc.fieldCount(); ++field) {
        if (isOfferedAsText(doc.fieldType(field), doc.isBooksCollection()))
            add(availableList, field);
    }

    const sCardLayout layout = defaultCardLayout();
    for (const int field : layout.bottomFields)
        add(bottomList, field);
    cardSizeBox->setValue(layout.cardSize);
    iconSizeBox->setValue(layout.iconSize);
}

void CThumbnailSetting::fillBackgrounds()
{
    backgroundBox->setGeometry({{kBoxLeft, kBackgroundTop}, kBoxSize});
    applyStyle(backgroundBox, StyleKind::ComboBox);
    backgroundBox->refreshStyle();
    backgroundBox->addItem(translateText("None"));
    for (const QFileInfo& file : QDir(settings->dataFolder + "cards").entryInfoList({"*.png"}, QDir::Files, QDir::Name))
        backgroundBox->addItem(file.completeBaseName(), file.filePath());
}

void CThumbnailSetting::paintCaptions(QPainter& painter)
{
    for (const auto& [left, text] : {std::pair(kBottomListLeft, "Field Bottom"),
                                     {kRightListLeft, "Field Right"},
                                     {kAvailableListLeft, "Available fields"}})
        drawCaption(painter, {left, kListTop - kCaptionHeight, kListSize.width(), kCaptionHeight}, text,
                    Qt::AlignCenter);

    for (const auto& [control, text] : {std::pair<const QWidget*, const char*>(cardSizeBox, "Card Size"),
                                        {iconSizeBox, "Icon Size"},
                                        {backgroundBox, "Background"},
                                        {preview, "Preview"}})
        drawCaption(painter, {control->x(), control->y() - kCaptionHeight, control->width(), kCaptionHeight}, text);
}

void CThumbnailSetting::OnItemSelected(FieldTile* tile)
{
    for (FieldTile* other : bottomList->tiles() + rightList->tiles())
        other->setSelected(other == tile);
}

void CThumbnailSetting::buildCard(CREPage& page) const
{
    buildCardPage(page,
                  {bottomList->fieldIndexes(), rightList->fieldIndexes(), iconSizeBox->value(), cardSizeBox->value()});
    if (const QString picture = backgroundBox->currentData().toString(); !picture.isEmpty()) {
        page.background.image.load(picture);
        page.background.mode = background::StretchedPicture;
    }
}

void CThumbnailSetting::slotLoadPreview()
{
    ReportDocument card(datafile, settings);
    buildCard(*card.currentPage);
    const QSize size = cardSize(card).scaled(preview->size(), Qt::KeepAspectRatio);
    preview->setPixmap(cardPicture(card, 0, size, devicePixelRatioF()));
}

void CThumbnailSetting::OnOk()
{
    CReportCreatorWin designer(datafile, settings, this, CReportCreator::Cards);
    CReportPE* editor = designer.creator->pageEditor;
    editor->reportName = QStringLiteral("Cards");
    buildCard(*editor->currentPage);
    editor->refreshView();
    designer.exec();

    if (designer.creator->notSaved == 0)
        result = CardSaved;
    closeWindow();
}
