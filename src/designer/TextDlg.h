#pragma once

#include "dialogs/DialogWindow.h"

#include <QFont>

class AweasomeComboBox;
class AweasomeFontComboBox;
class CDataFile;
class QTextEdit;
class QToolButton;

// Lets the user choose a font: family, size, bold, italic and underline, shown on a sample text.
class CTextDlg : public DialogPanel
{
    Q_OBJECT

public:
    CTextDlg(CAppSettings* settings, QWidget* window);

    void setText(const QString& text);
    // A font without a family stands for Arial, 9 points.
    void setTextFont(const QFont& font);
    [[nodiscard]] QFont textFont() const { return chosenFont; }

    // 0 after Ok.
    int result = -1;
    AweasomeFontComboBox* const familyBox;
    AweasomeComboBox* const sizeBox;

public slots:
    void OnTextFamily(const QString& family);
    void OnTextSize(const QString& size);
    void OnTextItalic();
    void OnTextBold();
    void OnTextUnderline();
    void OnOk();
    void OnCancel();

private:
    void setUpBoxes();
    QToolButton* addToggle(const char* toolTip, const QIcon& icon, int x, void (CTextDlg::*slot)());
    void updatePreview();

    QFont chosenFont;
    QToolButton* m_bold = nullptr;
    QToolButton* m_italic = nullptr;
    QToolButton* m_underline = nullptr;
    QTextEdit* m_preview = nullptr;
};

class CTextDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    // The dialog needs nothing of the database, which may be null.
    CTextDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent);

    // Sets the size box's auxiliary values, which change neither its look nor its behaviour.
    void setSizeComboMode();

    CTextDlg* const content;
};
