#pragma once

#include "dialogs/ProgressDialog.h"

#include <memory>

// The modal progress window of work on a list of files, open while the object lives. There is none without settings,
// or without files.
class FileProgress
{
public:
    FileProgress(const QString& label, int fileCount, const CAppSettings* settings, QWidget* parent);

    // Call before each file.
    void advance() { m_progress.report(m_done++); }

private:
    std::unique_ptr<CProgressDialog> m_dialog;
    ThrottledProgress m_progress{nullptr};
    int m_done = 0;
};
