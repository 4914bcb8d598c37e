#include "widgets/PasswordLineEdit.h"

#include "settings/AppSettings.h"
#include "settings/AppStyle.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// Return and Enter put nothing in: they confirm the box that holds the edit.
constexpr Qt::Key kEditingKeys[] = {
    Qt::Key_Left,     Qt::Key_Right, Qt::Key_Up,     Qt::Key_Down,    Qt::Key_Backspace,
    Qt::Key_Return,   Qt::Key_Enter, Qt::Key_Delete, Qt::Key_Control, Qt::Key_Shift,
    Qt::Key_CapsLock, Qt::Key_Alt,   Qt::Key_AltGr,  Qt::Key_NumLock,
};

bool isLetterOrDigit(int code)
{
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9');
}

bool isAccepted(const QKeyEvent& event)
{
    const int key = event.key();
    if (key == Qt::Key_V && event.modifiers().testFlag(Qt::ControlModifier)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        return std::all_of(pasted.begin(), pasted.end(), [](QChar c) { return isLetterOrDigit(c.unicode()); });
    }
    return isLetterOrDigit(key) || std::count(std::begin(kEditingKeys), std::end(kEditingKeys), key) > 0;
}

} // namespace

CPasswordLineEdit::CPasswordLineEdit(CAppSettings* settings, QWidget* parent) : QLineEdit(parent), m_settings(settings)
{
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A middle click and an input method put text in without a key press.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]*")), this));
}

void CPasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (isAccepted(*event))
        QLineEdit::keyPressEvent(event);
    else
        showWarning();
}

void CPasswordLineEdit::showWarning()
{
    auto* box = new QMessageBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setStyleSheet("font-size: 12px; dialogbuttonbox-buttons-have-icons: 0;");
    box->setText(translateText("Incorrect password\nUse English letters and Digits"));
    box->setIcon(QMessageBox::Warning);
    box->setModal(true);

    QPushButton* ok = box->addButton(QMessageBox::Ok);
    m_settings->appstyle->applyWidgetStyle(ok, StyleKind::OkButton);
    ok->setText("    OK     ");
    ok->setIcon(QIcon());
    scaleStyleSheetFonts(box, textScaleOf(this, m_settings));
    box->show();
}
