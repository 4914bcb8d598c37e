#include "designer/TextDlg.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomeComboBox.h"

#include <QFontDatabase>
#include <QTextEdit>
#include <QToolButton>

namespace {

constexpr QSize kWindowSize(350, 300);
constexpr int kDefaultPointSize = 9;
constexpr int kFallbackPointSize = 16; // for a size that is no positive number
constexpr int kSamplePointSize = 16;   // whatever size is chosen
constexpr int kSizeBoxAuxCount = 3;

// The button style alone does not show whether a toggle is on.
constexpr char kToggleRules[] = "QToolButton:!checked { background: #eeeeee; } "
                                "QToolButton:!checked:hover { background: #dddddd; }";

const QString kStyleId = QStringLiteral("CTextDlg");

} // namespace

CTextDlg::CTextDlg(CAppSettings* settings, QWidget* window)
    : DialogPanel(settings, window),
      familyBox(new AweasomeFontComboBox(kStyleId, settings, this)),
      sizeBox(new AweasomeComboBox(false, kStyleId, settings, this))
{
    setUpWindow(translateText("Style"), kWindowSize);
    setUpBoxes();

    const CAppStyle* style = settings->appstyle;
    m_bold = addToggle("Bold", style->boldIcon, 10, &CTextDlg::OnTextBold);
    m_italic = addToggle("Italic", style->italicIcon, 45, &CTextDlg::OnTextItalic);
    m_underline = addToggle("Underline", style->underlineIcon, 80, &CTextDlg::OnTextUnderline);

    m_preview = new QTextEdit(this);
    m_preview->setGeometry(10, 88, 330, 172);
    m_preview->setReadOnly(true);
    applyStyle(m_preview, StyleKind::Edit);
    appendStyleSheet(m_preview, "QTextEdit:read-only { color: black; }");
    m_preview->setFocus();

    const QRect middle(width() / 2, height() - 30, 80, 20);
    for (QPushButton* button :
         {addButton(translateText("Ok"), StyleKind::OkButton, middle.translated(-90, 0), &CTextDlg::OnOk),
          addButton(translateText("Cancel"), StyleKind::CancelButton, middle.translated(10, 0), &CTextDlg::OnCancel)})
        button->setProperty("theUpperCase", true);
    scaleFixedLayout();
}

void CTextDlg::setUpBoxes()
{
    familyBox->setGeometry(QRect(10, 15, 240, 25));
    familyBox->setCurrentText(QStringLiteral("Times"));
    applyStyle(familyBox, StyleKind::ComboBox);
    familyBox->refreshStyle();
    connect(familyBox, &QComboBox::textActivated, this, &CTextDlg::OnTextFamily);

    sizeBox->setGeometry(QRect(260, 15, 80, 25));
    sizeBox->setEditable(true);
    sizeBox->setInsertPolicy(QComboBox::NoInsert);
    sizeBox->setCompleter(nullptr); // it would make 36 of a typed 3
    for (const int size : QFontDatabase::standardSizes())
        sizeBox->addItem(QString::number(size));
    applyStyle(sizeBox, StyleKind::ComboBox);
    sizeBox->refreshStyle();
    connect(sizeBox, &QComboBox::textActivated, this, &CTextDlg::OnTextSize);
}

QToolButton* CTextDlg::addToggle(const char* toolTip, const QIcon& icon, int x, void (CTextDlg::*slot)())
{
    auto* button = new QToolButton(this);
    button->setGeometry(x, 45, 30, 30);
    button->setCheckable(true);
    button->setToolTip(translateText(toolTip));
    button->setIcon(icon);
    button->setIconSize({24, 24});
    applyStyle(button, StyleKind::Button);
    appendStyleSheet(button, settings->appstyle->tintStyleSheetForScheme(kToggleRules));
    connect(button, &QToolButton::clicked, this, slot);
    return button;
}

void CTextDlg::setText(const QString& text)
{
    m_preview->setText(text);
    updatePreview();
}

void CTextDlg::setTextFont(const QFont& font)
{
    chosenFont = font;
    if (font.family().isEmpty()) {
        chosenFont.setFamily(QStringLiteral("Arial"));
        chosenFont.setPointSize(kDefaultPointSize);
    }

    familyBox->setCurrentIndex(familyBox->findText(QFontInfo(chosenFont).family()));
    const QString size = QString::number(chosenFont.pointSize());
    sizeBox->setCurrentIndex(sizeBox->findText(size));
    sizeBox->setEditText(size);
    m_bold->setChecked(chosenFont.weight() == QFont::Bold);
    m_italic->setChecked(chosenFont.italic());
    m_underline->setChecked(chosenFont.underline());
    updatePreview();
}

void CTextDlg::updatePreview()
{
    QTextCharFormat format;
    format.setFont(chosenFont, QTextCharFormat::FontPropertiesAll);
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(kSamplePointSize);

    QTextCursor all(m_preview->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(format);
}

void CTextDlg::OnTextFamily(const QString& family)
{
    chosenFont.setFamily(family);
    updatePreview();
    m_preview->setFocus();
}

void CTextDlg::OnTextSize(const QString& size)
{
    if (size.toInt() > 0)
        chosenFont.setPointSize(size.toInt());
}

void CTextDlg::OnTextBold()
{
    chosenFont.setBold(m_bold->isChecked());
    updatePreview();
}

void CTextDlg::OnTextItalic()
{
    chosenFont.setItalic(m_italic->isChecked());
    updatePreview();
}

void CTextDlg::OnTextUnderline()
{
    chosenFont.setUnderline(m_underline->isChecked());
    updatePreview();
}

void CTextDlg::OnOk()
{
    const int size = sizeBox->currentText().toInt();
    chosenFont.setPointSize(size > 0 ? size : kFallbackPointSize);
    result = 0;
    closeWindow();
}

void CTextDlg::OnCancel()
{
    result = -1;
    closeWindow();
}

CTextDlgWin::CTextDlgWin(CDataFile*, CAppSettings* settings, QWidget* parent)
    : DialogWindow(parent), content(new CTextDlg(settings, this))
{
}

void CTextDlgWin::setSizeComboMode()
{
    content->sizeBox->setAuxFlag(true);
    content->sizeBox->setAuxCount(kSizeBoxAuxCount);
}
