#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/MessageBoxes.h"
#include "editing/authors/PersonsDlg.h"
#include "platform/ChildProcess.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "web/ShopAddresses.h"
#include "web/WebDialogs.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QDir>

namespace {

constexpr int kMostPages = 10;
constexpr int kDelcampeStamps = 30001;
constexpr int kDelcampeBooks = 30004;
constexpr int kStampPicturesField = 2;

// In the order of the menu.
constexpr std::array kEBaySites{Service::EBayCom, Service::EBayCoUk, Service::EBayFr,
                                Service::EBayDe,  Service::EBayEs,   Service::EBayIt};

// The fields that identify an item; -1 for none.
struct LookUpFields {
    int main;
    int extra;
};

LookUpFields identifyingFields(const CDataFile& database)
{
    const int title = database.fieldIndexByKey("title");
    const int id = database.fieldIndexByKey("id");
    if (database.doc.isStampsCollection())
        return {id >= 0 ? id : title, database.fieldIndexByKey("cat")};
    return {title, database.doc.isBooksCollection() ? id : -1};
}

QString furtherWords(const QString& text, Qt::SplitBehavior emptyWords = Qt::SkipEmptyParts)
{
    const QString words = queryWords(text, emptyWords);
    return words.isEmpty() ? QString() : '+' + words;
}

QString allWords(const QString& main, const QString& extra)
{
    return queryWords(main, Qt::KeepEmptyParts) + furtherWords(extra, Qt::KeepEmptyParts);
}

// Opens the address that `addressOf` makes of the two texts of each record. The addresses are made at once, from the
// collection as the user chose from it; the desktop takes them one after another, and the first that it refuses ends
// the look-up, so that the user is told once.
template <typename AddressOf>
void lookUp(CCollector* collector, const QVector<int>& records, LookUpFields fields, AddressOf addressOf)
{
    const CDataFile& database = *collector->datafile;
    if (fields.main < 0)
        return;
    QList<QUrl> addresses;
    for (const int index : records.mid(0, kMostPages)) {
        const slinedata* record = database.doc.recordAt(index);
        if (!record)
            continue;
        const QString extra = fields.extra < 0 ? QString() : database.getFieldValueText(record, fields.extra);
        addresses.append(QUrl(addressOf(database.getFieldValueText(record, fields.main), extra)));
    }
    openOnDesktop(addresses, collector->settings, collector);
}

QVector<int> selectedRecords(const CListWidget* list)
{
    return list->dataGrid->recordsInDisplayOrder(RowScope::Selected);
}

int currentRecord(const CListWidget* list)
{
    return list->dataGrid->recordIndexAt(list->dataGrid->currentRow());
}

} // namespace

void CCollector::wireLookUps()
{
    bindCommands({
        {itemActions.findOnDelcampe, &CCollector::OnLookDelcampe},
        {itemActions.findOnAmazon, &CCollector::OnLookAmazon},
        {itemActions.findOnSW, &CCollector::OnLookSW},
        {itemActions.philafind, &CCollector::OnStampIdentification},
        {itemActions.updateSelected, &CCollector::OnBookUpdater},
        {tab->m_pAuthorsButton, &CCollector::OnAuthorsMgr},
    });
    for (size_t site = 0; site < kEBaySites.size(); ++site)
        bindCommands({{itemActions.findOnEBay[site], [this, site] { OnLookEBay(kEBaySites[site]); }}});
}

void CCollector::OnLookEBay(Service site)
{
    if (!requireService(site, settings, this))
        return;
    const QString kind = doc->isStampsCollection() ? "stamps" : doc->isBooksCollection() ? "book" : "";
    lookUp(this, selectedRecords(listWidget), identifyingFields(*datafile),
           [&](const QString& main, const QString& extra) {
               return eBaySearchAddress(site, kind + furtherWords(main) + furtherWords(extra));
           });
}

void CCollector::OnLookDelcampe()
{
    if (!requireService(Service::Delcampe, settings, this))
        return;
    const int category = doc->isStampsCollection() ? kDelcampeStamps : doc->isBooksCollection() ? kDelcampeBooks : 0;
    lookUp(this, selectedRecords(listWidget), identifyingFields(*datafile),
           [category](const QString& main, const QString& extra) {
               return delcampeSearchAddress(allWords(main, extra), category);
           });
}

void CCollector::OnLookAmazon()
{
    if (!requireService(Service::Amazon, settings, this))
        return;
    lookUp(this, selectedRecords(listWidget), {datafile->fieldIndexByKey("title"), datafile->fieldIndexByKey("id")},
           [](const QString& title, const QString& id) {
               return serviceAddress(Service::Amazon, "/s?i=stripbooks&ref=nb_sb_noss&k=" + allWords(title, id));
           });
}

void CCollector::OnLookSW()
{
    if (!doc->isStampsCollection() || !requireService(Service::BidStart, settings, this))
        return;
    lookUp(this, {currentRecord(listWidget)}, identifyingFields(*datafile),
           [](const QString& main, const QString& extra) {
               const QString words = queryWords(main) + furtherWords(extra);
               return serviceAddress(Service::BidStart,
                                     "/search_results.php?keywords=" + words + "&category=1&advsrc=&submitsearch=");
           });
}

void CCollector::OnStampIdentification()
{
    const AutoSavePause pause(*this);
    const QString program = serviceAddress(Service::PhilafindFolder, "/Bravik Philafind.exe");
    if (program.isEmpty() || !QFile::exists(program)) {
        if (showPictureMessage(translateText("Question"), translateText("Philafind is not installed!"),
                               translateText("View"), settings, {}, this,
                               translateText("Cancel")) == CInfoDlg::Accepted)
            openServicePage(Service::PhilafindPage, settings, this);
        return;
    }

    const slinedata* stamp = doc->recordAt(currentRecord(listWidget));
    if (!stamp)
        return;
    const ImageEntries pictures =
        stamp->getImageList(kStampPicturesField, doc->docHeader.value(kStampPicturesField).key);
    if (pictures.isEmpty()) {
        showInfoMessage(translateText("Message"), translateText("No image!"), settings, this);
        return;
    }
    const QString path = m_pStorage->getImagePath(pictures.first().number);
    if (!startOnItsOwn(program, {QDir::toNativeSeparators(path), "/SELALL"})) {
        showInfoMessage(translateText("Error"),
                        translateText("The program could not be started:") + '\n' + QDir::toNativeSeparators(program),
                        settings, this);
    }
}

void CCollector::OnAuthorsMgr()
{
    const AutoSavePause pause(*this);
    CPersonsDlgWin(this, settings, datafile).exec();
}

void CCollector::OnBookUpdater()
{
    const AutoSavePause pause(*this);
    if (CBookUpdateDlgWin(settings, this).exec() == QDialog::Accepted)
        refreshItemViews();
}
