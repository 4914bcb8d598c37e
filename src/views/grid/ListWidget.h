#pragma once

#include "views/grid/CategorySelection.h"
#include "views/grid/DataGridView.h"
#include "views/grid/ListView.h"
#include "views/grid/ScaleMenu.h"

#include <QSlider>

class CStorage;
class DataFileGridDataProvider;
class iconDelegate;
class viewItemDelegate;
struct sFormulaElement;

// The items area of the main window: the grid and the card view, stacked, on the same rows with one selection. The
// owner shows one of the two, connects the sliders and, for dropped pictures, enables drops.
class CListWidget : public QWidget
{
    Q_OBJECT

public:
    // Row heights, before the text scale.
    static constexpr int kMinRowHeight = 22;
    static constexpr int kMaxRowHeight = 176;
    // Card zooms, in percent.
    static constexpr int kMinZoom = 25;
    static constexpr int kNormalZoom = 100;
    static constexpr int kMaxZoom = 400;
    // The index of the built-in card; the database's own count from 0.
    static constexpr int kDefaultCard = -1;

    // All four must outlive the list. `fastSearchParam` says in which columns the hits of the quick search are marked.
    CListWidget(CStorage* storage, CAppSettings* settings, CDataFile* data, const sFormulaElement* fastSearchParam,
                QWidget* parent = nullptr);

    QWidget* const wvbkg; // behind the grid, and shown with it
    CDataGridView* const dataGrid;
    CListView* const thumbview;

    CMenu* const scaleMenu;
    QLabel* const sliderContainer;
    QSlider* const zoomSlider;
    QLabel* const zoomLabel;
    QSlider* const rowHeightSlider;
    PixLabel* const rowHeightLabel;

    // Not copied: it is read at every refill of the grid. Until one is set, no row is shown.
    void setCategorySelection(const CategorySelection* selection);

    // Points both views at the database, and takes up its chosen card with the zoom stored for it. Cards that are
    // shown also do this by themselves at every refill of the grid.
    void updateThumbs(CDataFile* cdata);
    // Resizes the cards and moves the slider, which emits nothing. The selection stays.
    void setZoom(int percent);

    [[nodiscard]] static int chosenCard(const CDataFile* data);
    static void chooseCard(int cardIndex, CDataFile* data);
    [[nodiscard]] static int zoomForCard(int cardIndex, const CDataFile* data);
    static void storeThumbScale(int cardIndex, int percent, CDataFile* data);
    // Deletes a template with its zoom. The chosen card stays the same one, or becomes the default card.
    static void removeCard(int cardIndex, CDataFile* data);

public slots:
    // Both open the slider popup under the ribbon button. The first moves its slider to `rowHeight` without a signal.
    // Each label follows its slider by itself.
    void slotPopupScaleGrid(const QWidget* button, int rowHeight);
    void slotPopupScaleThumbs(const QWidget* button);

signals:
    void pleaseCrateItemsFromImages(const QStringList& paths);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildViews(CStorage* storage, const sFormulaElement* fastSearchParam);
    void placePictureColumn();
    void loadChosenCard();
    // After a sort, in the grid and among the cards alike.
    void keepCurrentInView();
    void buildScaleMenu();
    void showScaleValues();
    void popUpScaleMenu(const QWidget* button, QSlider* slider);
    void askToCreateItems(const QStringList& paths);

    CDataFile* data;
    CAppSettings* const settings;
    DataFileGridDataProvider* m_provider = nullptr; // owned by the model
    iconDelegate* iconColumnDelegate = nullptr;
    viewItemDelegate* cardDelegate = nullptr;
    int m_pictureColumn = -1;
    QSize m_cardSize; // that the cards were last laid out for
};
