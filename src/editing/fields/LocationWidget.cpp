#include "editing/fields/LocationWidget.h"

#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "support/NumberText.h"
#include "widgets/LineEdit.h"
#include "widgets/MassEdit.h"
#include "widgets/Styling.h"

#include <QPushButton>
#include <QUrl>

namespace {

constexpr int kButtonWidth = 16;
constexpr int kGap = 3;

QString coordinateText(double number)
{
    return shownNumber(number);
}

} // namespace

void CLocationWidget::Coordinate::load(double number)
{
    loaded = number;
    edit->setText(coordinateText(number));
    edit->setCursorPosition(0);
}

std::optional<double> CLocationWidget::Coordinate::value() const
{
    return edit->text() == coordinateText(loaded) ? loaded : numberInBox(edit->text());
}

CLocationWidget::CLocationWidget(const bool* controlFlag, CAppSettings* settings, QWidget* parent)
    : QWidget(parent),
      m_settings(settings),
      m_latitude{new CLineEdit(controlFlag, this, this)},
      m_longitude{new CLineEdit(controlFlag, this, this)},
      m_mapButton(new QPushButton("m", this))
{
    for (CLineEdit* edit : {m_latitude.edit, m_longitude.edit}) {
        MassEdit::followOwner(edit, this);
        connect(edit, &CLineEdit::focusOut, this, &CLocationWidget::focusOut);
    }
    // With a proxy and a policy, a host's tab order takes in all the children.
    setFocusProxy(m_latitude.edit);
    setFocusPolicy(Qt::StrongFocus);

    settings->appstyle->applyWidgetStyle(m_mapButton, StyleKind::Button);
    appendStyleSheet(m_mapButton, "CLocationWidget QPushButton { color: #505050; font-size: 12px; }");
    m_mapButton->setToolTip(translateText("Show Map"));
    m_mapButton->setAutoDefault(false);
    connect(m_mapButton, &QPushButton::clicked, this, &CLocationWidget::OnViewLocation);
}

void CLocationWidget::setLocation(double latitude, double longitude)
{
    m_latitude.load(latitude);
    m_longitude.load(longitude);
}

void CLocationWidget::OnViewLocation()
{
    const QString address = mapSearchAddress();
    if (address.isEmpty())
        showInfoMessage(translateText("Error"), serviceNotConfiguredText(), m_settings, window());
    else
        openOnDesktop(QUrl(address + m_latitude.edit->text() + ',' + m_longitude.edit->text()), m_settings, window());
}

void CLocationWidget::ready()
{
    MassEdit::markUnchanged(this);
}

void CLocationWidget::resizeEvent(QResizeEvent*)
{
    const int editWidth = (width() - kButtonWidth - 2 * kGap) / 2;
    m_latitude.edit->setGeometry(0, 0, editWidth, height());
    m_longitude.edit->setGeometry(editWidth + kGap, 0, editWidth, height());
    m_mapButton->setGeometry(width() - kButtonWidth, 0, kButtonWidth, height());
}
