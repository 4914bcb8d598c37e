#include "editing/entry/EntryDlg.h"

#include "editing/entry/WebSearchPage.h"

#include "widgets/ScrollArea.h"
#include "widgets/Styling.h"

#include <QScreen>
#include <QScrollBar>

namespace {

constexpr QSize kMinimumSize(600, 470);
// A window that leaves less than the first of the screen's height free is shortened to leave the second.
constexpr int kLeastSpareHeight = 100;
constexpr int kSpareHeight = 200;
// A window that ends below this share of the screen's height is centred.
constexpr double kLowestBottom = 0.6;

} // namespace

CEntryDlgWin::CEntryDlgWin(QWidget* parent, CStorage* storage, CAppSettings* settings, bool defaultValuesMode)
    : DialogWindow(parent, Keys::Standard), content(new CEntryDlg(this, storage, settings, defaultValuesMode))
{
    setProperty("CEntryDlgWin_", true);
    setMinimumSize(kMinimumSize);
    content->setMinimumSize(kMinimumSize);
}

// The content may be lent to another parent.
CEntryDlgWin::~CEntryDlgWin()
{
    delete content;
}

void CEntryDlgWin::fitToContent()
{
    if (!wasMaximized)
        resize(size().expandedTo(content->sizeForForm()));
}

int CEntryDlgWin::execOnScreen()
{
    if (content->parentWidget() != this)
        content->setParent(this);
    content->setButtonsVisible(true);
    content->resultCode = CEntryDlg::NothingWritten;

    setWindowState(wasMaximized ? Qt::WindowMaximized : Qt::WindowNoState);
    if (!wasMaximized)
        placeOnScreen();
    content->setGeometry(rect());
    content->show();
    return exec();
}

void CEntryDlgWin::placeOnScreen()
{
    // It opens over its owner, whichever screen it was on the last time.
    const QRect screen = screenOf(parentWidget() ? parentWidget() : this)->geometry();
    if (height() > screen.height() - kLeastSpareHeight)
        resize(width(), screen.height() - kSpareHeight);
    content->fitWindowToScreen();
    // A form wider than the screen's room scrolls sideways as well.
    const int roomWidth = roomOnScreen(this).width();
    widenForScrollBar(roomWidth);
    if (width() > roomWidth)
        resize(roomWidth, height());
    centreOverOwner(this);

    if (y() + height() > screen.y() + kLowestBottom * screen.height())
        move(screen.topLeft() + QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 2));
}

// Pages taller than the window scroll, and their scroll bar must not cost them a horizontal one as well.
void CEntryDlgWin::widenForScrollBar(int screenWidth)
{
    const QSize form = content->sizeForForm();
    const int barWidth =
        content->scrollArea->verticalScrollBar()->sizeHint().width() + 2 * content->scrollArea->frameWidth();
    if (form.isValid() && form.height() > height() && form.width() + barWidth > width())
        resize(std::min(form.width() + barWidth, screenWidth), height());
}

bool CEntryDlgWin::storeMaximized()
{
    wasMaximized = isMaximized();
    return wasMaximized;
}

void CEntryDlgWin::done(int result)
{
    // First, so that the editor which now loses the focus has nothing to save into.
    content->currentItem = nullptr;
    content->stopCamera();
    if (content->webPage)
        content->webPage->stop();
    setFocus();
    DialogWindow::done(result);
    content->unloadItem();
}
