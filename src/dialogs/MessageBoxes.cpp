#include "dialogs/MessageBoxes.h"

#include "dialogs/FileDialogs.h"
#include "platform/AtomicFile.h"
#include "platform/WriteFailure.h"
#include "settings/AppSettings.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"
#include "widgets/PasswordLineEdit.h"
#include "widgets/aweasome/AweasomeCheckBox.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>

#include <algorithm>

// Geometry in this file is unscaled wherever it passes through CInfoDlg.

namespace {

constexpr int kWideBox = 500;
constexpr int kChoiceWidth = 115;
constexpr int kRowWidth = 380;
constexpr int kIndicatorSide = 14; // the style's own at the normal text scale
constexpr QRect kInputEdit(10, 70, kRowWidth, 22);
// Of a list that a box shows before it scrolls. Twelve rows at Big leave the box within a screen 768 pixels high.
constexpr int kFewestListRows = 3;
constexpr int kMostListRows = 12;

void setTexts(CInfoDlgWin& window, const QString& title, const QString& text)
{
    window.setWindowTitle(title);
    window.mainWidget->textLabel->setText(text);
}

void setButtonTexts(CInfoDlg* box, const QString& first, const QString& second)
{
    box->okButton->setText(first);
    box->cancelButton->setText(second);
}

// Makes room for longer texts than "Ok".
void widenButtons(CInfoDlg* box)
{
    box->okButton->setGeometry(box->okButton->geometry().adjusted(-40, 0, -10, 0));
    box->cancelButton->setGeometry(box->cancelButton->geometry().adjusted(0, 0, 30, 0));
}

void placeText(CInfoDlg* box, int y, int height)
{
    box->textLabel->setGeometry(box->textLabel->x(), box->scaled(y), box->scaled(kRowWidth), box->scaled(height));
}

// Where a row of three choices begins.
int leftOfThreeChoices(const CInfoDlg* box)
{
    return (box->width() - 3 * box->scaled(kChoiceWidth) - 30) / 2;
}

QCheckBox* addDontAskAgain(CInfoDlg* box)
{
    auto* check = new AweasomeCheckBox(translateText("Do not ask me again"), box);
    const int side = box->scaled(kIndicatorSide);
    check->setStyleSheet(QString("AweasomeCheckBox { %1 } AweasomeCheckBox::indicator { width: %2px; height: %2px; }")
                             .arg(box->fontSizeStyle())
                             .arg(side));
    check->move(leftOfThreeChoices(box), box->okButton->y() - box->scaled(30));
    return check;
}

struct Choice {
    const char* text;
    StyleKind kind;
    void (CInfoDlg::*slot)();
};

void replaceButtons(CInfoDlg* box, int left, int gap, std::initializer_list<Choice> choices)
{
    box->okButton->hide();
    box->cancelButton->hide();
    QRect place(left, box->okButton->y(), box->scaled(kChoiceWidth), box->okButton->height());
    for (const Choice& choice : choices) {
        box->addButton(translateText(choice.text), choice.kind, place, choice.slot);
        place.translate(place.width() + gap, 0);
    }
}

QLineEdit* addInput(CInfoDlg* box, const QString& text, const QRect& geometry = kInputEdit)
{
    placeText(box, 30, 40);
    return box->addLineEdit(geometry, text);
}

// For the boxes in which a password is typed and sent off at once.
void confirmOnEnter(CInfoDlg* box, const QLineEdit* edit)
{
    QObject::connect(edit, &QLineEdit::returnPressed, box, &CInfoDlg::OnOk);
}

QLineEdit* addPasswordEdit(CInfoDlg* box, int y, const QString& text)
{
    auto* edit = new CPasswordLineEdit(box->settings, box);
    edit->setEchoMode(QLineEdit::Password);
    box->adoptLineEdit(edit, {10, y, kRowWidth, 22}, text);
    confirmOnEnter(box, edit);
    return edit;
}

void addCaption(CInfoDlg* box, int y, const QString& text)
{
    auto* label = new QLabel(text, box);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(box->fontSizeStyle());
    label->setGeometry(box->scaled(10, y, kRowWidth, 25));
}

int runForText(CInfoDlgWin& window, const QLineEdit* edit, QString& text)
{
    const int result = window.run();
    if (result == CInfoDlg::Accepted)
        text = edit->text();
    return result;
}

int askName(const QString& title, const QString& prompt, CAppSettings* settings, QString& name, QWidget* parent)
{
    CInfoDlgWin window(settings, parent);
    setTexts(window, title, prompt);
    return runForText(window, addInput(window.mainWidget, name), name);
}

} // namespace

int showInfoMessage(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent);
    prepareInfoMessage(window, title, text);
    return window.run();
}

void prepareInfoMessage(CInfoDlgWin& window, const QString& title, const QString& text)
{
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, text);
    box->okButton->move(box->okButton->pos() + QPoint(box->scaled(50), 0));
    box->cancelButton->hide();
}

QString fileFailureText(const FileFailure& failure)
{
    const QString shown = QDir::toNativeSeparators(failure.path);
    if (failure.reading) {
        const QString text = translateText("%1 could not be read.").arg(shown);
        return failure.cause.isEmpty() ? text : text + '\n' + failure.cause;
    }
    const WriteFailure cause = failure.error != 0 ? causeOfError(failure.error) : causeOfWriteFailure(failure.path, 1);
    switch (cause) {
    case WriteFailure::NoSpace:
        return translateText("There is not enough free space on the disk for %1.").arg(shown);
    case WriteFailure::ReadOnlyDisk:
        return translateText("%1 lies on a read-only file system, where nothing can be written.").arg(shown);
    case WriteFailure::NoPermission:
        return translateText("There is no permission to write %1.").arg(shown);
    case WriteFailure::Other:
        break;
    }
    const QString text = translateText("%1 could not be written.").arg(shown);
    return failure.cause.isEmpty() ? text : text + '\n' + failure.cause;
}

int showFileFailure(const QString& message, const FileFailure& failure, CAppSettings* settings, QWidget* parent)
{
    const QString text = failure.path.isEmpty() ? message : message + '\n' + fileFailureText(failure);
    return showInfoMessage(translateText("Error"), text, settings, parent);
}

QString ListMessage::text() const
{
    QStringList all = QStringList{heading} + lines;
    if (!footer.isEmpty())
        all.append(footer);
    return all.join('\n');
}

ListMessage fileList(const QString& heading, const QStringList& paths, const QString& footer)
{
    ListMessage message{heading, {}, footer};
    for (const QString& path : paths)
        message.lines.append(QDir::toNativeSeparators(path));
    return message;
}

ListMessage picturesLeftOut(const QString& heading, const QList<FileFailure>& pictures)
{
    ListMessage message{heading, {}, {}};
    for (const FileFailure& picture : pictures)
        message.lines.append(QDir::toNativeSeparators(picture.path) + ": " + picture.cause);
    return message;
}

int showListMessage(const QString& title, const ListMessage& message, CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent, 0, kWideBox);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, message.heading);
    // The heading above, as the text of any box; the list and the footer below it, the buttons under them.
    const int width = box->width() - 32;
    placeText(box, 12, 36);
    box->textLabel->setGeometry(16, box->textLabel->y(), width, box->textLabel->height());

    auto* list = new QPlainTextEdit(box);
    list->setObjectName(QStringLiteral("list"));
    list->setReadOnly(true);
    list->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    list->setStyleSheet("QPlainTextEdit { " + box->fontSizeStyle() + " color: black; background: white; }");
    list->setPlainText(message.lines.join('\n'));
    list->ensurePolished(); // for the font of the style sheet
    const QFontMetrics metrics(list->font());
    const int rows = std::clamp(int(message.lines.size()), kFewestListRows, kMostListRows);
    const int listHeight =
        rows * metrics.lineSpacing() + 2 * list->frameWidth() + int(list->document()->documentMargin() * 2);
    const int top = box->textLabel->geometry().bottom() + box->scaled(6);
    list->setGeometry(16, top, width, listHeight);

    int bottom = list->geometry().bottom();
    if (!message.footer.isEmpty()) {
        auto* footer = new QLabel(message.footer, box);
        footer->setObjectName(QStringLiteral("footer"));
        footer->setWordWrap(true);
        footer->setAlignment(Qt::AlignCenter);
        footer->setStyleSheet(box->fontSizeStyle());
        footer->ensurePolished();
        footer->setGeometry(16, bottom + box->scaled(6), width, footer->heightForWidth(width));
        bottom = footer->geometry().bottom();
    }

    // The buttons stand below it all, and the box grows to hold them.
    const int buttonsTop = bottom + box->scaled(12);
    const int grown = buttonsTop - box->okButton->y();
    box->okButton->move(box->okButton->x(), buttonsTop);
    box->cancelButton->hide();
    box->addButton(translateText("Copy"), StyleKind::OkButton, box->cancelButton->geometry().translated(0, grown),
                   [text = message.text()] { QGuiApplication::clipboard()->setText(text); })
        ->setProperty("theUpperCase2", true);
    const QSize size(box->width(), box->height() + grown);
    window.setFixedSize(size);
    box->resize(size);
    window.move(window.x(), window.y() - grown / 2);
    keepWidgetOnScreen(&window);
    list->setFocus(); // so that the keys scroll it
    return window.run();
}

int askYesNoQuestion(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent,
                     bool* dontAskAgain, bool centreOnParent)
{
    CInfoDlgWin window(settings, parent);
    setTexts(window, title, text);
    setButtonTexts(window.mainWidget, translateText("Yes"), translateText("No"));
    const QCheckBox* check = dontAskAgain ? addDontAskAgain(window.mainWidget) : nullptr;
    window.mainWidget->result = CInfoDlg::Dismissed;
    if (centreOnParent && parent) {
        window.move(
            parent->mapToGlobal({parent->width() / 2 - window.width() / 2, parent->height() / 2 - window.height()}));
        keepWidgetOnScreen(&window);
    }

    const int result = window.run();
    if (check)
        *dontAskAgain = check->isChecked();
    if (parent)
        parent->show();
    return result;
}

bool offerToSaveFirst(const QString& question, const std::function<bool()>& save, CAppSettings* settings,
                      QWidget* parent)
{
    switch (askYesNoQuestion(translateText("Warning"), translateText(question), settings, parent)) {
    case CInfoDlg::Accepted:
        return save();
    case CInfoDlg::Rejected:
        return true;
    default: // closed unanswered: the user backs out
        return false;
    }
}

int askWithButtons(const QString& title, const QString& text, const QString& okText, CAppSettings* settings,
                   QWidget* parent, const QString& cancelText)
{
    return showPictureMessage(title, text, okText, settings, {}, parent,
                              cancelText.isEmpty() ? translateText("Cancel") : cancelText);
}

int showPictureMessage(const QString& title, const QString& text, const QString& okText, CAppSettings* settings,
                       const QString& imagePath, QWidget* parent, const QString& secondText)
{
    CInfoDlgWin window(settings, parent);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, text);
    setButtonTexts(box, okText, secondText.isEmpty() ? translateText("Ok") : secondText);
    widenButtons(box);
    if (!imagePath.isEmpty()) {
        auto* picture = new QLabel(box);
        picture->setPixmap(QPixmap(imagePath));
        picture->setAlignment(Qt::AlignCenter);
        picture->setStyleSheet("QWidget, QLabel { background:transparent; border: none; }");
        picture->setGeometry(box->scaled(10, 25, kRowWidth, 102));
        placeText(box, 125, 60);
    }
    return window.run();
}

int askBackupFolder(const QString& title, CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, translateText("Backup folder"));
    setButtonTexts(box, translateText("Yes"), translateText("No"));
    box->pathEdit = addInput(box, settings->backupFolder, {10, 70, 290, 22});
    box->addButton("...", StyleKind::Button, box->scaled(310, 70, 80, 20), &CInfoDlg::OnBrowseBackUp);
    QString folder = settings->backupFolder;
    const int result = runForText(window, box->pathEdit, folder);
    if (result == CInfoDlg::Accepted)
        settings->setBackupFolder(folder);
    return result;
}

int askPrintItemsScope(CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent);
    setTexts(window, translateText("Question"), translateText("Print Items:"));
    setButtonTexts(window.mainWidget, translateText("Selected"), translateText("Visible"));
    window.mainWidget->result = CInfoDlg::Dismissed;
    return window.run();
}

int askCopyOrShortcut(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent, 0, kWideBox);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, text);
    const QCheckBox* check = addDontAskAgain(box);
    replaceButtons(box, leftOfThreeChoices(box), 10,
                   {{"Shortcut", StyleKind::OkButton, &CInfoDlg::OnOk},
                    {"Copy", StyleKind::OkButton, &CInfoDlg::OnMidle},
                    {"Close", StyleKind::CancelButton, &CInfoDlg::OnCancel}});

    const int result = window.run();
    return result != CInfoDlg::Rejected && check->isChecked() ? result + CInfoDlg::Remembered : result;
}

int askThreeWays(const QString& title, const QString& text, const std::array<const char*, 3>& choices,
                 CAppSettings* settings, QWidget* parent)
{
    CInfoDlgWin window(settings, parent, 0, kWideBox);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, text);
    replaceButtons(box, leftOfThreeChoices(box), 10,
                   {{choices[0], StyleKind::OkButton, &CInfoDlg::OnOk},
                    {choices[1], StyleKind::OkButton, &CInfoDlg::OnMidle},
                    {choices[2], StyleKind::CancelButton, &CInfoDlg::OnCancel}});
    return window.run();
}

int showUpdateAvailable(const QString& title, const QString& text, CAppSettings* settings, QWidget* parent)
{
    constexpr int kGap = 5;
    CInfoDlgWin window(settings, parent, 0, kWideBox);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, title, text);
    replaceButtons(box, (box->width() - 4 * box->scaled(kChoiceWidth) - 3 * kGap) / 2, kGap,
                   {{"Update Now", StyleKind::OkButton, &CInfoDlg::OnDownload},
                    {"Manual Download", StyleKind::OkButton, &CInfoDlg::OnOk},
                    {"What's New?", StyleKind::OkButton, &CInfoDlg::OnWhatNes},
                    {"Close", StyleKind::CancelButton, &CInfoDlg::OnCancel}});
    return window.run();
}

int askPassword(CAppSettings* settings, QString& password, QWidget* parent)
{
    CInfoDlgWin window(settings, parent);
    setTexts(window, translateText("Password request"),
             translateText("File is password protected") + "\r\n" + translateText("Please enter your password:"));
    QLineEdit* edit = addInput(window.mainWidget, {});
    edit->setEchoMode(QLineEdit::Password);
    confirmOnEnter(window.mainWidget, edit);
    return runForText(window, edit, password);
}

int askChangePassword(CAppSettings* settings, QString& oldPassword, QString& newPassword, QString& repeatPassword,
                      QWidget* parent, const std::function<bool(const QString& oldPassword)>& isOldPassword)
{
    CInfoDlgWin window(settings, parent);
    CInfoDlg* box = window.mainWidget;
    window.clearUpperCaseButtons();
    setTexts(window, translateText("Change Password"), translateText("Your old password:"));
    placeText(box, 30, 25);
    QLineEdit* oldEdit = addPasswordEdit(box, 55, oldPassword);
    addCaption(box, 90, translateText("New password:"));
    const QLineEdit* newEdit = addPasswordEdit(box, 115, newPassword);
    addCaption(box, 140, translateText("Repeat password:"));
    QLineEdit* repeatEdit = addPasswordEdit(box, 165, repeatPassword);

    // The faulty edit is selected, so that typing replaces what it holds.
    const auto refuse = [&](QLineEdit* edit, const char* reason) {
        showInfoMessage(translateText("Error"), translateText(reason), settings, &window);
        edit->setFocus();
        edit->selectAll();
        return false;
    };
    box->acceptsInput = [&] {
        if (newEdit->text() != repeatEdit->text())
            return refuse(repeatEdit, "Your new password didn't match confirmation!");
        if (!isOldPassword(oldEdit->text()))
            return refuse(oldEdit, "Wrong old password!");
        return true;
    };

    const int result = window.run();
    if (result == CInfoDlg::Accepted) {
        oldPassword = oldEdit->text();
        newPassword = newEdit->text();
        repeatPassword = repeatEdit->text();
    }
    return result;
}

int askFilterName(CAppSettings* settings, QString& name, QWidget* parent)
{
    return askName(translateText("New Filter"), translateText("Enter new filter name"), settings, name, parent);
}

int askNewName(CAppSettings* settings, QString& name, QWidget* parent)
{
    const int result = askName(translateText("Edit name"), translateText("Enter new name"), settings, name, parent);
    return result != CInfoDlg::Rejected && name.isEmpty() ? CInfoDlg::EmptyName : result;
}

int askSearchText(CAppSettings* settings, QString& text, const QStringList& categories, int* categoryIndex,
                  QWidget* parent)
{
    CInfoDlgWin window(settings, parent, 1.0);
    CInfoDlg* box = window.mainWidget;
    setTexts(window, translateText("Search"), translateText("Enter search text and category"));
    const QLineEdit* edit = addInput(box, {});

    auto* combo = new AweasomeComboBox(false, "CInfoDlgWin", settings, box);
    combo->setGeometry(125, 102, 150, 22);
    combo->addItems(categories);
    combo->setCurrentIndex(categoryIndex ? *categoryIndex : 0);
    box->applyStyle(combo, StyleKind::ComboBox);
    combo->refreshStyle();

    const int result = runForText(window, edit, text);
    if (result == CInfoDlg::Accepted && categoryIndex)
        *categoryIndex = combo->currentIndex();
    return result;
}

void browseForBackupFolder(QLineEdit* edit)
{
    QString folder = askFolder(edit, translateText("Backup folder"), edit->text());
    if (folder.isEmpty())
        return;
    folder.replace('\\', '/');
    edit->setText(folder.endsWith('/') ? folder : folder + '/');
}
