#include "shell/AgreementDlg.h"

#include "widgets/aweasome/AweasomePlainTextEdit.h"

#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr QSize kWindowSize(400, 400);
constexpr QRect kText(10, 10, 380, 350);
constexpr QRect kAcceptButton(110, 370, 80, 20);
constexpr QRect kRejectButton(210, 370, 80, 20);

constexpr char kAgreement[] =
    "CURATORIXSUITE END-USER AGREEMENT\n"
    "CuratorixSuite (the \"program\") is made by the CuratorixSuite team (the \"maker\").\n\n"
    "Please read these terms. By choosing Accept you agree to them. If you choose Reject, the program ends.\n\n"
    "1. Use. You may install the program on the computers that you use, and keep any number of collections with it, "
    "for yourself or for your work.\n\n"
    "2. Your collections. The items, pictures and files that you enter remain yours. The maker gains no rights to "
    "them. They are stored on your computer, in the folders that you choose.\n\n"
    "3. Backups. The program keeps earlier versions beside each database and can make backup copies. These do not "
    "protect you from the loss of a disk or a computer: keeping copies in another place is up to you.\n\n"
    "4. Passwords. A database password keeps the program from opening that database without it. It does not encrypt "
    "the file or its pictures.\n\n"
    "5. Network. Where the maker's servers are configured, the program looks for updates, downloads templates, and "
    "sends a report with its log after a crash. The log can hold the names of your files and collections. The update "
    "check can be switched off in the preferences.\n\n"
    "6. Material of others. Web sites that you open from the program have their own terms. You are responsible for "
    "having the right to use the texts and pictures that you take from them.\n\n"
    "7. Components of others. The program uses libraries and fonts that come under their own licences. Nothing in "
    "this agreement limits the rights that those licences give you.\n\n"
    "8. No warranty. The program is provided as it is. As far as the law allows, the maker does not promise that it "
    "is free of faults or fit for a particular purpose. Values and totals that it shows are not an appraisal.\n\n"
    "9. Liability. As far as the law allows, the maker is not liable for lost data, lost profit or other damage that "
    "comes from using the program or from being unable to use it. Your statutory rights as a consumer are not "
    "affected.\n\n"
    "10. End. You may end this agreement at any time by removing the program. Your collections stay where they are.";

} // namespace

CEulaDlg::CEulaDlg(CAppSettings* settings, QWidget* parent)
    : DialogWindow(parent, Keys::Standard, kTitleBarFlags),
      acceptButton(new QPushButton("Accept", this)),
      rejectButton(new QPushButton("Reject", this)),
      agreementText(new AweasomePlainTextEdit(settings, "CEulaDlg", this))
{
    setFixedSize(kWindowSize);
    agreementText->setPlainText(kAgreement);
    agreementText->setReadOnly(true);
    agreementText->setGeometry(kText);
    // The kit's scroll bar takes its width from the window's style sheet, and this window has none.
    agreementText->verticalScrollBar()->setStyleSheet({});
    acceptButton->setGeometry(kAcceptButton);
    rejectButton->setGeometry(kRejectButton);
    connect(acceptButton, &QPushButton::clicked, this, &CEulaDlg::OnOk);
    connect(rejectButton, &QPushButton::clicked, this, &CEulaDlg::OnCancel);
}

void CEulaDlg::OnOk()
{
    result = Agreed;
    accept();
}

void CEulaDlg::OnCancel()
{
    reject();
}
