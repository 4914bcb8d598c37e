#include "backup/RestoreManagerDlg.h"

#include "backup/Copies.h"
#include "backup/CopyList.h"
#include "dialogs/MessageBoxes.h"
#include "settings/Translation.h"

#include <QPainter>

namespace {

constexpr QSize kWindowSize(440, 440);
constexpr QRect kMessage(16, 8, 408, 34);
constexpr QRect kList(16, 44, 408, 326);
constexpr QRect kWarning(16, 376, 408, 24);
constexpr QRect kRestoreButton(110, 410, 100, 20);
constexpr QRect kCancelButton(230, 410, 100, 20);

} // namespace

CRestoreManagerDlg::Result CRestoreManagerDlg::execRestoreDialog(CAppSettings* settings, const QString& databasePath,
                                                                 const QString& message, QWidget* parent,
                                                                 const std::function<bool()>& mayReplace,
                                                                 const QString& warning)
{
    DialogWindow window(parent);
    const auto* panel = new CRestoreManagerDlg(settings, databasePath, message, mayReplace, warning, &window);
    window.exec();
    return panel->m_result;
}

CRestoreManagerDlg::CRestoreManagerDlg(CAppSettings* settings, const QString& databasePath, const QString& message,
                                       const std::function<bool()>& mayReplace, const QString& warning, QWidget* window)
    : DialogPanel(settings, window),
      m_databasePath(databasePath),
      m_message(message.isEmpty() ? translateText("Choose version to restore:") : message),
      m_warning(warning.isEmpty() ? translateText("Your current database will be overwritten!") : warning),
      m_mayReplace(mayReplace),
      m_versionList(new CopyList(settings, translateText("There is no earlier version of this database."), this))
{
    setUpWindow(translateText("Restore"), kWindowSize);
    m_versionList->setGeometry(kList);
    m_versionList->showCopies(findVersions(databasePath, settings));

    addButton(translateText("Restore"), StyleKind::OkButton, kRestoreButton, &CRestoreManagerDlg::OnRestore)
        ->setEnabled(m_versionList->count() > 0);
    addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelButton, [this] { closeWindow(); });
    scaleFixedLayout();
}

void CRestoreManagerDlg::OnRestore()
{
    // Another program may have opened the database while the list was shown.
    if (m_mayReplace && !m_mayReplace())
        return;
    ReplacedDatabase replaced;
    if (FileFailure failure;
        !restoreVersion(m_versionList->chosenPath(), m_databasePath, settings, &failure, &replaced)) {
        QString text = translateText("Can't restore the database!") + '\n' + restoreFailureText(failure);
        if (!replaced.backedUpTo.isEmpty())
            text += '\n' + replacedBackedUpText(replaced.backedUpTo);
        showInfoMessage(translateText("Error"), text, settings, window());
        return;
    }
    // A version older than the password, or than its removal, brings back the one it was saved with.
    showInfoMessage(translateText("Message"),
                    restoreFinishedText(RestoredCopy::Version, m_databasePath, replaced.backedUpTo, replaced.readable),
                    settings, window());
    m_result = Restored;
    closeWindow();
}

void CRestoreManagerDlg::paintCaptions(QPainter& painter)
{
    painter.drawText(kMessage, Qt::AlignVCenter | Qt::TextWordWrap, m_message);
    if (m_versionList->count() > 0)
        painter.drawText(kWarning, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(m_warning, Qt::ElideMiddle, kWarning.width()));
}
