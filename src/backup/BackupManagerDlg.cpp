#include "backup/BackupManagerDlg.h"

#include "backup/Copies.h"
#include "backup/CopyList.h"
#include "database/DataFile.h"
#include "database/backups/BackupCopy.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Files.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QDir>
#include <QLineEdit>

namespace {

constexpr QSize kWindowSize(440, 500);
constexpr QRect kFolderCaption(16, 12, 408, 20);
constexpr QRect kFolderEdit(16, 32, 358, 22);
constexpr QRect kBrowseButton(384, 33, 40, 20);
constexpr QRect kDatabaseCaption(16, 58, 408, 20);
constexpr QRect kDatabaseCombo(16, 78, 408, 22);
constexpr QRect kList(16, 112, 408, 346);
constexpr QRect kRestoreButton(110, 470, 100, 20);
constexpr QRect kCancelButton(230, 470, 100, 20);

} // namespace

CBackupManagerDlg::CBackupManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      databaseCombo(new AweasomeComboBox(false, "CBackupManagerDlg", settings, this)),
      backupList(new CopyList(settings, translateText("No backups were found in this folder."), this)),
      datafile(datafile),
      m_folderEdit(new QLineEdit(this))
{
    setUpWindow(translateText("Backup") + ' ' + translateText("Manager"), kWindowSize);

    m_folderEdit->setGeometry(kFolderEdit);
    m_folderEdit->setReadOnly(true);
    applyStyle(m_folderEdit, StyleKind::Edit);
    addButton("...", StyleKind::Button, kBrowseButton, &CBackupManagerDlg::OnBrowse);

    databaseCombo->setGeometry(kDatabaseCombo);
    applyStyle(databaseCombo, StyleKind::ComboBox);
    databaseCombo->refreshStyle();
    connect(databaseCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CBackupManagerDlg::showChosenDatabase);

    backupList->setGeometry(kList);
    m_restoreButton =
        addButton(translateText("Restore"), StyleKind::OkButton, kRestoreButton, &CBackupManagerDlg::OnRestore);
    addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelButton, [this] { closeWindow(); });
    scaleFixedLayout();
}

void CBackupManagerDlg::scanBackupFolder(const QString& path)
{
    m_folderEdit->setText(path.isEmpty() ? settings->backupFolder : path);
    m_backups = findBackups(m_folderEdit->text(), settings);
    if (databaseCombo->count() == 0)
        fillDatabaseCombo();
    showChosenDatabase();
}

// An entry's data is the identifier that the database shares with its backups.
void CBackupManagerDlg::fillDatabaseCombo()
{
    const QSignalBlocker blocker(databaseCombo);
    databaseCombo->addItem(translateText("All"));
    for (const QString& path : qAsConst(settings->knownDatabases)) {
        if (sDBFileInfo head; CDataFile::readFileHeader(path, &head))
            databaseCombo->addItem(head.docName, head.cfuid);
    }
}

void CBackupManagerDlg::showChosenDatabase()
{
    const QVariant identifier = databaseCombo->currentData();
    QList<sDBFileInfo> shown;
    std::copy_if(m_backups.cbegin(), m_backups.cend(), std::back_inserter(shown), [&](const sDBFileInfo& backup) {
        return !identifier.isValid() || backup.cfuid == identifier.toString();
    });
    backupList->showCopies(shown);
    m_restoreButton->setEnabled(!shown.isEmpty());
}

void CBackupManagerDlg::OnBrowse()
{
    const QString before = m_folderEdit->text();
    browseForBackupFolder(m_folderEdit);
    if (m_folderEdit->text() != before)
        scanBackupFolder(m_folderEdit->text());
}

void CBackupManagerDlg::OnRestore()
{
    const QString backup = backupList->chosenPath();
    if (backup.isEmpty())
        return;
    // Asked once the database that the backup is for is known, since it may not be the open one.
    const auto mayReplace = [this, &backup](const QString& target, std::unique_ptr<CollectionLock>& held) {
        QString question = restoreWarning(target, datafile) + "\r\n" + QDir::toNativeSeparators(target) + "\r\n" +
                           translateText("Would you like to proceed with previous DB restoration?");
        if (const QString before = beforeRestoreText(backup); !before.isEmpty())
            question.prepend(
                translateText("This backup of %1 was made before a restore.").arg(collectionNameOf(backup)) + ' ' +
                before + ".\r\n");
        return askYesNoQuestion(translateText("Warning"), question, settings, window()) == CInfoDlg::Accepted &&
               (!mayRestoreOver || mayRestoreOver(target, held));
    };

    const auto showError = [this](const char* text) {
        showInfoMessage(translateText("Error"), translateText(text), settings, window());
    };
    QString target;
    QString replacedKeptIn;
    FileFailure failure;
    switch (datafile->restoreBackupTo(backup, &target, mayReplace, &failure, &replacedKeptIn)) {
    case CDataFile::RESTORE_OK:
        restoredTo = target;
        restored = !datafile->isNoDocument() && isSameFile(target, datafile->databasePath());
        std::ignore = settings->saveSettings(); // the database may be new to the list; a failure is logged
        // A backup older than the password, or than its removal, brings back the one it was made with.
        showInfoMessage(translateText("Message"), restoreFinishedText(RestoredCopy::Backup, target, replacedKeptIn),
                        settings, window());
        return closeWindow();
    case CDataFile::RESTORE_AMBIGUOUS:
        return showError("Several copies of this database were found. Open the one to restore first.");
    case CDataFile::RESTORE_FAILED:
        // Stopped midway, it keeps the copy of the collection made first.
        showInfoMessage(translateText("Error"),
                        translateText("The backup was not restored.") + '\n' + restoreFailureText(failure) +
                            (replacedKeptIn.isEmpty() ? QString() : '\n' + replacedBackedUpText(replacedKeptIn)),
                        settings, window());
        return;
    case CDataFile::RESTORE_CANCELLED:
        return;
    }
}

void CBackupManagerDlg::paintCaptions(QPainter& painter)
{
    drawCaption(painter, kFolderCaption, "Backup folder");
    drawCaption(painter, kDatabaseCaption, "Database");
}
