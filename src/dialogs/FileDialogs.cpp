#include "dialogs/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QWindow>

namespace {

QStringList runOver(QFileDialog& dialog, const QWidget* owner)
{
    return runUnstyled(dialog, owner) ? dialog.selectedFiles() : QStringList();
}

// For a folder that is not there yet, as that of the backups at first, Qt would show the working directory.
QString nearestExistingFolder(const QString& folder)
{
    QFileInfo info(QDir::cleanPath(folder));
    while (info.isAbsolute() && !info.isRoot() && !info.isDir())
        info.setFile(info.path());
    return info.filePath();
}

} // namespace

bool runUnstyled(QDialog& dialog, const QWidget* owner)
{
    if (owner) {
        dialog.winId(); // creates the window handle
        dialog.windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    return dialog.exec() == QDialog::Accepted;
}

QString askOpenFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    QFileDialog dialog(nullptr, title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runOver(dialog, parent).value(0);
}

QStringList askOpenFileNames(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    QFileDialog dialog(nullptr, title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return runOver(dialog, parent);
}

QString askSaveFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                        const QString& suffix)
{
    QFileDialog dialog(nullptr, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        const QRegularExpressionMatch pattern = QRegularExpression(R"(\*\.(\w+))").match(chosen);
        dialog.setDefaultSuffix(pattern.hasMatch() ? pattern.captured(1) : suffix);
    });
    return runOver(dialog, parent).value(0);
}

QString askNewFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    QFileDialog dialog(nullptr, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runOver(dialog, parent).value(0);
}

QString askFolder(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(nullptr, title, nearestExistingFolder(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return runOver(dialog, parent).value(0);
}
