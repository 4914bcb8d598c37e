#pragma once

#include "dialogs/DialogWindow.h"
#include "newcollection/CollectionBuilder.h"
#include "structure/CollectionIconList.h"

class AweasomeComboBox;
class QLineEdit;

// The new-collection wizard: asks for the place, the names, the type and the icon. It writes nothing to disk.
class CNewFileDlg : public DialogPanel
{
    Q_OBJECT

public:
    enum class Mode {
        BuiltInType,  // "Create" builds the chosen type in the database given
        FromTemplate, // the caller applies identity() to its template
        PlaceOnly,    // for a database that exists elsewhere: only the folder and the file name are asked for
    };
    enum Result : int { Cancelled = -1, Created = 0 };

    // Only BuiltInType needs the database, and only FromTemplate the bytes. Both must outlive the window.
    CNewFileDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window, Mode mode,
                const QByteArray* templateBytes);

    // Shows the folder and proposes a file name that is free in it: `fileName` or "mycollection", numbered if need be.
    void makeUniqueName(const QString& folder, const QString& fileName = {});
    [[nodiscard]] CollectionIdentity identity() const;

    QLineEdit* fileNameEdit = nullptr;
    QLineEdit* locationEdit = nullptr; // ends with a slash
    QPushButton* browseButton = nullptr;
    QLineEdit* collectionNameEdit = nullptr;
    AweasomeComboBox* typeCombo = nullptr;
    CollectionIconList* iconList = nullptr;
    QPushButton* customIconButton = nullptr;
    QPushButton* showAllButton = nullptr;
    AweasomeComboBox* previewCountCombo = nullptr;
    AweasomeComboBox* previewQualityCombo = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* createButton = nullptr;

    Result result = Cancelled;
    QString resultPath; // of the new database file

protected:
    void paintCaptions(QPainter& painter) override;

private:
    void createNameControls();
    void createIconControls();
    void createPreviewControls();
    QLineEdit* addLineEdit(const QRect& place);
    AweasomeComboBox* addComboBox(const QRect& place);

    void setLocation(const QString& folder);
    [[nodiscard]] int docType() const;
    [[nodiscard]] bool validateNames();
    void OnOk();
    void OnBrowse();

    void fillTypeList();
    void showTemplateOptions();
    void OnColTypeChanged();
    void OnCustomIcon();
    void slotShowAllIcon();

    CDataFile* datafile;
    const QByteArray* templateBytes;
    const Mode mode;
};

class CNewFileDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CNewFileDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent, CNewFileDlg::Mode mode,
                   const QByteArray* templateBytes = nullptr)
        : DialogWindow(parent), mainWidget(new CNewFileDlg(datafile, settings, this, mode, templateBytes))
    {
    }

    CNewFileDlg* const mainWidget;
};
