#pragma once

#include "designer/editor/PageEditor.h"
#include "designer/window/ItemProperties.h"
#include "dialogs/DialogWindow.h"

#include <optional>

class CIconList;
class CILItem;
class CPaperSizeDlg;
class CReportPEPages;
class CStatusWidget;
class QSplitter;
struct PaletteEntry;

// Page units in one unit of a card's size, as the user enters it.
constexpr double kUnitsPerCardUnit = 1.18;

// One of the designer's three columns.
class CReportCreatorPanel : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void updateWidgetGeometry();

protected:
    void resizeEvent(QResizeEvent*) override { emit updateWidgetGeometry(); }
};

// The designer, in which the user lays out a report or a card:
//
//     CReportCreatorWin window(datafile, settings, parent, CReportCreator::Cards);
//     window.creator->templateIndex = index;
//     if (window.creator->pageEditor->loadBytes(datafile->doc.cardTemplates[index]))
//         window.exec();
//
// Drawing a layout needs no designer, only a ReportDocument.
class CReportCreator : public DialogPanel
{
    Q_OBJECT

public:
    enum Mode {
        Report, // saved in the images folder of the database, under the page editor's `fileName`
        Cards,  // one page, saved in the database's `cardTemplates`
    };

    struct Places; // of the window's smallest size and of the tool buttons, at the normal text size

    CReportCreator(CDataFile* datafile, CAppSettings* settings, QWidget* window, Mode mode);

    const Mode mode;
    int templateIndex = -1; // the card's place in `cardTemplates`; with -1 the first Save appends it
    int notSaved = -1;      // 0 from the first Save on, whatever is changed later

    CReportPE* pageEditor = nullptr; // holds the document, and starts with a new one
    CReportPEPages* pagesWidget = nullptr;
    FieldPalette* fieldTree = nullptr;
    CPropertiesWidget* propertiesWidget = nullptr;
    CStatusWidget* statusLine = nullptr; // says what a Save did

    // Needed after pages were added or renamed from outside; a load or a new report is noticed.
    void updatePageLists();
    // Offers to save what is not saved. False when that fails, or when the question is closed unanswered.
    [[nodiscard]] bool mayClose();

public slots:
    void OnOk();
    void OnCancel() { closeWindow(); }
    void OnProperties();

    // `pos` is in the page editor's viewport.
    void OnAddField(QPoint pos);
    void OnBlockItemDropped(CILItem* icon, QPoint globalPos);
    void OnPageSelectionChanged();
    void OnPropertyChanged();

    void OnAddBlock();
    void OnDelBlock();
    void OnBlockProp();
    void OnAddPage();
    void OnDelPage();
    void OnPageProp();
    void OnListDrop();
    void OnBlockDrop();
    void OnPageSelected(CILItem* icon);

private:
    // ReportCreator.cpp
    CReportCreatorPanel* addPanel();
    void buildPagesPanel();
    void buildEditorPanel();
    void buildToolButtons(const Places& places);
    void buildFieldsPanel();
    void OnUpdateWidgetGeometry();
    void updateCommandStates();
    void resizeEvent(QResizeEvent* event) override;

    // DocumentCommands.cpp
    // Reports its own failure.
    bool save();
    [[nodiscard]] bool store(const QByteArray& layout);
    void prepareCardProperties(CPaperSizeDlg* dialog);
    void slotOnBackground(QWidget* parent);

    // ItemCommands.cpp
    CREPageItem* placeEntry(const PaletteEntry& entry, const CReportPE::ItemPlace& place);
    void placeCaption(const PaletteEntry& field, const CReportPE::ItemPlace& place);
    // Shows the page with the item selected, so that a drop that went into a block is seen there, and can be set up.
    void showDroppedItem(CREPage* page, CREPageItem* item);
    [[nodiscard]] QImage askImage();

    // PageCommands.cpp
    void showPage(CREPage* page);
    void deleteSelectedPage(const CIconList* list);

    CDataFile* const datafile;
    // The layout as it was last saved, or read from where it is kept; none for a new one, which is kept nowhere yet.
    std::optional<QByteArray> m_savedLayout;
    background chosenBackground; // applied by every later Ok of the card's properties
    ItemProperties m_properties; // of the item whose rows the grid shows

    QSplitter* const splitter;
    CReportCreatorPanel* pagesPanel = nullptr;
    CReportCreatorPanel* editorPanel = nullptr;
    CReportCreatorPanel* fieldsPanel = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* closeButton = nullptr;
    QLabel* propertiesLabel = nullptr;
    QWidgetList m_buttonsForSelection;
};

class CReportCreatorWin : public DialogWindow
{
    Q_OBJECT

public:
    CReportCreatorWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent, CReportCreator::Mode mode)
        : DialogWindow(parent), creator(new CReportCreator(datafile, settings, this, mode))
    {
    }

    CReportCreator* const creator;

    // Every way of closing the window ends here.
    void reject() override
    {
        if (creator->mayClose())
            DialogWindow::reject();
    }
};
