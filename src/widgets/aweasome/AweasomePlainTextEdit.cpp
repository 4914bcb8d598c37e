#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include "widgets/ScrollBarStyle.h"

AweasomePlainTextEdit::AweasomePlainTextEdit(CAppSettings* settings, const QString& styleId, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setScrollAreaScrollBarStyle(this, settings, styleId);
}
