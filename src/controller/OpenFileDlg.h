#pragma once

#include "controller/manager/DatabasePreviews.h"
#include "dialogs/DialogWindow.h"

#include <QFutureWatcher>

class AweasomeLabel;
class CDataFile;
class DatabaseCardList;
class DatabaseDetailsBand;
class QLabel;
class ScrollArea;

// The database manager: the known databases as cards, above a band with the details of the chosen one.
class COpenFileDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { NothingChosen = -1, CreateNew = 1, OpenSelected = 2 };

    COpenFileDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);
    ~COpenFileDlg() override;

    // Shows the cards, or the busy indicator in their place. A new page shows the indicator.
    void showDatabaseList(bool show);
    // Reads the known databases and rewrites the cards before it returns.
    void rebuildDatabaseList();

    // Set before the window closes. The owner resets the result before each showing.
    Result dialogResult = NothingChosen;
    QString selectedPath; // its password has been checked

    QList<sDBPreview> previews; // one per card
    DatabaseCardList* const cardList;
    DatabaseDetailsBand* const detailsBand;

public slots:
    // rebuildDatabaseList() in the background; nothing while that runs already.
    void preloadDBPreviews();
    // Lays the page out afresh.
    void repaintColicon();

    void OnNew();
    void OnOpen();
    void OnDelete();
    void OnBrowse();
    void OnRestoreBut();
    void OnBckManager();
    void manualBackupNow();

signals:
    // Around each window that the page opens over itself. What would close the page waits until it is gone.
    void modalRunStarted();
    void modalRunFinished();
    // For the main window's status line. The page's commands tell their failures themselves.
    void statusMessage(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createScrollArea();
    void createBusyIndicator();
    void placeWaitLoadIcon();
    void showPreviews(const DatabasePreviews& found);
    void showCards(int currentRow);
    void stopPreviewJob();
    QString fallbackIconPath() const;

    // A copy, because the list may be rebuilt while a box is open.
    std::optional<sDBPreview> currentPreview() const;
    int rowOf(const QString& path) const;
    void onSelectItem();
    void scrollToCurrentCard();
    void OnMoved(int from, int to);
    void restoreAndOpen(const QString& path, const QString& message);
    void openIfAllowed(const sDBFileInfo& head);
    void finish(Result result, const QString& path = {});

    CDataFile* datafile;
    ScrollArea* m_scrollArea = nullptr;
    AweasomeLabel* m_busyGlyph = nullptr;
    QLabel* m_busyText = nullptr;
    QFutureWatcher<DatabasePreviews> previewJob;
    bool m_awaitingPreviews = false; // the job's result is still to be shown
    std::atomic_bool m_previewsCancelled = false;
};

// With a parent this is a page for that widget's layout, not a window. Closing it emits finished() all the same.
class COpenFileDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    COpenFileDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent);

    COpenFileDlg* const mainWidget;
};
