#pragma once

#include "dialogs/InfoDlg.h"

#include <QStringList>

#include <array>

#include <functional>

struct FileFailure;

// The modal message, question and input boxes. Each returns a CInfoDlg::ResultCode: Accepted (0) for the first button,
// Rejected (-1) for the second and, but for the yes/no question, for a closed window. Texts that come in as arguments
// are shown as they are, and what the user entered is written back on Accepted only.

int showInfoMessage(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent);
// Lays out that box, for a caller that runs it and may have to close it before the user does.
void prepareInfoMessage(CInfoDlgWin& window, const QString& title, const QString& text);

// Translated: which file could not be written, or read, and why, as far as that is known.
[[nodiscard]] QString fileFailureText(const FileFailure& failure);
// An error: the message, then the file and why it could not be written.
int showFileFailure(const QString& message, const FileFailure& failure, CAppSettings* settings, QWidget* parent);

// A heading over a list of any length, such as what an output left out, and a line below the list. What "Copy" copies.
struct ListMessage {
    QString heading;
    QStringList lines;
    QString footer; // may be empty

    [[nodiscard]] QString text() const;
};
// Files, by their paths as the system writes them.
[[nodiscard]] ListMessage fileList(const QString& heading, const QStringList& paths, const QString& footer = {});
// Pictures that an output left out, each with why.
[[nodiscard]] ListMessage picturesLeftOut(const QString& heading, const QList<FileFailure>& pictures);

// The heading, the whole list, scrolling in a frame of its own where it is longer than the box shows, and the footer
// always in view. "Copy" puts all of it on the clipboard and leaves the box open. Accepted for "Ok".
int showListMessage(const QString& title, const ListMessage& message, CAppSettings* settings, QWidget* parent);

// Accepted for "Yes", Rejected for "No" and Dismissed for a window closed without an answer, which is the user backing
// out: a command that would go on after "No" must not go on after Dismissed. With `dontAskAgain` the box has a "Do not
// ask me again" check box, whose state is written back whatever the answer.
[[nodiscard]] int askYesNoQuestion(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent,
                                   bool* dontAskAgain = nullptr, bool centreOnParent = false);

// Asks the translated `question` under "Warning" before unsaved work would be left behind. True when the work may be
// left: "Yes" and `save` worked, or "No". False when the save failed or the box was closed without an answer.
[[nodiscard]] bool offerToSaveFirst(const QString& question, const std::function<bool()>& save, CAppSettings* settings,
                                    QWidget* parent);

// Three buttons with these (untranslated) texts: Accepted for the first, Middle for the second, Rejected for the third
// or a closed window.
[[nodiscard]] int askThreeWays(const QString& title, const QString& text, const std::array<const char*, 3>& choices,
                               CAppSettings* settings, QWidget* parent);

// An empty second text stands for "Cancel".
[[nodiscard]] int askWithButtons(const QString& title, const QString& text, const QString& okText,
                                 CAppSettings* settings, QWidget* parent, const QString& cancelText = {});

// A picture of up to 380 x 102 above the text. An empty second text stands for "Ok".
int showPictureMessage(const QString& title, const QString& text, const QString& okText, CAppSettings* settings,
                       const QString& imagePath, QWidget* parent, const QString& secondText = {});

// Stores the folder in the settings without saving them.
int askBackupFolder(const QString& title, CAppSettings* settings, QWidget* parent);

// Accepted for "Selected", Rejected for "Visible", Dismissed for a closed window.
[[nodiscard]] int askPrintItemsScope(CAppSettings* settings, QWidget* parent);

// Accepted for "Shortcut" or Middle for "Copy", plus Remembered when the user does not want to be asked again.
[[nodiscard]] int askCopyOrShortcut(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent);

// Middle for "Update Now", Accepted for "Manual Download".
[[nodiscard]] int showUpdateAvailable(const QString& title, const QString& text, CAppSettings* settings,
                                      QWidget* parent);

// Enter in the edit confirms the box, as "Ok" does.
[[nodiscard]] int askPassword(CAppSettings* settings, QString& password, QWidget* parent);

// Enter in any of the three edits confirms the box, as "Ok" does. While the new password and its repetition differ,
// or `isOldPassword` refuses the old one, the box says so and stays open with all that was typed.
[[nodiscard]] int askChangePassword(CAppSettings* settings, QString& oldPassword, QString& newPassword,
                                    QString& repeatPassword, QWidget* parent,
                                    const std::function<bool(const QString& oldPassword)>& isOldPassword);

[[nodiscard]] int askFilterName(CAppSettings* settings, QString& name, QWidget* parent);

// EmptyName when an empty name was confirmed.
[[nodiscard]] int askNewName(CAppSettings* settings, QString& name, QWidget* parent);

[[nodiscard]] int askSearchText(CAppSettings* settings, QString& text, const QStringList& categories,
                                int* categoryIndex, QWidget* parent);

// Lets the user choose a folder, starting at the one in the edit, and puts it there with a final slash.
void browseForBackupFolder(QLineEdit* edit);
