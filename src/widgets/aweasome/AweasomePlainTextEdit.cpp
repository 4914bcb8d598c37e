#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include "widgets/ScrollBarStyle.h"

#include <QTextCursor>

AweasomePlainTextEdit::AweasomePlainTextEdit(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setScrollAreaScrollBarStyle(this, settings, styleId);
}

void AweasomePlainTextEdit::setMaxLength(int length)
{
    m_maxLength = length;
    connect(document(), &QTextDocument::contentsChange, this, &AweasomePlainTextEdit::dropExcess, Qt::UniqueConnection);
    dropExcess(0, 0, document()->characterCount());
}

void AweasomePlainTextEdit::dropExcess(int position, int, int added)
{
    // The document ends in a paragraph separator of its own; the others stand for line breaks.
    const int excess = document()->characterCount() - 1 - m_maxLength;
    if (m_maxLength < 0 || excess <= 0 || added <= 0)
        return;
    const int end = std::min(position + added, document()->characterCount() - 1);
    QTextCursor cursor(document());
    cursor.setPosition(std::max(position, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}
