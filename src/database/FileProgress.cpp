#include "database/FileProgress.h"

FileProgress::FileProgress(const QString& label, int fileCount, const CAppSettings* settings, QWidget* parent)
{
    if (!settings || fileCount == 0)
        return;
    m_dialog = std::make_unique<CProgressDialog>(label + "...", QString(), 0, fileCount, parent);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->applyStandardLook(settings, CProgressDialog::Cancel::Hidden);
    m_dialog->showAndPaint();
    m_progress = ThrottledProgress(m_dialog.get());
}
