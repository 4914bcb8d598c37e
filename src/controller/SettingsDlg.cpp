#include "controller/SettingsDlg.h"

#include "database/DataFile.h"
#include "dialogs/MessageBoxes.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QLineEdit>

#include <climits>

namespace {

constexpr QSize kWindowSize(333, 560);
constexpr int kLeft = 16;
constexpr int kRowWidth = 300;
constexpr int kCaptionHeight = 20;
constexpr int kControlHeight = 22;
constexpr int kFolderEditWidth = 250;
constexpr QRect kBrowseButton(276, 128, 40, 20);
constexpr QRect kOkButton(76, 530, 80, 20);
constexpr QRect kCancelButton(176, 530, 80, 20);

// A control's top edge, and the caption painted above it.
struct Row {
    const char* caption;
    int top;
};
constexpr Row kAutoSaveRow{"Auto Save Timeout", 36};
constexpr Row kBackupCountRow{"Backup's count", 82};
constexpr Row kBackupFolderRow{"Backup folder", 128};
constexpr Row kUpdateRow{"Check for Updates", 174};
constexpr Row kGeometryRow{"Save Window Geometry", 220};
constexpr Row kLanguageRow{"Language", 266};
constexpr Row kScaleRow{"Scale Text", 345};
constexpr Row kCopyFilesRow{"Copy files inside DB", 391};
constexpr int kHidePathTop = 297;
constexpr int kAskItemsTop = 424;
constexpr int kAskImageTop = 450;

// A number on offer, and the range of stored numbers that are shown as it. 0 switches the function off.
struct Step {
    int value;
    int from;
    int to;
};
constexpr Step kAutoSaveSteps[] = {{1, 1, 2},    {3, 3, 4},    {5, 5, 9},          {15, 10, 19},
                                   {30, 20, 44}, {60, 45, 89}, {120, 90, INT_MAX}, {0, INT_MIN, 0}};
constexpr Step kBackupSteps[] = {{10, 9, INT_MAX}, {7, 6, 8}, {5, 4, 5},      {3, 3, 3},
                                 {2, 2, 2},        {1, 1, 1}, {0, INT_MIN, 0}};

struct Choice {
    const char* text;
    double value;
};
constexpr Choice kUpdatePeriods[] = {{"Everyday", int(UpdateCheckPeriod::Daily)},
                                     {"Once a week", int(UpdateCheckPeriod::Weekly)},
                                     {"Once a month", int(UpdateCheckPeriod::Monthly)},
                                     {"Don't check", int(UpdateCheckPeriod::Never)}};
constexpr Choice kTextScales[] = {{"Normal", 1}, {"Large", 1.5}, {"Big", 2}};
constexpr Choice kCopyModes[] = {{"Ask customer", int(CopyFilesMode::Ask)},
                                 {"Copy", int(CopyFilesMode::Copy)},
                                 {"Shortcut", int(CopyFilesMode::Shortcut)}};

template <size_t Count>
void offerSteps(QComboBox* combo, const Step (&steps)[Count], int stored, const QString& unit, const char* offText)
{
    for (const Step& step : steps) {
        combo->addItem(step.value == 0 ? translateText(offText) : QString::number(step.value) + unit, step.value);
        if (stored >= step.from && stored <= step.to)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

template <size_t Count>
void offerChoices(QComboBox* combo, const Choice (&choices)[Count], double stored)
{
    for (const Choice& choice : choices)
        combo->addItem(translateText(choice.text), choice.value);
    combo->setCurrentIndex(std::max(0, combo->findData(stored)));
}

} // namespace

CSettingsDlg::CSettingsDlg(CAppSettings* settings, CDataFile* datafile, QWidget* window)
    : DialogPanel(settings, window), datafile(datafile)
{
    setUpWindow(translateText("Preferences"), kWindowSize);
    createControls();
    showSettings();
    scaleFixedLayout();
}

void CSettingsDlg::createControls()
{
    autoSaveCombo = addCombo(kAutoSaveRow.top);
    backupCountCombo = addCombo(kBackupCountRow.top);
    backupFolderEdit = new QLineEdit(this);
    backupFolderEdit->setGeometry(kLeft, kBackupFolderRow.top, kFolderEditWidth, kControlHeight);
    applyStyle(backupFolderEdit, StyleKind::Edit);
    browseButton = addButton("...", StyleKind::Button, kBrowseButton, &CSettingsDlg::OnBrowse);
    updateCheckCombo = addCombo(kUpdateRow.top);
    savePositionCheck = addCheckBox("Save Position", kGeometryRow.top);
    languageCombo = addCombo(kLanguageRow.top);
    hideDatabasePathCheck = addCheckBox("Hide database path", kHidePathTop);
    textScaleCombo = addCombo(kScaleRow.top);
    copyFilesCombo = addCombo(kCopyFilesRow.top);
    askDeleteItemsCheck = addCheckBox("Ask before deleting items", kAskItemsTop);
    askDeleteImageCheck = addCheckBox("Ask before deleting image", kAskImageTop);
    okButton = addButton(translateText("Ok"), StyleKind::OkButton, kOkButton, &CSettingsDlg::OnOk);
    cancelButton = addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelButton, &CSettingsDlg::OnCancel);
}

AweasomeComboBox* CSettingsDlg::addCombo(int top)
{
    auto* combo = new AweasomeComboBox(false, "CSettingsDlg", settings, this);
    combo->setGeometry(kLeft, top, kRowWidth, kControlHeight);
    applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();
    return combo;
}

AweasomeCheckBox* CSettingsDlg::addCheckBox(const char* text, int top)
{
    auto* box = new AweasomeCheckBox(translateText(text), this);
    box->setGeometry(kLeft, top, kRowWidth, kControlHeight);
    applyStyle(box, StyleKind::CheckBox);
    return box;
}

void CSettingsDlg::showSettings()
{
    offerSteps(autoSaveCombo, kAutoSaveSteps, settings->autoSaveMinutes, ' ' + translateText("min"), "AutoSave OFF");
    offerSteps(backupCountCombo, kBackupSteps, settings->backupCount, {}, "Backup OFF");
    offerChoices(updateCheckCombo, kUpdatePeriods, int(settings->updateCheckPeriod));
    offerChoices(textScaleCombo, kTextScales, settings->textScale);
    offerChoices(copyFilesCombo, kCopyModes, int(settings->copyFilesMode));
    languageCombo->addItems(settings->languageNames);
    languageCombo->setCurrentIndex(std::max(0, settings->languageNames.indexOf(settings->language)));

    backupFolderEdit->setText(settings->backupFolder);
    savePositionCheck->setChecked(settings->saveWindowGeometry);
    hideDatabasePathCheck->setChecked(settings->hideDatabasePath);

    // These two belong to the open database and travel with its file.
    const QMap<QString, QString>& options = datafile->doc.dbSettings;
    askDeleteItemsCheck->setChecked(options.value(DbSetting::kAskDeleteItem) != DbSetting::kSkipAsk);
    askDeleteImageCheck->setChecked(options.value(DbSetting::kAskDeleteImage) != DbSetting::kSkipAsk);
    for (AweasomeCheckBox* box : {askDeleteItemsCheck, askDeleteImageCheck})
        box->setEnabled(!datafile->isNoDocument());
}

void CSettingsDlg::OnOk()
{
    result = Confirmed;
    settings->autoSaveMinutes = autoSaveCombo->currentData().toInt();
    settings->backupCount = backupCountCombo->currentData().toInt();
    settings->setBackupFolder(backupFolderEdit->text());
    settings->updateCheckPeriod = UpdateCheckPeriod(updateCheckCombo->currentData().toInt());
    settings->saveWindowGeometry = savePositionCheck->isChecked();
    settings->hideDatabasePath = hideDatabasePathCheck->isChecked();
    storeLanguage();
    settings->textScale = textScaleCombo->currentData().toDouble();
    settings->copyFilesMode = CopyFilesMode(copyFilesCombo->currentData().toInt());
    if (FileFailure failure; !settings->saveSettings(&failure)) {
        showFileFailure(translateText("The preferences could not be saved. They hold until the program ends."), failure,
                        settings, this);
    }

    if (!datafile->isNoDocument()) {
        QMap<QString, QString>& options = datafile->doc.dbSettings;
        options[DbSetting::kAskDeleteItem] = askDeleteItemsCheck->isChecked() ? QString() : DbSetting::kSkipAsk;
        options[DbSetting::kAskDeleteImage] = askDeleteImageCheck->isChecked() ? QString() : DbSetting::kSkipAsk;
    }
    closeWindow();
}

void CSettingsDlg::storeLanguage()
{
    const QString inUse = settings->language.isEmpty() ? QStringLiteral("English") : settings->language;
    settings->language = languageCombo->currentText();
    if (settings->language != inUse) {
        showInfoMessage(translateText("Information"), translateText("Please RESTART to change Language"), settings,
                        this);
    }
}

void CSettingsDlg::OnCancel()
{
    result = Cancelled;
    closeWindow();
}

void CSettingsDlg::OnBrowse()
{
    browseForBackupFolder(backupFolderEdit);
}

void CSettingsDlg::paintCaptions(QPainter& painter)
{
    for (const Row& row : {kAutoSaveRow, kBackupCountRow, kBackupFolderRow, kUpdateRow, kGeometryRow, kLanguageRow,
                           kScaleRow, kCopyFilesRow})
        drawCaption(painter, {kLeft, row.top - kCaptionHeight, kRowWidth, kCaptionHeight}, row.caption);
}
