#pragma once

#include "dialogs/DialogWindow.h"

#include <functional>

class CopyList;

// Lists the earlier versions that saving keeps beside a database, and puts the chosen one in its place.
class CRestoreManagerDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { NotRestored = 0, Restored = 1 };

    // Runs the dialog modally. The message may be empty; the caller translates it. `mayReplace`, when given, is asked
    // right before the chosen version is written, and says why when it refuses. `warning` says what is replaced; empty,
    // it is the open database.
    [[nodiscard]] static Result execRestoreDialog(CAppSettings* settings, const QString& databasePath,
                                                  const QString& message, QWidget* parent,
                                                  const std::function<bool()>& mayReplace = {},
                                                  const QString& warning = {});

private:
    CRestoreManagerDlg(CAppSettings* settings, const QString& databasePath, const QString& message,
                       const std::function<bool()>& mayReplace, const QString& warning, QWidget* window);

    void OnRestore();
    void paintCaptions(QPainter& painter) override;

    const QString m_databasePath;
    const QString m_message;
    const QString m_warning;
    const std::function<bool()> m_mayReplace;
    CopyList* const m_versionList;
    Result m_result = NotRestored;
};
