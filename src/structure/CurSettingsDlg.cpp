#include "structure/CurSettingsDlg.h"

#include "database/DataFile.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeComboBox.h"

namespace {

constexpr QSize kWindowSize(400, 190);
constexpr QRect kFirstLabel(25, 15, 105, 22);
constexpr QRect kFirstBox(130, 15, 250, 22);
constexpr int kRowStep = 30;
constexpr QRect kCancelButton(220, 160, 80, 20);
constexpr QRect kOkButton(310, 160, 80, 20);

constexpr int kMaxSymbolLength = 16;

const QStringList kSymbols{"$", "€", "£", "¥", "Fr", "USD", "EUR", "GBP", "CAD", "AUD", "JPY", "CHF"};
const QStringList kDatePatterns{"MM/dd/yyyy", "dd/MM/yyyy", "yyyy/MM/dd", "yyyy/dd/MM"};
const QStringList kDateNames{"MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD", "YYYY/DD/MM"};

// A list has no selection when the stored value is none of its entries.
int indexOrFirst(const QComboBox* box)
{
    return qMax(box->currentIndex(), 0);
}

} // namespace

CCurSettingsDlg::CCurSettingsDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window), datafile(datafile)
{
    positionBox = addRow(0, "Position", {translateText("Hidden"), translateText("Left"), translateText("Right")});
    formatBox = addRow(1, "Format", {translateText("Float") + " (12.3)", translateText("Fixed") + " (12.30)"});
    symbolBox = addRow(2, "Currency", kSymbols, true);
    dateBox = addRow(3, "Date Format", kDateNames);
    addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelButton, &CCurSettingsDlg::OnExit);
    addButton(translateText("Ok"), StyleKind::OkButton, kOkButton, &CCurSettingsDlg::OnOk);

    const sCurSettings& stored = datafile->doc.curSettings;
    positionBox->setCurrentIndex(stored.currencyPosition);
    formatBox->setCurrentIndex(stored.numberFormat);
    symbolBox->setCurrentIndex(kSymbols.indexOf(stored.currencySymbol));
    symbolBox->setEditText(stored.currencySymbol);
    dateBox->setCurrentIndex(kDatePatterns.indexOf(stored.dateFormat));

    setUpWindow(translateText("Currency, Date Settings"), kWindowSize);
    scaleFixedLayout();
}

AweasomeComboBox* CCurSettingsDlg::addRow(int row, const char* caption, const QStringList& entries, bool editable)
{
    addLabel(translateText(caption), kFirstLabel.translated(0, row * kRowStep));

    auto* box = new AweasomeComboBox(false, "CCurSettingsDlg", settings, this);
    box->setGeometry(kFirstBox.translated(0, row * kRowStep));
    box->setEditable(editable);
    box->addItems(entries);
    applyStyle(box, StyleKind::ComboBox);
    box->refreshStyle();
    return box;
}

void CCurSettingsDlg::OnExit()
{
    closeWindow();
}

void CCurSettingsDlg::OnOk()
{
    sCurSettings& stored = datafile->doc.curSettings;
    stored.currencySymbol = symbolBox->currentText().left(kMaxSymbolLength);
    stored.numberFormat = indexOrFirst(formatBox);
    stored.currencyPosition = indexOrFirst(positionBox);
    stored.dateFormat = kDatePatterns[indexOrFirst(dateBox)];
    resultFlag = 1;
    closeWindow();
}
