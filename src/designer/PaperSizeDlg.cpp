#include "designer/PaperSizeDlg.h"

#include "designer/page/PageGeometry.h"
#include "settings/Translation.h"
#include "support/Waiting.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// In the order of their boxes.
enum Unit { Inches, Millimetres };
enum Orientation { Vertical, Horizontal };

constexpr double kMillimetresPerInch = kUnitsPerInch / kUnitsPerMillimetre;
constexpr double kMinInches = 0.1;
constexpr double kMaxInches = 50;
constexpr double kMatchInches = 0.02;
constexpr int kListedRepeatCounts = 10;
constexpr int kMaxRepeatCount = 100000;
constexpr int kBlinks = 4;
constexpr int kBlinkMs = 50;

QSizeF toInches(const QSizeF& size, int unit)
{
    return unit == Millimetres ? size / kMillimetresPerInch : size;
}

struct sPaperPreset {
    const char* name;
    QSizeF size; // none for "Custom" and the empty rows between the groups
    Unit unit;

    [[nodiscard]] bool placeholder() const { return size.isEmpty(); }
};

constexpr int kCustom = 0;
constexpr sPaperPreset kPresets[] = {
    {"Custom", {}, Inches},
    {"", {}, Inches},
    {"Letter (8.5\" x 11\")", {8.5, 11}, Inches},
    {"Legal (8.5\" x 14\")", {8.5, 14}, Inches},
    {"Junior Legal (8\" x 5\")", {8, 5}, Inches},
    {"Ledger (17\" x 11\")", {17, 11}, Inches},
    {"Tabloid (11\" x 17\")", {11, 17}, Inches},
    {"", {}, Inches},
    {"A3 (297mm x 420mm)", {297, 420}, Millimetres},
    {"A4 (210mm x 297mm)", {210, 297}, Millimetres},
    {"A5 (148.5mm x 210mm)", {148.5, 210}, Millimetres},
    {"A6 (105mm x 148.5mm)", {105, 148.5}, Millimetres},
};

QStringList presetNames()
{
    QStringList names;
    for (const sPaperPreset& preset : kPresets)
        names.append(preset.name);
    names[kCustom] = translateText(names[kCustom]);
    return names;
}

std::optional<int> presetOf(const QSizeF& inches)
{
    for (int i = 0; i < int(std::size(kPresets)); ++i) {
        const QSizeF gap = toInches(kPresets[i].size, kPresets[i].unit) - inches;
        if (!kPresets[i].placeholder() && qAbs(gap.width()) < kMatchInches && qAbs(gap.height()) < kMatchInches)
            return i;
    }
    return std::nullopt;
}

// In the order of CPaperSizeDlg::Variant.
struct VariantLook {
    const char* title;
    const char* sizeCaption;
    QSize window;
    int sizeTop;
    int titleRowHeight; // 0 without the title
};

constexpr int kTitleRowHeight = 50;
constexpr VariantLook kLooks[] = {
    {"Report Properties", "Paper size", {400, 230}, 125, kTitleRowHeight},
    {"Card Properties", "Card Size", {400, 200}, 90, kTitleRowHeight},
    {"Properties", "Size", {400, 230}, 90, kTitleRowHeight},
    {"Page Setup", "Paper size", {400, 180}, 125, 0},
};

void selectQuietly(QComboBox* combo, int index)
{
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(index);
}

} // namespace

CPaperSizeDlg::CPaperSizeDlg(CAppSettings* settings, QWidget* window, Variant variant)
    : DialogPanel(settings, window),
      titleEdit(addEdit(translateText("Untitled"))),
      widthEdit(addEdit(variant == Variant::Block ? "3" : "8.5")),
      heightEdit(addEdit(variant == Variant::Block ? "2" : "11")),
      presetCombo(addCombo(presetNames())),
      orientationCombo(addCombo({translateText("Vertical"), translateText("Horizontal")})),
      unitsCombo(addCombo({translateText("inches"), translateText("mm")})),
      m_variant(variant),
      unitsIndex(variant == Variant::Card ? Millimetres : Inches)
{
    unitsCombo->setCurrentIndex(unitsIndex);
    layOutControls();
    connectControls();
    selectMatchingPreset();
    scaleFixedLayout();
}

QLineEdit* CPaperSizeDlg::addEdit(const QString& text)
{
    auto* edit = new QLineEdit(text, this);
    applyStyle(edit, StyleKind::Edit);
    return edit;
}

AweasomeComboBox* CPaperSizeDlg::addCombo(const QStringList& entries)
{
    auto* combo = new AweasomeComboBox(false, "CPaperSizeDlg", settings, this);
    combo->addItems(entries);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    return combo;
}

void CPaperSizeDlg::layOutControls()
{
    const VariantLook& look = kLooks[int(m_variant)];
    setUpWindow(translateText(look.title), look.window);

    QLabel* titleLabel = addLabel(translateText("Title"), {10, 20, 380, 20});
    titleEdit->setGeometry(10, 40, 380, 25);
    const bool titled = look.titleRowHeight > 0;
    titleLabel->setVisible(titled);
    titleEdit->setVisible(titled); // keeps its text, so that Ok takes the paper alone
    const int up = kTitleRowHeight - look.titleRowHeight;
    const int sizeTop = look.sizeTop - up;
    m_sizeLabel = addLabel(translateText(look.sizeCaption), {10, 70 - up, 380, 20});
    presetCombo->setGeometry(QRect(10, 90 - up, 250, 25));
    orientationCombo->setGeometry(QRect(265, 90 - up, 125, 25));
    widthEdit->setGeometry(10, sizeTop, 80, 25);
    m_timesLabel = addLabel(QStringLiteral("X"), {90, sizeTop + 5, 20, 20});
    m_timesLabel->setAlignment(Qt::AlignHCenter);
    heightEdit->setGeometry(110, sizeTop, 80, 25);
    unitsCombo->setGeometry(QRect(200, sizeTop, 120, 25));
    setTabOrder(titleEdit, presetCombo);
    setTabOrder(presetCombo, orientationCombo);

    const bool presets = hasPresets();
    presetCombo->setVisible(presets);
    orientationCombo->setVisible(presets);
    unitsCombo->setVisible(m_variant != Variant::Card);

    const QRect middle(width() / 2, height() - 30, 80, 20);
    addButton(translateText("Ok"), StyleKind::Button, middle.translated(-90, 0), &CPaperSizeDlg::OnOk)
        ->setProperty("theUpperCase", true);
    addButton(translateText("Cancel"), StyleKind::Button, middle.translated(10, 0), &CPaperSizeDlg::OnCancel)
        ->setProperty("theUpperCase", true);
}

void CPaperSizeDlg::connectControls()
{
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(unitsCombo, indexChanged, this, &CPaperSizeDlg::OnUnitsCombo);
    if (!hasPresets())
        return;
    connect(presetCombo, indexChanged, this, &CPaperSizeDlg::OnPSCombo);
    connect(orientationCombo, indexChanged, this, &CPaperSizeDlg::OnOrientationCombo);
    connect(widthEdit, &QLineEdit::editingFinished, this, &CPaperSizeDlg::OnTextChanged);
    connect(heightEdit, &QLineEdit::editingFinished, this, &CPaperSizeDlg::OnTextChanged);
}

QSizeF CPaperSizeDlg::enteredSize() const
{
    // Where a comma is the decimal mark, a typed "21,5" means what the shown "21.50" does.
    const auto number = [](const QLineEdit* edit) { return QString(edit->text()).replace(',', '.').toDouble(); };
    return {number(widthEdit), number(heightEdit)};
}

QSizeF CPaperSizeDlg::enteredInches() const
{
    return toInches(enteredSize(), unitsIndex);
}

void CPaperSizeDlg::showSize(const QSizeF& size)
{
    widthEdit->setText(QString::number(size.width(), 'f', 2));
    heightEdit->setText(QString::number(size.height(), 'f', 2));
}

void CPaperSizeDlg::showOrientationOf(const QSizeF& size)
{
    selectQuietly(orientationCombo, size.width() > size.height() ? Horizontal : Vertical);
}

void CPaperSizeDlg::setPageSize(const QSizeF& size)
{
    unitsCombo->setCurrentIndex(Inches);
    showSize(size / kUnitsPerInch);
    selectMatchingPreset();
}

QSizeF CPaperSizeDlg::pageSize() const
{
    return QSizeF(paperWidth, paperHeight) * kUnitsPerInch;
}

void CPaperSizeDlg::selectMatchingPreset()
{
    if (!hasPresets())
        return;
    const QSizeF inches = enteredInches();
    selectQuietly(presetCombo, presetOf(inches).value_or(presetOf(inches.transposed()).value_or(kCustom)));
    OnPSCombo();
    showOrientationOf(inches);
    OnOrientationCombo();
}

void CPaperSizeDlg::showPagesField()
{
    QStringList counts{translateText("All")};
    for (int count = 1; count <= kListedRepeatCounts; ++count)
        counts.append(QString::number(count));
    pagesCombo = addCombo(counts);
    pagesCombo->setEditable(true);
    pagesCombo->setCompleter(nullptr);
    pagesCombo->setGeometry(scaled(QRect(10, 90, 200, 25)));
    scaleStyleSheetFonts(pagesCombo, textScaleOf(this, settings));
    if (repeatCount > 0)
        pagesCombo->setEditText(QString::number(repeatCount));
    setTabOrder(titleEdit, pagesCombo);

    m_sizeLabel->setText(translateText("Pages"));
    for (QWidget* control : QWidgetList{widthEdit, m_timesLabel, heightEdit, unitsCombo})
        control->hide();
}

void CPaperSizeDlg::OnPSCombo()
{
    const sPaperPreset& preset = kPresets[qMax(kCustom, presetCombo->currentIndex())];
    if (preset.placeholder()) {
        selectQuietly(presetCombo, kCustom);
    } else {
        unitsCombo->setCurrentIndex(preset.unit);
        showSize(preset.size);
        showOrientationOf(preset.size);
    }
    for (QWidget* control : QWidgetList{widthEdit, heightEdit, unitsCombo})
        control->setEnabled(preset.placeholder());
}

void CPaperSizeDlg::OnOrientationCombo()
{
    const QSizeF size = enteredSize();
    if (orientationCombo->currentIndex() == Horizontal ? size.height() > size.width() : size.height() < size.width()) {
        const QString width = widthEdit->text();
        widthEdit->setText(heightEdit->text());
        heightEdit->setText(width);
    }
}

// Turning the numbers instead would move what the user has just typed into the other field.
void CPaperSizeDlg::OnTextChanged()
{
    showOrientationOf(enteredSize());
}

void CPaperSizeDlg::OnUnitsCombo()
{
    const QSizeF inches = enteredInches();
    unitsIndex = unitsCombo->currentIndex();
    showSize(unitsIndex == Millimetres ? inches * kMillimetresPerInch : inches);
}

void CPaperSizeDlg::blinkTitle()
{
    QApplication::beep();
    for (int step = 0; step < 2 * kBlinks; ++step) {
        if (step > 0)
            waitMs(kBlinkMs);
        replaceStyleRules(titleEdit, "blink", step % 2 ? "" : " QLineEdit { border: 1.5px solid red;}");
    }
    titleEdit->setFocus();
}

void CPaperSizeDlg::OnOk()
{
    if (titleEdit->text().isEmpty())
        return blinkTitle();

    paperWidth = qBound(kMinInches, enteredInches().width(), kMaxInches);
    paperHeight = qBound(kMinInches, enteredInches().height(), kMaxInches);
    if (pagesCombo)
        repeatCount = int(qBound<qint64>(0, pagesCombo->currentText().toLongLong(), kMaxRepeatCount));
    result = 0;
    closeWindow();
}
