#include "controller/online/DropboxAccessDialog.h"

#include "settings/AppSettings.h"
#include "settings/Translation.h"
#include "support/Text.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr QSize kSize(640, 225);
constexpr QRect kText(10, 0, 620, 160);
constexpr QRect kCodeEdit(128, 162, 384, 24);
constexpr QRect kDoneButton(237, 197, 80, 20);
constexpr QRect kCancelButton(323, 197, 80, 20);

QString requestText(const QString& url)
{
    const QString link = escapeHtml(url);
    return "<font size=\"4\"><p>" + translateText("Allow access to your Dropbox") + "<br>" +
           translateText("Click or open this link: ") + "</p><a href=\"" + link + "\">" + link + "</a><br><p>" +
           translateText("PASTE DROPBOX CODE HERE:") + "</p></font>";
}

} // namespace

DropboxAccessDialog::DropboxAccessDialog(const QString& url, CAppSettings* settings, QWidget* parent)
    : DialogWindow(parent, Keys::Standard), authCodeEdit(new QLineEdit(this))
{
    setWindowTitle(translateText("Dropbox"));
    setFixedSize(kSize);
    const auto place = [settings](QWidget* widget, StyleKind kind, const QRect& geometry) {
        settings->appstyle->applyWidgetStyle(widget, kind);
        widget->setGeometry(geometry);
    };

    auto* text = new QLabel(requestText(url), this);
    place(text, StyleKind::Label, kText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setOpenExternalLinks(true);

    place(authCodeEdit, StyleKind::Edit, kCodeEdit);
    authCodeEdit->setAlignment(Qt::AlignCenter);

    auto* done = new QPushButton(translateText("Done"), this);
    place(done, StyleKind::OkButton, kDoneButton);
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(translateText("Cancel"), this);
    place(cancel, StyleKind::CancelButton, kCancelButton);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
