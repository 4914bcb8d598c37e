#pragma once

#include "database/DataFile.h"
#include "database/file/DBFileInfo.h"
#include "dialogs/DialogWindow.h"

class AweasomeComboBox;
class CopyList;
class QLineEdit;

// Lists the backups of a folder, and puts the chosen one back in the place of its database.
class CBackupManagerDlg : public DialogPanel
{
    Q_OBJECT

public:
    CBackupManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    // An empty path stands for the backup folder of the settings.
    void scanBackupFolder(const QString& path = {});

    // The open database's file was replaced: the caller must load it again before anything is saved.
    bool restored = false;
    // The database that a backup was restored to, the open one or another.
    QString restoredTo;
    // Asked before a backup replaces a database; it tells the user why when it refuses.
    CDataFile::RestoreCheck mayRestoreOver;

    AweasomeComboBox* const databaseCombo;
    CopyList* const backupList;

public slots:
    void OnRestore();
    void OnBrowse();

protected:
    void paintCaptions(QPainter& painter) override;

private:
    void fillDatabaseCombo();
    void showChosenDatabase();

    CDataFile* datafile;
    QLineEdit* m_folderEdit;
    QPushButton* m_restoreButton = nullptr;
    QList<sDBFileInfo> m_backups;
};

class CBackupManagerDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CBackupManagerDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CBackupManagerDlg(datafile, settings, this))
    {
    }

    CBackupManagerDlg* const mainWidget;
};
