#include "stats/ScriptDlg.h"

#include "settings/Translation.h"
#include "widgets/Styling.h"
#include "widgets/aweasome/AweasomePlainTextEdit.h"

namespace {

constexpr QSize kWindowSize(560, 380);
constexpr QRect kScriptEdit(16, 16, 528, 322);
constexpr QRect kOkButton(190, 350, 80, 20);
constexpr QRect kCancelButton(290, 350, 80, 20);

} // namespace

CScriptDlg::CScriptDlg(CAppSettings* settings, CSDLItem* item, QWidget* window)
    : DialogPanel(settings, window), scriptEdit(new AweasomePlainTextEdit(settings, "CScriptDlg", this)), m_item(item)
{
    setUpWindow(translateText("Script"), kWindowSize);
    applyStyle(scriptEdit, StyleKind::Edit);
    appendStyleSheet(scriptEdit, "QPlainTextEdit { font-family: 'Courier New', monospace; font-size: 13px; }");
    scriptEdit->setGeometry(kScriptEdit);
    scriptEdit->setPlainText(item->script);
    addButton(translateText("Ok"), StyleKind::OkButton, kOkButton, &CScriptDlg::OnOk);
    addButton(translateText("Cancel"), StyleKind::CancelButton, kCancelButton, [this] { closeWindow(); });
    scaleFixedLayout();
}

void CScriptDlg::OnOk()
{
    m_item->script = scriptEdit->toPlainText();
    result = Confirmed;
    closeWindow();
}
