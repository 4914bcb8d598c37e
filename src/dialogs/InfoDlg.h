#pragma once

#include "dialogs/DialogWindow.h"

#include <functional>

class QLabel;
class QLineEdit;

// The content of every message, question and input box: a text over two buttons. Callers may add controls of their own.
class CInfoDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum ResultCode : int {
        Dismissed = -2,   // askYesNoQuestion and askPrintItemsScope: the window was closed without an answer
        Rejected = -1,    // the second button, or elsewhere the window was closed
        Accepted = 0,     // the first button
        Middle = 1,       // "Copy", "Update Now"
        Remembered = 100, // askCopyOrShortcut adds it for "Do not ask me again"
        EmptyName = 101,  // askNewName only
    };

    static constexpr int kDefaultWidth = 400;

    // A scale of 0 stands for the text scale of the settings. The width is the unscaled one.
    CInfoDlg(CAppSettings* settings, QWidget* window, double scale, int width);

    int scaled(int length) const { return static_cast<int>(length * scale); }
    QRect scaled(int x, int y, int width, int height) const;
    // The declaration of the box's font size, for a style sheet.
    QString fontSizeStyle() const;

    // A line edit in the box's style that has the focus when the box opens. The geometry is unscaled.
    QLineEdit* addLineEdit(const QRect& geometry, const QString& text = {});
    // The same for an edit of another class. The first one added has the focus.
    void adoptLineEdit(QLineEdit* edit, const QRect& geometry, const QString& text);

    const double scale;
    const int dialogWidth;
    int result = Rejected;

    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QLabel* textLabel = nullptr;
    QLineEdit* pathEdit = nullptr; // what OnBrowseBackUp fills
    // Asked by OnOk. While it refuses what was entered, the box stays open with all of it, to be corrected.
    std::function<bool()> acceptsInput;

public slots:
    void OnOk();
    void OnCancel();
    void OnMidle();
    void OnDownload();
    void OnWhatNes();
    void OnBrowseBackUp();

protected:
    // Gives every button, including those that a builder added, the box's font size, and lets long words wrap.
    void showEvent(QShowEvent* event) override;

private:
    void layoutDialog();
    // A text taller than its place makes the box taller, with what stands below it, as far as the screen has room;
    // beyond that it scrolls. So nothing of it is cut off.
    void fitText();
    void finish(ResultCode code);
};

class CInfoDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CInfoDlgWin(CAppSettings* settings, QWidget* parent, double scale = 0, int width = CInfoDlg::kDefaultWidth);

    // Shows the two buttons' texts as they are written, not in capitals.
    void clearUpperCaseButtons();
    // Runs the box modally and returns its result code.
    int run();

    CInfoDlg* const mainWidget;
};
