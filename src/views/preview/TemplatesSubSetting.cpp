#include "views/preview/TemplatesSubSetting.h"

#include "database/DataFile.h"
#include "database/layouts/PreviewSettings.h"
#include "dialogs/ColorDialog.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"
#include "widgets/aweasome/AweasomeSpinBox.h"

#include <QLabel>
#include <QPushButton>

namespace {

const QString kStyleId = QStringLiteral("CTemplatesSubSetting");
const QString kPixels = QStringLiteral("px");
const QString kPercent = QStringLiteral("%");

constexpr QSize kDialogSize(300, 160);
constexpr int kLargestWidth = 999999;
constexpr int kDefaultWidth = 100;

QColor faded(const QColor& color)
{
    constexpr int kSaturationDivisor = 5;
    constexpr int kValue = 120;
    return QColor::fromHsv(color.hsvHue(), color.hsvSaturation() / kSaturationDivisor, kValue);
}

} // namespace

CTemplatesSubSetting::CTemplatesSubSetting(CDataFile* datafile, QMap<QString, QString>* settingsMap,
                                           const QString& zoneKey, const QString& layoutName, const QString& templateId,
                                           QWidget* window)
    : DialogPanel(datafile->settings, window),
      m_map(settingsMap),
      m_zoneKey(zoneKey),
      m_layoutName(layoutName),
      m_templateId(templateId)
{
    setUpWindow(translateText("Settings"), kDialogSize);

    createWidthRow();
    createColorRow();
    createButtons();
    loadStoredValue();
    OnUpdateGuiState();
    scaleFixedLayout();
}

void CTemplatesSubSetting::createWidthRow()
{
    auto* caption = new QLabel(translateText("Width"), this);
    caption->setStyleSheet("font-size: 12px;");
    caption->setGeometry(10, 10, 160, 25);

    m_width = new AweasomeSpinBox(kStyleId, settings, this);
    m_width->setRange(0, kLargestWidth);
    m_width->setGeometry(10, 35, 100, 25);

    m_unit = new AweasomeComboBox(false, kStyleId, settings, this);
    m_unit->addItem(translateText("Pix"), kPixels);
    m_unit->addItem(kPercent, kPercent);
    m_unit->setGeometry(120, 35, 60, 25);
    applyStyle(m_unit, StyleKind::ComboBox);
    m_unit->refreshStyle();

    m_widthAuto = createAutoBox(35);
}

void CTemplatesSubSetting::createColorRow()
{
    m_colorButton = createButton("Color", StyleKind::Button, {10, 70, 100, 25});
    connect(m_colorButton, &QPushButton::clicked, this, &CTemplatesSubSetting::OnColorDialog);

    m_swatch = new QLabel(this);
    m_swatch->setGeometry(120, 70, 60, 25);

    m_colorAuto = createAutoBox(70);
}

void CTemplatesSubSetting::createButtons()
{
    QPushButton* done = createButton("Done", StyleKind::OkButton, {60, 130, 80, 20});
    QPushButton* cancel = createButton("Cancel", StyleKind::CancelButton, {160, 130, 80, 20});
    done->setDefault(true);
    connect(done, &QPushButton::clicked, this, &CTemplatesSubSetting::OnOk);
    connect(cancel, &QPushButton::clicked, this, &CTemplatesSubSetting::closeWindow);
}

AweasomeCheckBox* CTemplatesSubSetting::createAutoBox(int y)
{
    auto* box = new AweasomeCheckBox(translateText("Auto"), this);
    box->setGeometry(190, y, 110, 25);
    applyStyle(box, StyleKind::CheckBox);
    connect(box, &QCheckBox::toggled, this, &CTemplatesSubSetting::OnUpdateGuiState);
    return box;
}

QPushButton* CTemplatesSubSetting::createButton(const QString& text, StyleKind kind, const QRect& geometry)
{
    auto* button = new QPushButton(translateText(text), this);
    button->setGeometry(geometry);
    button->setProperty("theUpperCase", kind != StyleKind::Button);
    applyStyle(button, kind);
    return button;
}

void CTemplatesSubSetting::loadStoredValue()
{
    const QString stored = getItemPreviewSetting(*m_map, m_layoutName, m_templateId, m_zoneKey);

    QString width = getItemPreviewWidth(stored, true);
    if (width == kPreviewDefault)
        width = QString::number(kDefaultWidth) + kPixels;
    const QString unit = width.endsWith(kPixels) ? kPixels : kPercent;
    m_unit->setCurrentIndex(m_unit->findData(unit));
    m_width->setValue(width.left(width.size() - unit.size()).toInt());

    m_color = QColor(getItemPreviewColor(stored, true));
    if (!m_color.isValid())
        m_color = Qt::black;

    m_widthAuto->setChecked(getItemPreviewWidth(stored, false) == kPreviewDefault);
    m_colorAuto->setChecked(getItemPreviewColor(stored, false) == kPreviewDefault);
}

void CTemplatesSubSetting::OnUpdateGuiState()
{
    m_width->setDisabled(m_widthAuto->isChecked());
    m_unit->setDisabled(m_widthAuto->isChecked());

    const bool colorAuto = m_colorAuto->isChecked();
    m_colorButton->setDisabled(colorAuto);
    m_swatch->setDisabled(colorAuto);
    const QColor shown = colorAuto ? faded(m_color) : m_color;
    m_swatch->setStyleSheet("background:  " + shown.name() + "; border: 1px solid #000000;");
}

void CTemplatesSubSetting::OnColorDialog()
{
    m_color = CColorDialog::pickColor(settings, m_color, this).value_or(m_color);
    OnUpdateGuiState();
}

void CTemplatesSubSetting::OnOk()
{
    setItemPreviewSetting(*m_map, m_layoutName, m_templateId, m_zoneKey, m_widthAuto->isChecked(),
                          m_colorAuto->isChecked(), m_color.name(),
                          QString::number(m_width->value()) + m_unit->currentData().toString());
    closeWindow();
}
