#include "views/layouts/LayoutManagerDlg.h"

#include "database/layouts/PreviewSettings.h"
#include "designer/TextDlg.h"
#include "dialogs/ColorDialog.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Text.h"
#include "views/layouts/LMItem.h"
#include "views/preview/PreviewTemplate.h"
#include "views/preview/TemplatesSubSetting.h"
#include "widgets/FieldTiles.h"
#include "widgets/IconButtons.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeItemViews.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <array>

namespace {

constexpr char kStyleId[] = "CLayoutManagerDlg";
constexpr int kCaptionHeight = 20;
constexpr int kCogGlyph = 0xF013;
constexpr QColor kCogColor(0xB6, 0xB6, 0xB6);

// By LAYOUT_ZONE.
constexpr const char* kZoneCaptions[] = {"Center", "Right", "Bottom", "Left", "Header", "Header R"};

constexpr std::pair<const char*, int> kSideCaptions[] = {
    {"Field Name", 13}, {"Field Value", 73},   {"Alignment", 140},
    {"Separator", 251}, {"Layout style", 319}, {"Settings", 388},
};

struct FontStyle {
    bool (QFont::*isSet)() const;
    const char* name;
    const char* tag;
};
constexpr FontStyle kFontStyles[] = {
    {&QFont::bold, "Bold", "b"},
    {&QFont::italic, "Italic", "i"},
    {&QFont::underline, "Underline", "u"},
};

QString describeFont(const QFont& font)
{
    QStringList parts{escapeHtml(font.family()), QString::number(font.pointSize())};
    for (const FontStyle& style : kFontStyles) {
        if ((font.*style.isSet)())
            parts.append(translateText(style.name));
    }
    return parts.join(", ");
}

QString styledSample(const QString& text, const QFont& font, const QColor& color)
{
    QString html = QString(R"(<font style="font-family: '%1'; font-size:%2px;" color=%3>%4</font>)")
                       .arg(escapeHtml(font.family()), QString::number(font.pointSize()), color.name(), text);
    for (const FontStyle& style : kFontStyles) {
        if ((font.*style.isSet)())
            html = QString("<%1>%2</%1>").arg(style.tag, html);
    }
    return html;
}

QString sampleHtml(const layoutFieldType& look)
{
    QString html = R"(<div align="center"><b><font size="4" >)" + translateText("Preview") +
                   R"(</font></b></div><br><br><font size="4" >Title: Value</font><wbr>)";
    html += "<div align=\"" + escapeHtml(look.alignment) + "\">";
    if (look.separator == "above")
        html += "<br>";
    if (look.titleVisible)
        html += styledSample("Title: ", look.titleFont, look.titleColor);
    if (look.valueVisible)
        html += styledSample("Value", look.valueFont, look.valueColor);
    if (look.separator == "below")
        html += "<br>";
    return html + R"(</div><wbr><font size="4">)" + describeFont(look.titleFont) + ": " + describeFont(look.valueFont) +
           "</font>";
}

// Untranslated; null for a name that a new layout may have. The three signs structure the layout strings.
const char* objectionTo(const QString& name, const QList<layoutType>& layouts)
{
    if (name.isEmpty() || name.contains(kPreviewKeySeparator))
        return "Wrong name!";
    if (name.contains(QRegularExpression("[&#|]|default", QRegularExpression::CaseInsensitiveOption)))
        return R"(The characters "&, #, |" and "default" are forbidden!)";
    const auto hasName = [&name](const layoutType& layout) {
        return layout.name.compare(name, Qt::CaseInsensitive) == 0;
    };
    return std::any_of(layouts.begin(), layouts.end(), hasName) ? "Name is occupied!" : nullptr;
}

// Empty when the user gives up.
QString askLayoutName(const QList<layoutType>& layouts, CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin box(settings, parent, 1.0);
    box.setWindowTitle(translateText("New setting"));
    box.mainWidget->textLabel->setText(translateText("Enter new setting name"));
    box.mainWidget->textLabel->setGeometry(10, 50, 380, 40);
    QLineEdit* edit = box.mainWidget->addLineEdit({10, 90, 380, 22});
    while (box.run() == CInfoDlg::Accepted) {
        const QString name = edit->text().simplified();
        const char* objection = objectionTo(name, layouts);
        if (!objection)
            return name;
        showInfoMessage(translateText("Error"), translateText(objection), settings, parent);
        box.mainWidget->result = CInfoDlg::Rejected; // for the case that the box is now closed
        edit->setFocus();
    }
    return {};
}

// Without a signal. A value that is not offered stands for the first.
void showChoice(QComboBox* combo, const QString& value)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(qMax(combo->findData(value), 0));
}

void showTextControls(const CLayoutManagerDlg::TextControls& controls, bool enabled, bool visible)
{
    controls.font->setEnabled(enabled);
    controls.color->setEnabled(enabled);
    controls.hidden->setEnabled(enabled);
    const QSignalBlocker blocker(controls.hidden);
    controls.hidden->setChecked(!visible);
}

FieldTile* makeZoneTile(const CAppSettings* settings, QWidget* zone)
{
    return new CLMItem(settings, zone);
}

// Every tile of a zone comes from makeZoneTile().
CLMItem* zoneTile(FieldTile* tile)
{
    return static_cast<CLMItem*>(tile);
}

} // namespace

// Where the zones, the side column and the sample stand, at the normal text size. The side column's controls stand
// at their own distances from its left edge.
struct CLayoutManagerDlg::Places {
    QSize window;
    std::array<QRect, std::size(kZoneCaptions)> zoneFrames; // by LAYOUT_ZONE
    int sideX;
    QRect sample;
};

namespace {

constexpr CLayoutManagerDlg::Places kWide{{800, 590},
                                          {{{215, 165, 180, 190},
                                            {415, 165, 180, 190},
                                            {15, 380, 180, 160},
                                            {15, 165, 180, 190},
                                            {15, 40, 180, 100},
                                            {415, 40, 180, 100}}},
                                          610,
                                          {260, 400, 300, 120}};

// For a screen too narrow for the wide places at the text scale: the zones are narrower, and the side column
// stands closer to them.
constexpr CLayoutManagerDlg::Places kNarrow{{612, 590},
                                            {{{150, 165, 125, 190},
                                              {285, 165, 125, 190},
                                              {15, 380, 125, 160},
                                              {15, 165, 125, 190},
                                              {15, 40, 125, 100},
                                              {285, 40, 125, 100}}},
                                            420,
                                            {150, 400, 260, 120}};

} // namespace

CLayoutManagerDlg::CLayoutManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      datafile(datafile),
      m_layouts(datafile->layoutList),
      m_dbSettings(datafile->doc.dbSettings),
      m_savedHideEmpty(datafile->hideEmptyFields),
      m_places(fitsAcrossAtTextScale(kWide.window) ? kWide : kNarrow)
{
    using Look = layoutFieldType;
    setUpWindow(translateText("Layout Manager"), m_places.window);
    createZones();
    titleControls = createTextControls({&Look::titleFont, &Look::titleColor, &Look::titleVisible}, 10, 39);
    valueControls = createTextControls({&Look::valueFont, &Look::valueColor, &Look::valueVisible}, 70, 100);
    createCombos();
    createLayoutList();

    AweasomeCheckBox* hideEmpty = addCheckBox("Hide Empty Fields", {15, 550, 280, 25});
    hideEmpty->setChecked(m_savedHideEmpty);
    connect(hideEmpty, &QCheckBox::toggled, this, &CLayoutManagerDlg::slotHiddenEF);

    m_sampleLabel = new QLabel(this);
    m_sampleLabel->setGeometry(m_places.sample);
    m_sampleLabel->setAlignment(Qt::AlignVCenter);

    const QRect button(width() / 2, height() - 30, 80, 20);
    addButton(translateText("Ok"), StyleKind::OkButton, button.translated(-90, 0), &CLayoutManagerDlg::OnOk)
        ->setProperty("theUpperCase", true);
    addButton(translateText("Cancel"), StyleKind::CancelButton, button.translated(10, 0), &CLayoutManagerDlg::OnExit)
        ->setProperty("theUpperCase", true);

    scaleFixedLayout();
    for (FieldTileColumn* zone : zones) {
        if (zone)
            zone->setScale(textScaleOf(this, settings));
    }
    const quint32 current = datafile->doc.currentLayout;
    layoutList->setCurrentRow(current < quint32(m_layouts.size()) ? int(current) : 0);
    updateControls();
}

CLayoutManagerDlg::~CLayoutManagerDlg()
{
    layoutList->disconnect(this); // it signals as it goes
    if (!accepted)
        datafile->hideEmptyFields = m_savedHideEmpty;
}

void CLayoutManagerDlg::createZones()
{
    const QString borderStyle = "QWidget, QLabel { background: transparent; border: none; } "
                                "QLabel[werbkw_2=true] { background: transparent; border: 1px solid " +
                                rgbString(settings->appstyle->tintHexColor("aaaaaa")) + "; }";
    QList<AweasomePushButton*> cogs;
    for (const auto& [number, key] : kPreviewZones) {
        const QRect frame = m_places.zoneFrames[number];
        auto* border = new QLabel(this);
        border->setGeometry(frame);
        border->setProperty("werbkw_2", true);
        border->setStyleSheet(borderStyle);

        auto* zone = new FieldTileList(settings, QStringLiteral("CLMContainer "), FieldTileColumn::Drops::Kept,
                                       makeZoneTile, this);
        zone->setGeometry(frame.adjusted(1, 1, -1, -1));
        applyStyle(zone, StyleKind::GradientPanel);
        zones[number] = zone->column;
        connect(zone->column, &FieldTileColumn::itemSel, this, &CLayoutManagerDlg::OnItemSelected);
        connect(zone->column, &FieldTileColumn::signalDroped, this, &CLayoutManagerDlg::slotDroped);

        auto* cog = new AweasomePushButton(this, kCogGlyph, kCogColor, 0.5);
        cog->resize(25, 25);
        cog->move(zone->x() + zone->width() - 17, zone->y() - 25);
        connect(cog, &QAbstractButton::clicked, this, [this, key = key] { openZoneSettings(key); });
        cogs.append(cog);
    }
    styleIconButtons(cogs, 1.0);
}

AweasomeCheckBox* CLayoutManagerDlg::addCheckBox(const char* text, const QRect& geometry)
{
    auto* box = new AweasomeCheckBox(translateText(text), this);
    box->setGeometry(geometry);
    applyStyle(box, StyleKind::CheckBox);
    return box;
}

CLayoutManagerDlg::TextControls CLayoutManagerDlg::createTextControls(const TextMembers& members, int boxY, int buttonY)
{
    const auto changeFont = [this, members] {
        changeTile([&](layoutFieldType& look) { chooseFont(look.*members.font); });
    };
    const auto changeColor = [this, members] {
        changeTile([&](layoutFieldType& look) {
            QColor& color = look.*members.color;
            color = CColorDialog::pickColor(settings, color, this).value_or(color);
        });
    };
    const int side = m_places.sideX;
    const TextControls controls{
        addButton(translateText("Font"), StyleKind::Button, {side, buttonY, 80, 25}, changeFont),
        addButton(translateText("Color"), StyleKind::Button, {side + 90, buttonY, 80, 25}, changeColor),
        addCheckBox("Hidden", {side + 110, boxY, 80, 25}),
    };
    connect(controls.hidden, &QCheckBox::toggled, this, [this, members](bool hidden) {
        changeTile([&](layoutFieldType& look) { look.*members.visible = !hidden; });
    });
    return controls;
}

AweasomeComboBox* CLayoutManagerDlg::addCombo(int y, std::initializer_list<Choice> choices)
{
    auto* combo = new AweasomeComboBox(false, kStyleId, settings, this);
    combo->setGeometry(m_places.sideX, y, 170, 25);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    for (const Choice& choice : choices)
        combo->addItem(translateText(choice.caption), choice.value);
    return combo;
}

void CLayoutManagerDlg::createCombos()
{
    const auto changed = qOverload<int>(&QComboBox::currentIndexChanged);
    const auto addLookCombo = [&](int y, QString layoutFieldType::*member, std::initializer_list<Choice> choices) {
        AweasomeComboBox* combo = addCombo(y, choices);
        connect(combo, changed, this, [this, combo, member] {
            changeTile([&](layoutFieldType& look) { look.*member = combo->currentData().toString(); });
        });
        return combo;
    };
    alignmentCombo = addLookCombo(160, &layoutFieldType::alignment,
                                  {{"None", "none"}, {"Left", "left"}, {"Right", "right"}, {"Center", "center"}});
    imageNameCombo =
        addLookCombo(196, &layoutFieldType::imageNamePos, {{"Hide", "hide"}, {"Top", "top"}, {"Bottom", "bottom"}});
    separatorCombo =
        addLookCombo(271, &layoutFieldType::separator, {{"None", "none"}, {"Above", "above"}, {"Below", "below"}});

    templateCombo = addCombo(339, {{"Default", layoutType::kBuiltInTemplate}});
    for (const QFileInfo& file : QDir(previewTemplateFolder(*settings)).entryInfoList({"*.html"}, QDir::Files))
        templateCombo->addItem(file.completeBaseName(), file.fileName());
    connect(templateCombo, changed, this, &CLayoutManagerDlg::slotDroped);
}

void CLayoutManagerDlg::createLayoutList()
{
    layoutList = new AweasomeListWidget(settings, kStyleId, this);
    const int side = m_places.sideX;
    layoutList->setGeometry(side + 1, 409, 170, 100);
    applyStyle(layoutList, StyleKind::ItemView);
    for (const layoutType& layout : qAsConst(m_layouts))
        layoutList->addItem(layout.name);
    connect(layoutList, &QListWidget::currentRowChanged, this, &CLayoutManagerDlg::slotSelectSetting);

    addButton(translateText("New"), StyleKind::Button, {side, 520, 80, 20}, &CLayoutManagerDlg::slotAddSetting);
    m_deleteButton = addButton(translateText("Delete"), StyleKind::Button, {side + 92, 520, 80, 20},
                               &CLayoutManagerDlg::slotDelSetting);
}

void CLayoutManagerDlg::paintCaptions(QPainter& painter)
{
    for (size_t zone = 0; zone < std::size(kZoneCaptions); ++zone) {
        const QRect& frame = m_places.zoneFrames[zone];
        drawCaption(painter, {frame.x() + 5, frame.y() - kCaptionHeight, frame.width() - 20, kCaptionHeight},
                    kZoneCaptions[zone], Qt::AlignCenter);
    }
    for (const auto& [caption, y] : kSideCaptions)
        drawCaption(painter, {m_places.sideX, y, 150, kCaptionHeight}, caption);
}

layoutType* CLayoutManagerDlg::currentLayout()
{
    const int row = layoutList->currentRow();
    return row >= 0 && row < m_layouts.size() ? &m_layouts[row] : nullptr;
}

void CLayoutManagerDlg::slotSelectSetting()
{
    const layoutType* layout = currentLayout();
    if (!layout)
        return;
    m_selectedTile = nullptr;
    for (FieldTileColumn* zone : zones)
        zone->clear();

    for (const layoutFieldType& entry : layout->fields) {
        const int field = datafile->fieldIndexByKey(entry.key);
        if (field < 0 || entry.zone < 0 || entry.zone >= int(zones.size()))
            continue;
        zoneTile(zones[entry.zone]->appendTile(field, datafile->doc.fieldAt(field)->caption))->look = entry;
    }
    showChoice(templateCombo, layout->templateName);
    slotDroped();
}

void CLayoutManagerDlg::slotDroped()
{
    layoutType* layout = currentLayout();
    if (!layout)
        return;
    layout->fields.clear();
    for (int zone = 0; zone < int(zones.size()); ++zone) {
        for (FieldTile* tile : zones[zone]->tiles()) {
            layoutFieldType entry = zoneTile(tile)->look;
            entry.zone = zone;
            entry.key = datafile->doc.fieldKey(tile->fieldIndex);
            layout->fields.append(entry);
        }
    }
    layout->templateName = templateCombo->currentData().toString();
    updateControls();
    emit previewData(layout);
}

void CLayoutManagerDlg::OnItemSelected(FieldTile* tile)
{
    if (m_selectedTile)
        m_selectedTile->setSelected(false);
    m_selectedTile = zoneTile(tile);
    if (tile)
        tile->setSelected(true);
    updateControls();
}

void CLayoutManagerDlg::updateControls()
{
    const bool selected = m_selectedTile;
    const layoutFieldType look = selected ? m_selectedTile->look : layoutFieldType();
    const bool showsPictures = selected && datafile->doc.fieldType(m_selectedTile->fieldIndex) == FIELD_IMAGE_LIST;

    m_sampleLabel->setText(selected ? sampleHtml(look) : QString());
    m_deleteButton->setEnabled(layoutList->currentRow() > 0);
    showTextControls(titleControls, selected, look.titleVisible);
    showTextControls(valueControls, selected, look.valueVisible);
    alignmentCombo->setEnabled(selected);
    separatorCombo->setEnabled(selected);
    imageNameCombo->setEnabled(showsPictures);
    showChoice(alignmentCombo, look.alignment);
    showChoice(separatorCombo, look.separator);
    showChoice(imageNameCombo, showsPictures ? look.imageNamePos : QString());
}

void CLayoutManagerDlg::changeTile(const std::function<void(layoutFieldType&)>& change)
{
    if (!m_selectedTile)
        return;
    change(m_selectedTile->look);
    slotDroped();
}

void CLayoutManagerDlg::chooseFont(QFont& font)
{
    CTextDlgWin dialog(datafile, settings, this);
    dialog.content->setTextFont(font);
    dialog.content->setText(translateText("Example Text"));
    dialog.setSizeComboMode();
    dialog.exec();
    if (dialog.content->result == 0)
        font = dialog.content->textFont();
}

void CLayoutManagerDlg::slotHiddenEF(bool isChecked)
{
    datafile->hideEmptyFields = isChecked;
    slotDroped();
}

void CLayoutManagerDlg::openZoneSettings(const QString& zoneKey)
{
    if (const layoutType* layout = currentLayout())
        CTemplatesSubSettingWin(datafile, &m_dbSettings, zoneKey, layout->name, layout->templateName, this).exec();
}

void CLayoutManagerDlg::slotAddSetting()
{
    const QString name = askLayoutName(m_layouts, settings, this);
    if (name.isEmpty() || !currentLayout())
        return;
    layoutType copy = *currentLayout();
    copy.name = name;
    m_layouts.append(copy);
    layoutList->addItem(name);
}

void CLayoutManagerDlg::slotDelSetting()
{
    const int row = layoutList->currentRow();
    if (row <= 0)
        return;
    // With the separator, so that deleting "Big" spares "Bigger".
    clearItemPreviewSettings(m_dbSettings, m_layouts.takeAt(row).name + kPreviewKeySeparator);
    {
        const QSignalBlocker blocker(layoutList);
        delete layoutList->takeItem(row);
        layoutList->setCurrentRow(qMin(row, layoutList->count() - 1));
    }
    slotSelectSetting();
}

void CLayoutManagerDlg::OnOk()
{
    datafile->doc.dbSettings = m_dbSettings;
    CDataFile::layoutToString(datafile, m_layouts);
    datafile->doc.currentLayout = quint32(qMax(layoutList->currentRow(), 0));
    accepted = true;
    closeWindow();
}

void CLayoutManagerDlg::OnExit()
{
    closeWindow();
}
