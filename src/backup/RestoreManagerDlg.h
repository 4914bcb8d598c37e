#pragma once

#include "dialogs/DialogWindow.h"

class CopyList;

// Lists the earlier versions that saving keeps beside a database, and puts the chosen one in its place.
class CRestoreManagerDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { NotRestored = 0, Restored = 1 };

    // Runs the dialog modally. The message may be empty; the caller translates it.
    [[nodiscard]] static Result execRestoreDialog(CAppSettings* settings, const QString& databasePath,
                                                  const QString& message, QWidget* parent);

private:
    CRestoreManagerDlg(CAppSettings* settings, const QString& databasePath, const QString& message, QWidget* window);

    void OnRestore();
    void paintCaptions(QPainter& painter) override;

    const QString m_databasePath;
    const QString m_message;
    CopyList* const m_versionList;
    Result m_result = NotRestored;
};
