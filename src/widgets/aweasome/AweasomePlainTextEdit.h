#pragma once

#include <QPlainTextEdit>

class CAppSettings;

// A plain-text edit with the scroll bars of the colour scheme.
class AweasomePlainTextEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    AweasomePlainTextEdit(CAppSettings* settings, const QString& styleId, QWidget* parent = nullptr);
};
