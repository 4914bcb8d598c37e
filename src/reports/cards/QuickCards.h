#pragma once

#include "dialogs/DialogWindow.h"

#include <QStringList>

class AweasomeComboBox;
class AweasomeSpinBox;
class CDataFile;
class CREPage;
class FieldTileColumn;
class FieldTile;

// The quick cards creator: the user drags fields under and beside the item's icon, and goes on in the designer with
// the card that this makes.
class CThumbnailSetting : public DialogPanel
{
    Q_OBJECT

public:
    enum Result { NothingSaved = 0, CardSaved = 1 };

    CThumbnailSetting(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    Result result = NothingSaved; // a saved card is the last of the database's templates

    FieldTileColumn* const bottomList;
    FieldTileColumn* const rightList;
    FieldTileColumn* const availableList;
    AweasomeSpinBox* const cardSizeBox;
    AweasomeSpinBox* const iconSizeBox;
    AweasomeComboBox* const backgroundBox;
    QLabel* const preview;

public slots:
    void OnOk();
    void OnItemSelected(FieldTile* tile);
    void slotLoadPreview();

protected:
    void paintCaptions(QPainter& painter) override;

private:
    FieldTileColumn* addList(int left, bool keepsDrops);
    AweasomeSpinBox* addSpinBox(int top, int maximum);
    void fillLists();
    void fillBackgrounds();
    // From the controls as they stand.
    void buildCard(CREPage& page) const;

    CDataFile* const datafile;
};

class CThumbnailSettingWin : public DialogWindow
{
    Q_OBJECT

public:
    CThumbnailSettingWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CThumbnailSetting(datafile, settings, this))
    {
    }

    CThumbnailSetting* const mainWidget;
};
