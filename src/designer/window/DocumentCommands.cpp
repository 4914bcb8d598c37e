// The designer's commands for the layout as a whole: saving, closing and its properties.

#include "database/DataFile.h"
#include "database/ReadOnly.h"
#include "database/images/Storage.h"
#include "designer/PaperSizeDlg.h"
#include "designer/window/ReportCreator.h"
#include "dialogs/ColorDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/StatusWidget.h"
#include "platform/AtomicFile.h"
#include "settings/AppSettings.h"
#include "settings/Geometry.h"
#include "settings/Translation.h"

#include <QDir>
#include <QLineEdit>

namespace {

constexpr QRect kBackgroundButtonRect(10, 130, 120, 20);

// Rounded before it is cut, or a size that was entered as 150 could come back as 149.
QString cardSizeText(double pageUnits)
{
    constexpr int kDecimals = 5;
    return QString::number(int(roundToDecimals(pageUnits / kUnitsPerCardUnit, kDecimals)));
}

} // namespace

void CReportCreator::OnOk()
{
    save();
}

bool CReportCreator::save()
{
    // A report is a file in the collection's folder, which another program may have saved meanwhile.
    if (mode == Report && refusesReadOnly(*datafile, this, translateText("Can't save report!")))
        return false;
    const std::optional<QByteArray> layout = pageEditor->saveBytes();
    if (!layout || !store(*layout)) {
        showInfoMessage(translateText("Error"), translateText("Can't save report!"), settings, this);
        return false;
    }
    m_savedLayout = layout;
    notSaved = 0;
    // A card template is part of the collection, which is written when the collection is saved.
    statusLine->addMessage(mode == Report ? translateText("Report saved:") + ' ' + pageEditor->fileName
                                          : translateText("Card stored; saving the collection writes it"));
    return true;
}

bool CReportCreator::store(const QByteArray& layout)
{
    if (mode == Report) {
        const QString folder = datafile->m_pStorage->imageFolder();
        return QDir().mkpath(folder) && writeOwnedFile(folder + pageEditor->fileName, layout);
    }

    QList<QByteArray>& templates = datafile->doc.cardTemplates;
    if (templateIndex >= 0 && templateIndex < templates.size()) {
        templates[templateIndex] = layout;
    } else {
        templateIndex = templates.size();
        templates.append(layout);
    }
    return true;
}

bool CReportCreator::mayClose()
{
    pageEditor->setFocus(); // takes over a text that is still being typed in the property grid
    if (m_savedLayout && pageEditor->saveBytes() == m_savedLayout)
        return true;
    // Closed unanswered, the designer stays open with its changes.
    return offerToSaveFirst(
        "Save changes?", [this] { return save(); }, settings, this);
}

void CReportCreator::OnProperties()
{
    CREPage* page = pageEditor->currentPage;
    CPaperSizeDlgWin window(settings, this,
                            mode == Cards ? CPaperSizeDlg::Variant::Card : CPaperSizeDlg::Variant::Report);
    CPaperSizeDlg* dialog = window.dialog;
    dialog->titleEdit->setText(pageEditor->reportName);
    if (mode == Cards)
        prepareCardProperties(dialog);
    else
        dialog->setPageSize(page->pageSize);
    if (!window.run())
        return;

    if (chosenBackground.isSet())
        page->background = chosenBackground;
    pageEditor->reportName = dialog->titleEdit->text();
    // The dialog has taken a card's numbers for millimetres.
    page->setPageSize(dialog->pageSize() * (mode == Cards ? kUnitsPerCardUnit / kUnitsPerMillimetre : 1));
    pageEditor->OnZoomNormal();
}

void CReportCreator::prepareCardProperties(CPaperSizeDlg* dialog)
{
    dialog->widthEdit->setText(cardSizeText(pageEditor->currentPage->pageSize.width()));
    dialog->heightEdit->setText(cardSizeText(pageEditor->currentPage->pageSize.height()));
    dialog->addButton(translateText("Set Background"), StyleKind::Button, kBackgroundButtonRect,
                      [this, dialog] { slotOnBackground(dialog->window()); });
}

void CReportCreator::slotOnBackground(QWidget* parent)
{
    CColorDialog dialog(settings, false, parent);
    dialog.slotSetGround(pageEditor->currentPage->background);
    dialog.slotUpdate();
    dialog.imageFolder = settings->dataFolder + "cards/";
    dialog.exec();
    chosenBackground = dialog.ground;
}
