#pragma once

#include "widgets/aweasome/AweasomeBox.h"

#include <QWidget>

class AweasomeAction;
class AweasomeDoubleButtonVertical_PopupMenu;
class AweasomeDropDownComboBox;
class AweasomeDropDownList;
class AweasomePopupMenuColumnar;
class CAppSettings;
class CAppStyle;
class QLabel;
class QScrollArea;
class QToolButton;
class QWheelEvent;

// The ribbon: five pages of command controls, of which one is visible. It builds and colours the controls and knows
// nothing of the commands; its owner connects them. No member is null, and the ribbon owns them all.
class CTab : public QWidget
{
    Q_OBJECT

public:
    explicit CTab(CAppSettings* settings, QWidget* parent = nullptr);

    // The glyph scale of the entries of the ribbon's menus.
    double iconScale() const { return m_iconScale; }

    void clearSortCombos();
    // The colour of the entry under the mouse in all menus.
    void setComboAccentColor(const QColor& color);
    // One colour for all glyphs and captions, in place of the pages' own.
    void updateColors(const QColor& color);
    void updateBackground();
    // Grows the pages, their controls, captions and menus by the settings' text scale, from the plain sizes each time.
    // A page wider than the ribbon scrolls sideways. The owner gives the ribbon its new height().
    void applyTextScale();
    // With room for the scroll bar below the pages while the page shown is wider than the ribbon. The ribbon keeps to
    // it as its width or its page changes.
    [[nodiscard]] int heightAtScale(int plainHeight);

    CAppSettings* const settings;
    CAppStyle* const appstyle;

    QWidget* m_pPagesWidget = nullptr;
    QScrollArea* m_pPagesScroller = nullptr; // which holds the pages
    QLabel* m_pHomePage = nullptr;
    QLabel* m_pFilePage = nullptr;
    QLabel* m_pToolsPage = nullptr;
    QLabel* m_pSettingPage = nullptr;
    QLabel* m_pHelpPage = nullptr;

    // Hidden.
    QToolButton* m_pOpenIconButton = nullptr;
    QToolButton* m_pSaveIconButton = nullptr;

    // Home
    AweasomeDoubleButtonVertical* m_pListSplitButton = nullptr;
    AweasomePushButton* m_pListButton = nullptr;
    AweasomePushButton* m_pGridScaleButton = nullptr;
    AweasomeDoubleButtonVertical* m_pThumbSplitButton = nullptr;
    AweasomeDoubleButtonVertical_PopupMenu* m_pDetailsSplitButton = nullptr;
    AweasomePushButton* m_pDetailsButton = nullptr;
    AweasomePopupMenuColumnar* m_pDetailsMenu = nullptr;
    AweasomePushButton* m_pEditButton = nullptr;
    AweasomeDoubleButtonVertical_PopupMenu* m_pStatSplitButton = nullptr;
    AweasomePushButton* m_pStatButton = nullptr;
    AweasomeAction* m_pStatManagerAction = nullptr;
    AweasomePushButton* m_pRefreshButton = nullptr;
    AweasomePushButton* m_pFilterButton = nullptr;
    AweasomePushButton* m_pTagsButton = nullptr;
    QWidget* m_pSortPanel = nullptr;
    AweasomeDropDownComboBox* m_pSortCombo = nullptr;
    AweasomeDropDownComboBox* m_pSubSortCombo = nullptr;
    AweasomeFastSearch* m_pFastSearch = nullptr;

    // File
    AweasomeDropDownList* m_pSaveAsList = nullptr;
    AweasomeAction* m_pSaveCopyAction = nullptr;
    AweasomeAction* m_pSaveTemplateAction = nullptr;
    AweasomeDropDownList* m_pReportList = nullptr;
    AweasomePushButton* m_pPrintButton = nullptr;
    AweasomeDropDownList* m_pImportList = nullptr;
    AweasomeAction* m_pImportCsvAction = nullptr;
    AweasomeAction* m_pImportDropboxAction = nullptr;
    AweasomeDropDownList* m_pExportList = nullptr;
    AweasomeAction* m_pExportCsvAction = nullptr;
    AweasomeAction* m_pExportVisibleCsvAction = nullptr;
    AweasomeAction* m_pSendDropboxAction = nullptr;

    // Tools
    AweasomePushButton* m_pDefaultValuesButton = nullptr;
    AweasomePushButton* m_pEditTemplateButton = nullptr;
    AweasomePushButton* m_pAuthorsButton = nullptr;
    AweasomePushButton* m_pDbSettingsButton = nullptr;
    AweasomePushButton* m_pUserFilesButton = nullptr;
    AweasomePushButton* m_pCurrencyDateButton = nullptr;
    AweasomePushButton* m_pCalculateButton = nullptr;
    AweasomePushButton* m_pReplaceButton = nullptr;
    AweasomePushButton* m_pRefreshDbButton = nullptr;
    AweasomePushButton* m_pTrashButton = nullptr;

    // Setting
    AweasomePushButton* m_pPreferencesButton = nullptr;
    AweasomeDropDownList* m_pStyleList = nullptr;
    AweasomePushButton* m_pPasswordButton = nullptr;
    AweasomePushButton* m_pBackupButton = nullptr;
    AweasomePushButton* m_pBackupManagerButton = nullptr;
    AweasomePushButton* m_pUpdateScriptsButton = nullptr;
    AweasomePushButton* m_pCheckUpdatesButton = nullptr;
    AweasomeDropDownList* m_pLayoutList = nullptr;

    // Help
    AweasomePushButton* m_pUserGuideButton = nullptr;
    AweasomePushButton* m_pAboutButton = nullptr;
    AweasomePushButton* m_pContactButton = nullptr;
    AweasomePushButton* m_pFeatureRequestButton = nullptr;
    AweasomePushButton* m_pBugReportButton = nullptr;
    AweasomePushButton* m_pSendLogsButton = nullptr;

    // Entries that the owner puts into menus of its own.
    AweasomeAction* m_pThumbSetAction = nullptr;
    AweasomeAction* m_pThumbScaleAction = nullptr;
    AweasomeAction* m_pLayoutManagerAction = nullptr;

    // Where a page wider than the ribbon is shown: it starts at a control and ends after the last control that fits
    // whole. The arrows at the ends show that more lies there: a click moves it a view on,
    // a notch of the wheel a control.
    [[nodiscard]] QRect shownPart() const;
    AweasomePushButton* m_pMoreLeft = nullptr;
    AweasomePushButton* m_pMoreRight = nullptr;

signals:
    void signalRepaint();

public slots:
    // Each widens the other sort combo to the one that has changed.
    void sortPanel_sortingSizeChanged(QSize size);
    void sortPanel_subSortingSizeChanged(QSize size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPages();
    [[nodiscard]] const QLabel* shownPage() const;
    [[nodiscard]] int shownPageWidth() const;
    [[nodiscard]] bool pagesScroll() const;
    // The left and right ends of the shown page's controls, in the pages' places, left to right.
    [[nodiscard]] QVector<QPair<int, int>> controlSpans() const;
    [[nodiscard]] int arrowWidth() const;
    // Puts the first shown control at `offset`, or at the last control's start before it, and shows as many whole
    // controls after it as fit between the arrows.
    void showPagesFrom(int offset);
    // By `steps` controls, to the right when positive.
    void scrollByControls(int steps);
    void scrollByView(bool right);
    void wheelSideways(QWheelEvent* event);
    void createPictureButtons();
    void createHomePage();
    void createViewButtons(AweasomeButtonBox& box);
    void createSortPanel();
    void createFilePage();
    void createToolsPage();
    void createSettingPage();
    void createHelpPage();
    void createLooseActions();
    QList<AweasomeDropDownList*> dropDownLists() const;
    // The push buttons that stand on the pages themselves.
    QList<AweasomePushButton*> plainButtons() const;

    const double m_iconScale = 0.8;
    int m_plainHeight = 0; // that the owner asked for, at the plain text size
    int m_wheelRest = 0;   // of a wheel turned by less than a notch, as touch pads do
    bool m_placingPages = false;
    const QLabel* m_lastShownPage = nullptr;
};
