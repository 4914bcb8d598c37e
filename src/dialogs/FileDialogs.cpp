#include "dialogs/FileDialogs.h"

#include "widgets/Styling.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>

namespace {

// For a folder that is not there yet, as that of the backups at first, Qt would show the working directory, and
// would join a path typed in full to the missing folder.
QString nearestExistingFolder(const QString& folder)
{
    QFileInfo info(QDir::cleanPath(folder));
    while (info.isAbsolute() && !info.isRoot() && !info.isDir())
        info.setFile(info.path());
    return info.filePath();
}

// Starts in `start` when it is a folder; otherwise in the nearest folder of it that exists, with the file name that it
// ends in chosen.
void startAt(QFileDialog& dialog, const QString& start)
{
    if (start.isEmpty())
        return;
    const QFileInfo info(QDir::cleanPath(start));
    if (info.isDir()) {
        dialog.setDirectory(info.filePath());
        return;
    }
    dialog.setDirectory(nearestExistingFolder(info.path()));
    dialog.selectFile(info.fileName());
}

void growColumns(QFileDialog& dialog)
{
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // The names take what the size, kind and date leave.
        QHeaderView* header = list->header();
        int others = 0;
        for (int column = 1; column < header->count(); ++column) {
            header->resizeSection(column,
                                  std::max(header->sectionSizeHint(column),
                                           static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column)));
            others += header->sectionSize(column);
        }
        if (header->count() > 1)
            header->resizeSection(0, std::max(header->sectionSizeHint(0), list->viewport()->width() - others));
    }
    auto* split = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    const auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
    if (split && places && split->count() == 2) {
        QList<int> widths = split->sizes();
        const int total = widths[0] + widths[1];
        const int named = places->sizeHintForColumn(0) + 2 * places->frameWidth();
        widths[0] = std::min(std::max(widths[0], named), total / 3);
        widths[1] = total - widths[0];
        split->setSizes(widths);
    }
}

// Qt's dialog takes no style sheet of ours, so it is given the text size of the window that asks by hand; its icons
// and check boxes follow from the scale it is given.
QStringList runOver(QFileDialog& dialog, const QWidget* owner)
{
    const double scale = owner ? textScaleOf(owner, nullptr) : 1.0;
    setOwnTextScale(&dialog, scale);
    dialog.setFont(scaledFont(QApplication::font(), scale));
    if (owner) // and its room with it, as far as the screen has it
        dialog.resize((dialog.sizeHint() * scale).boundedTo(roomOnScreen(owner)));
    // The columns of the file list and the places beside it keep their plain widths, which the grown text would cut.
    // They have them only once the window is shown.
    QTimer::singleShot(0, &dialog, [&dialog] { growColumns(dialog); });
    return runUnstyled(dialog, owner) ? dialog.selectedFiles() : QStringList();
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
    QFileDialog dialog(nullptr, title, {}, filter);
    startAt(dialog, start);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runOver(dialog, parent).value(0);
}

QStringList askOpenFileNames(QWidget* parent, const QString& title, const QString& start, const QString& filter)
{
    QFileDialog dialog(nullptr, title, {}, filter);
    startAt(dialog, start);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return runOver(dialog, parent);
}

QString askSaveFileName(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                        const QString& suffix)
{
    QFileDialog dialog(nullptr, title, {}, filter);
    startAt(dialog, start);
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
    QFileDialog dialog(nullptr, title, {}, filter);
    startAt(dialog, start);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runOver(dialog, parent).value(0);
}

QString askFolder(QWidget* parent, const QString& title, const QString& start)
{
    QFileDialog dialog(nullptr, title);
    startAt(dialog, nearestExistingFolder(start));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return runOver(dialog, parent).value(0);
}
