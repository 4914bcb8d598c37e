#pragma once

#include "database/DataFile.h"
#include "dialogs/DialogWindow.h"

#include <array>

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeListWidget;
class CLMItem;
class FieldTile;
class FieldTileColumn;

// Arranges the fields of the item preview, on copies of the database's layouts that Ok stores as its layout strings.
// Only "Hide Empty Fields" reaches the database at once, for the preview, and is put back when the dialog goes.
class CLayoutManagerDlg : public DialogPanel
{
    Q_OBJECT

public:
    struct Places; // of the zones and the side column, at the normal text size

    CLayoutManagerDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);
    ~CLayoutManagerDlg() override;

    // The controls for a tile's title, or for its value.
    struct TextControls {
        QPushButton* font;
        QPushButton* color;
        AweasomeCheckBox* hidden;
    };

    bool accepted = false;

    std::array<FieldTileColumn*, ZONE_HEADER_RIGHT + 1> zones{}; // by LAYOUT_ZONE, each of CLMItems
    TextControls titleControls{};
    TextControls valueControls{};
    AweasomeComboBox* alignmentCombo = nullptr;
    AweasomeComboBox* imageNameCombo = nullptr;
    AweasomeComboBox* separatorCombo = nullptr;
    AweasomeComboBox* templateCombo = nullptr;
    AweasomeListWidget* layoutList = nullptr;

signals:
    // After every change. The layout lasts only for the call.
    void previewData(const CDataFile::layoutType* data);

public slots:
    void OnExit();
    void OnOk();
    void OnItemSelected(FieldTile* tile);
    void slotAddSetting();
    void slotDelSetting();
    // Makes the tiles of the current layout.
    void slotSelectSetting();
    // Makes the current layout anew from the tiles.
    void slotDroped();
    void slotHiddenEF(bool isChecked);

protected:
    void paintCaptions(QPainter& painter) override;

private:
    // Which members of a layout entry a row of TextControls edits.
    struct TextMembers {
        QFont layoutFieldType::*font;
        QColor layoutFieldType::*color;
        bool layoutFieldType::*visible;
    };
    struct Choice {
        const char* caption;
        const char* value;
    };

    void createZones();
    TextControls createTextControls(const TextMembers& members, int boxY, int buttonY);
    void createCombos();
    AweasomeComboBox* addCombo(int y, std::initializer_list<Choice> choices);
    void createLayoutList();
    AweasomeCheckBox* addCheckBox(const char* text, const QRect& geometry);

    // Does nothing while no tile is selected.
    void changeTile(const std::function<void(layoutFieldType& look)>& change);
    void chooseFont(QFont& font);
    void openZoneSettings(const QString& zoneKey);
    void updateControls();
    // Null while the database has no layouts.
    [[nodiscard]] layoutType* currentLayout();

    CDataFile* const datafile;
    QList<layoutType> m_layouts;
    QMap<QString, QString> m_dbSettings;
    const bool m_savedHideEmpty;
    const Places& m_places;
    CLMItem* m_selectedTile = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QLabel* m_sampleLabel = nullptr;
};

class CLayoutManagerDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CLayoutManagerDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CLayoutManagerDlg(datafile, settings, this))
    {
    }

    CLayoutManagerDlg* const mainWidget;
};
