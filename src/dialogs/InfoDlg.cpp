#include "dialogs/InfoDlg.h"

#include "dialogs/MessageBoxes.h"
#include "dialogs/NotAvailable.h"
#include "settings/AppSettings.h"
#include "settings/Geometry.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int kBoxHeight = 230;
constexpr int kFrameRoom = 48; // left on the screen for the title bar and frame of a box that grows with its text
constexpr int kFontSize = 12;
constexpr char kUpperCaseProperty[] = "theUpperCase2";

void setUpperCase(QPushButton* button, bool upperCase)
{
    button->setProperty(kUpperCaseProperty, upperCase);
    // Qt does not look at a style sheet again when a property changes.
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// Lets a word that is wider than the box, such as a long path, wrap after its separators or, where it has none, at
// the last letter that fits, so that no part of it is cut off.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    constexpr QChar kBreak(0x200B); // zero-width space
    const QString separators = QStringLiteral("/\\_-.,;:");

    QString result;
    int end = 0;
    for (auto words = word.globalMatch(text); words.hasNext();) {
        const QRegularExpressionMatch match = words.next();
        result += text.mid(end, match.capturedStart() - end);
        end = match.capturedEnd();
        const QString whole = match.captured();
        if (metrics.horizontalAdvance(whole) <= width) {
            result += whole;
            continue;
        }
        QString run;
        for (const QChar letter : whole) {
            if (!letter.isLowSurrogate() && !run.isEmpty() && metrics.horizontalAdvance(run + letter) > width) {
                result += run + kBreak;
                run.clear();
            }
            run += letter;
            if (separators.contains(letter)) {
                result += run + kBreak;
                run.clear();
            }
        }
        result += run;
    }
    return result + text.mid(end);
}

} // namespace

CInfoDlg::CInfoDlg(CAppSettings* settings, QWidget* window, double scale, int width)
    : DialogPanel(settings, window), scale(scale != 0 ? scale : settings->textScale), dialogWidth(width)
{
    layoutDialog();
}

void CInfoDlg::layoutDialog()
{
    setUpWindow(translateText("Information"), {scaled(dialogWidth), scaled(kBoxHeight)});

    textLabel = new QLabel(this);
    textLabel->setAlignment(Qt::AlignCenter);
    textLabel->setWordWrap(true);
    textLabel->setStyleSheet(fontSizeStyle());
    textLabel->setGeometry(16, 20, width() - 32, height() - 80);

    const QRect button(width() / 2, height() - scaled(30), scaled(80), scaled(20));
    okButton = addButton(translateText("Ok"), StyleKind::OkButton, button.translated(-scaled(90), 0), &CInfoDlg::OnOk);
    cancelButton = addButton(translateText("Cancel"), StyleKind::CancelButton, button.translated(scaled(10), 0),
                             &CInfoDlg::OnCancel);
    okButton->setProperty(kUpperCaseProperty, true);
    cancelButton->setProperty(kUpperCaseProperty, true);
}

QRect CInfoDlg::scaled(int x, int y, int width, int height) const
{
    return {scaled(x), scaled(y), scaled(width), scaled(height)};
}

QString CInfoDlg::fontSizeStyle() const
{
    return "font-size: " + QString::number(kFontSize * scale) + "px;";
}

QLineEdit* CInfoDlg::addLineEdit(const QRect& geometry, const QString& text)
{
    auto* edit = new QLineEdit(this);
    adoptLineEdit(edit, geometry, text);
    return edit;
}

void CInfoDlg::adoptLineEdit(QLineEdit* edit, const QRect& geometry, const QString& text)
{
    edit->setGeometry(scaled(geometry.x(), geometry.y(), geometry.width(), geometry.height()));
    edit->setText(text);
    applyStyle(edit, StyleKind::Edit);
    edit->setStyleSheet(edit->styleSheet().replace("font-size: 12px;", fontSizeStyle()));
    if (!focusWidget()) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CInfoDlg::showEvent(QShowEvent* event)
{
    const QString rule = "QPushButton {" + fontSizeStyle() + '}';
    for (QPushButton* button : findChildren<QPushButton*>())
        replaceStyleRules(button, "boxFont", rule);
    textLabel->ensurePolished();
    if (const QString text = textLabel->text(); !Qt::mightBeRichText(text))
        textLabel->setText(breakLongWords(text, textLabel->fontMetrics(), textLabel->contentsRect().width()));
    fitText();
    DialogPanel::showEvent(event);
}

void CInfoDlg::fitText()
{
    const int missing = textLabel->heightForWidth(textLabel->width()) - textLabel->height();
    if (missing <= 0 || textLabel->parentWidget() != this)
        return;
    QWidget* box = window();
    // Before the window manager has framed the box, its frame is not known yet.
    const int frame = std::max(box->frameGeometry().height() - box->height(), kFrameRoom);
    const int room = box->screen()->availableGeometry().height() - frame - box->height();
    const int grown = std::clamp(missing, 0, std::max(0, room));
    if (grown > 0) {
        // What stands below the text moves down with its end.
        const int textEnd = textLabel->y() + textLabel->height();
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child != textLabel && child->y() >= textEnd)
                child->move(child->x(), child->y() + grown);
        }
        textLabel->resize(textLabel->width(), textLabel->height() + grown);
        const QSize size(box->width(), box->height() + grown);
        box->setFixedSize(size);
        resize(size);
        box->move(box->x(), box->y() - grown / 2);
        keepWidgetOnScreen(box);
    }
    if (grown == missing)
        return;

    // Taller than the screen: the text scrolls where it stood.
    auto* area = new QScrollArea(this);
    area->setGeometry(textLabel->geometry());
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setWidget(textLabel);
    area->show();
}

void CInfoDlg::OnOk()
{
    if (!acceptsInput || acceptsInput())
        finish(Accepted);
}

void CInfoDlg::OnCancel()
{
    finish(Rejected);
}

void CInfoDlg::OnMidle()
{
    finish(Middle);
}

void CInfoDlg::OnDownload()
{
    finish(Middle);
}

void CInfoDlg::OnWhatNes()
{
    openServicePage(Service::ChangeLogPage, settings, this);
}

void CInfoDlg::OnBrowseBackUp()
{
    if (pathEdit)
        browseForBackupFolder(pathEdit);
}

void CInfoDlg::finish(ResultCode code)
{
    result = code;
    closeWindow();
}

CInfoDlgWin::CInfoDlgWin(CAppSettings* settings, QWidget* parent, double scale, int width)
    : DialogWindow(parent), mainWidget(new CInfoDlg(settings, this, scale, width))
{
    setProperty("CInfoDlgWin_", true);
}

void CInfoDlgWin::clearUpperCaseButtons()
{
    setUpperCase(mainWidget->okButton, false);
    setUpperCase(mainWidget->cancelButton, false);
}

int CInfoDlgWin::run()
{
    exec();
    return mainWidget->result;
}
