#pragma once

#include "dialogs/DialogWindow.h"

class AweasomeCheckBox;
class AweasomeComboBox;
class AweasomeTableWidget;
class CDataFile;
class CollectionIconList;
class QLineEdit;

// The general settings of a database in a first step, the captions of its fields in a second. Finish stores the name,
// the icon, the picture size, the order of author names and the captions. The thumbnail options, the title field and
// the wish to localize are left for the caller to read and to act on.
class CDBStructureDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum Result : int { Cancelled = -1, Finished = 0 };
    enum Column : int { KeyColumn, NameColumn, TypeColumn };

    CDBStructureDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    void OnOk();
    void OnStep1();
    void OnStep2();
    void OnCustomIcon();
    void OnShowAll();
    void OnCancel();
    // Localizing replaces the captions, so their step can be skipped.
    void OnCurLang(bool isChecked);

    QLineEdit* nameEdit = nullptr;
    AweasomeComboBox* maxImageSizeBox = nullptr;
    AweasomeCheckBox* nameOrderBox = nullptr; // null unless it is a books collection
    AweasomeCheckBox* localizeBox = nullptr;
    AweasomeComboBox* previewCountBox = nullptr; // of these two, the index plus 1 is the setting
    AweasomeComboBox* previewQualityBox = nullptr;
    AweasomeComboBox* titleFieldBox = nullptr;
    CollectionIconList* iconList = nullptr;
    QPushButton* customIconButton = nullptr;
    QPushButton* showAllButton = nullptr;
    AweasomeTableWidget* fieldTable = nullptr;
    QPushButton* finishButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* cancelButton = nullptr;

    int result = Cancelled;
    bool nameOrderChanged = false;

protected:
    void paintCaptions(QPainter& painter) override;

private:
    void createNameAndSize();
    void createIconControls();
    void createOptions();
    void createPreviewControls();
    void createFieldTable();
    QWidget* addPage(const QRect& place);
    AweasomeComboBox* addComboBox(const QRect& place);
    AweasomeCheckBox* addCheckBox(const char* text, const QRect& place);
    void fillFieldTable();
    void showStep(const QWidget* page);

    void applyNameOrder();
    void applyGeneralSettings();
    void applyFieldNames();

    CDataFile* const datafile;
    QWidget* step1Page = nullptr;
    QWidget* step2Page = nullptr;
};

class CDBStructureDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CDBStructureDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CDBStructureDlg(datafile, settings, this))
    {
    }

    // 0 when no field is offered.
    [[nodiscard]] int getTitleFieldIndex() const;

    CDBStructureDlg* const mainWidget;
};
