#pragma once

#include <QPlainTextEdit>

class CAppSettings;

// A plain-text edit with the scroll bars of the colour scheme.
class AweasomePlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    AweasomePlainTextEdit(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);

    // In characters, as QLineEdit::setMaxLength: what is typed, pasted, dropped or set beyond it is dropped.
    void setMaxLength(int length);

private:
    void dropExcess(int position, int removed, int added);

    int m_maxLength = -1; // none
};
