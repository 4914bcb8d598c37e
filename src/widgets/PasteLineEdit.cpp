#include "widgets/PasteLineEdit.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

bool looksLikeCode(const QString& text)
{
    constexpr int kUsualLength = 43;
    return text.size() >= kUsualLength * 0.5 && text.size() <= kUsualLength * 1.5;
}

} // namespace

PasteLineEdit::PasteLineEdit(QWidget* parent) : QLineEdit(parent) {}

void PasteLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_autoPaste)
        return;
    if (const QString copied = QGuiApplication::clipboard()->text(); looksLikeCode(copied)) {
        setText(copied);
        emit textPastedAutoSignal();
    }
}

void clearClipboard()
{
    QGuiApplication::clipboard()->clear();
}
