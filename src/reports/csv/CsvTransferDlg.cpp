#include "reports/csv/CsvTransferDlg.h"

#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeComboBox.h"

namespace {

constexpr QSize kWindowSize(400, 120);
constexpr int kFirstCodePage = 1251;
constexpr int kLastCodePage = 1258;

} // namespace

CCSVTransferDlg::CCSVTransferDlg(CAppSettings* settings, QWidget* window, Mode mode)
    : DialogPanel(settings, window), delimiterBox(addChoice("Delimiter", 15)), encodingBox(addChoice("Encoding", 45))
{
    setUpWindow(mode == Mode::Import ? translateText("Import") : translateText("Export"), kWindowSize);

    if (mode == Mode::Import)
        delimiterBox->addItem(translateText("Auto"), QChar());
    delimiterBox->addItem(",", QChar(','));
    delimiterBox->addItem(";", QChar(';'));
    delimiterBox->addItem("Tab", QChar('\t'));

    for (const char* codec : {"UTF-8", "UTF-16", "UTF-16BE", "UTF-16LE"})
        encodingBox->addItem(codec, codec);
    for (int page = kFirstCodePage; page <= kLastCodePage; ++page) {
        const QString codec = "Windows-" + QString::number(page);
        encodingBox->addItem("ANSI(" + codec + ')', codec);
    }

    addButton(translateText("Cancel"), StyleKind::CancelButton, {220, 90, 80, 20}, &CCSVTransferDlg::OnExit);
    addButton(translateText("Ok"), StyleKind::OkButton, {310, 90, 80, 20}, &CCSVTransferDlg::OnOk);
    scaleFixedLayout();
}

CsvFormat CCSVTransferDlg::format() const
{
    return {encodingBox->currentData().toByteArray(), delimiterBox->currentData().toChar()};
}

AweasomeComboBox* CCSVTransferDlg::addChoice(const char* label, int top)
{
    addLabel(translateText(label), {25, top, 150, 22});
    auto* box = new AweasomeComboBox(false, "CCSVTransferDlg", settings, this);
    box->setGeometry(130, top, 250, 22);
    applyStyle(box, StyleKind::ComboBox);
    box->refreshStyle();
    return box;
}

void CCSVTransferDlg::OnOk()
{
    result = Accepted;
    closeWindow();
}

void CCSVTransferDlg::OnExit()
{
    closeWindow();
}

std::optional<CsvFormat> askCsvFormat(CCSVTransferDlg::Mode mode, CAppSettings* settings, QWidget* parent)
{
    CCSVTransferDlgWin window(settings, parent, mode);
    window.exec();
    if (window.mainWidget->result != CCSVTransferDlg::Accepted)
        return std::nullopt;
    return window.mainWidget->format();
}
