#include "controller/AutoSavePause.h"
#include "controller/Collector.h"
#include "controller/Command.h"
#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "dialogs/DesktopHandOff.h"
#include "dialogs/StatusWidget.h"
#include "platform/SingleInstance.h"
#include "settings/AppSettings.h"
#include "settings/Services.h"
#include "settings/Translation.h"
#include "views/grid/ListWidget.h"
#include "views/preview/ItemPreview.h"
#include "widgets/Tab.h"
#include "widgets/aweasome/AweasomePushButton.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <tuple>
#include <utility>

void CCollector::wireLifecycle()
{
    bindCommands({{tab->m_pRefreshDbButton, &CCollector::OnRefreshAll}});

    // The modified mark is a plain flag that anybody sets, so it is looked at whenever the event loop has had work.
    const auto* dispatcher = QAbstractEventDispatcher::instance();
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &CCollector::updateKzTitle);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &CCollector::updateKzTitle);
}

void CCollector::listenForSecondStarts(SecondStartListener* listener)
{
    listener->setParent(this);
    secondStarts = listener;
    connect(secondStarts, &SecondStartListener::argumentsArrived, this, &CCollector::listenUPDParam);
}

void CCollector::start(const QString& startFile, const QStringList& earlyFiles)
{
    QTimer::singleShot(0, this, [this, startFile] { OnBKTimer(startFile); });
    m_secondStarts.waitingFiles = earlyFiles + m_secondStarts.waitingFiles; // any heard since the window was built
}

void CCollector::OnBKTimer(const QString& startFile)
{
    if (const QString setupPage = serviceAddress(Service::SetupPage); settings->firstRun && !setupPage.isEmpty())
        openOnDesktop(setupPage, settings, this);

    itemPreview->showWelcomePage();
    if (startFile.isEmpty() || !openDatabaseFile(startFile))
        OnOpenDoc();
    checkForUpdatesAtStart();

    m_secondStarts.startDone = true;
    openWaitingFilesSoon();
}

void CCollector::listenUPDParam(const QStringList& arguments)
{
    const QString file = startFileOf(arguments);
    if (file.isEmpty())
        return;
    // Kept, not dropped: the start's own file opens first, and a command may have a window open, whose end opens it.
    m_secondStarts.waitingFiles.append(file);
    if (m_secondStarts.startDone && !acceptsSecondStart())
        stat->addMessage(translateText("%1 opens once this window is closed").arg(QFileInfo(file).fileName()));
    openWaitingFilesSoon();
}

bool CCollector::acceptsSecondStart() const
{
    // The database manager page is a command of its own, which opening a database ends, as choosing one there does.
    // The fast edit is no command: an open finishes its item, as the open command does.
    const int pausesOfThePage = m_managerPageShown ? 1 : 0;
    return m_autoSave.pauses == pausesOfThePage;
}

void CCollector::openWaitingFilesSoon()
{
    if (!m_secondStarts.startDone || m_secondStarts.waitingFiles.isEmpty() || !acceptsSecondStart())
        return;
    // Later: opening runs event loops, and the socket, or the command that has just ended, is still being handled.
    QTimer::singleShot(0, this, &CCollector::openWaitingFiles);
}

void CCollector::openWaitingFiles()
{
    // A command that began meanwhile opens them when it ends.
    if (!acceptsSecondStart() || m_secondStarts.waitingFiles.isEmpty())
        return;
    const QStringList files = std::exchange(m_secondStarts.waitingFiles, {});
    // One collection is open at a time, so of starts that came one after the other the last one's stays open, as it
    // would have, and each earlier one's file is on the list of known collections, where it would have been put.
    if (files.size() > 1) {
        for (const QString& file : files.mid(0, files.size() - 1))
            if (QFileInfo(file).isFile())
                settings->addKnownDatabase(file, false);
        std::ignore = settings->saveSettings(); // logged; the list goes along with the next save that works
    }
    const AutoSavePause pause(*this);
    if (offerToSave("Would you like to save changes?"))
        openDatabaseFile(files.last());
}

bool CCollector::OnExit()
{
    const AutoSavePause pause(*this);
    if (!offerToSave("Save changes?"))
        return false;

    // For good: nothing may auto-save what the user has just declined to save.
    stopAutoSaveTimer();
    return true;
}

void CCollector::OnMaximize()
{
    settings->screenNumber = QGuiApplication::screens().indexOf(screen());
}

void CCollector::OnRefreshAll()
{
    const AutoSavePause pause(*this);
    m_pStorage->clearThumbnailCache();
    datafile->recalcAllRecords();
    OnChangeStructure(true);
    if (!selectFirsItem())
        listWidget->dataGrid->setCurrentCell(-1, -1);
    stat->addMessage(translateCount(doc->recordCount(), "Formulas and thumbnails of %1 item made anew",
                                    "Formulas and thumbnails of %1 items made anew"));
}

void CCollector::updateKzTitle()
{
    QString title = QStringLiteral("CuratorixSuite");
    if (!datafile->isNoDocument())
        title += " - " + doc->docName + (isReadOnly() ? ' ' + translateText("(read-only)") : QString()) +
                 (docView->modified ? "*" : "");
    parentWidget()->setWindowTitle(title);
}

void CCollector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    settings->appstyle->paintPanel(&painter, this, false, false);
}

void CCollector::resizeEvent(QResizeEvent* event)
{
    placeLeftBarButtons(event->size().height());
    // The panes follow the window once its layout has run.
    QTimer::singleShot(0, this, [this] { keepFastEditWhole(CategoryTree::MayFold); });
}

void CCollector::mouseReleaseEvent(QMouseEvent*)
{
    OnMaximize();
}
