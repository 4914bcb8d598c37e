#pragma once

#include <QLineEdit>

class CAppSettings;

// A password field that takes English letters and digits only, and says so when anything else is typed or pasted.
class CPasswordLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(CAppSettings* settings, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showWarning();

    CAppSettings* m_settings;
};
