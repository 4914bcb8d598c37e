#pragma once

#include "database/DataFile.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class CAppSettings;
class CFastEdit;
class OutgoingPictures;
class CPreviewView;
class CStats;
class QActionGroup;
class QMenu;
class ScrollArea;

// The pane beside the item list. It shows one of three areas: the current item as a web page, the statistics, or the
// editors of the fast edit.
class CItemPreview : public QWidget
{
    Q_OBJECT

public:
    CItemPreview(CDataFile* datafile, CAppSettings* settings, QWidget* parent = nullptr);
    ~CItemPreview() override;

    // Remembers both. Without a record the page stays as it is. The record may be deleted later without notice.
    void showItem(CDataFile* data, CDataFile::slinedata* ld);
    // Shows the remembered item again, if it is still in the database.
    void refresh();
    void showWelcomePage();
    // Forgets the item, and shows an empty page.
    void showEmptyPage();
    // Forgets the item, and says that a search for the text found nothing in these fields.
    void showNoMatchPage(const QString& searched, const QStringList& fieldCaptions);
    void setPreviewHtml(const QString& html, const QUrl& base);
    // A page of a heading and paragraphs of plain text.
    void showMessagePage(const QString& heading, const QStringList& paragraphs);
    // Rebuilds `layoutMenu` from the database's layouts, and loads the current one.
    void fillLayoutMenu();

    // Set up to report the full-size file of a clicked picture, and to open links outside the program.
    [[nodiscard]] CPreviewView* previewView() const { return view; }
    [[nodiscard]] bool isFastEditActive() const;

    // Appends the item's page in the current layout and template. The flags are those of ItemPageOptions, and so is
    // `outgoing`, for a page that is handed on.
    void genItemHTML(QString& htmlRes, const CDataFile* data, const CDataFile::slinedata* ld, bool useRealImageSize,
                     bool useCharaterStar, bool highlightSearch, bool fullHeight,
                     OutgoingPictures* outgoing = nullptr) const;

    // The three areas and what they hold. None is ever null. The web view is the details area itself.
    QWidget* detailsBackground;
    ScrollArea* statsArea;
    CStats* stats;
    ScrollArea* fastEditArea;
    CFastEdit* fastEdit;
    QPointer<QWidget> fastEditWidget;

    QMenu* layoutMenu;
    // The space kept free above and below the areas; updateSize() applies it.
    int topOffset = 0;
    int bottomOffset = 0;

    // The current template with the layout's placeholders; see ItemPage.h. Only OnTemplateChange() writes these.
    QString pageTemplate;
    QUrl baseUrl;

public slots:
    void OnDetails();
    void OnStat();
    void OnFastEdit(QWidget* widget, bool setParent = true);

    // Loads the template of a layout and shows the item with it. Null stands for the database's current layout.
    void OnTemplateChange(const CDataFile::layoutType* template_ = nullptr);

    void slotStatsRefresh();
    void slotStatsDialog();
    // Pops up the menu of statistic settings at the mouse.
    void slotStatSettings();

    void updateSize();

signals:
    void signalLoadTemplate();
    // `source` is "file://" or "data://" followed by the path of the stored picture.
    void imageClicked(const QString& host, const QString& source);
    // Around the modal run of the statistics window, during which nothing must be saved automatically.
    void modalRunStarted();
    void modalRunFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Area { Details, Statistics, FastEdit };

    void createDetailsArea();
    void createStatsArea();
    void createFastEditArea();
    void showArea(Area area);
    void OnCatChange(int setting);

    CAppSettings* settings;
    CDataFile* datafile;
    CPreviewView* view = nullptr;
    QActionGroup* layoutGroup;

    // The item shown. The pointer counts only while the database has it under this id.
    CDataFile::slinedata* record = nullptr;
    int m_recordId = 0;
};
