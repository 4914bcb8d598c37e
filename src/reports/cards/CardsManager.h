#pragma once

#include "designer/cards/CardTemplates.h"
#include "dialogs/DialogWindow.h"

class AweasomeListWidget;
class QToolButton;

// The cards manager: lists the card templates of the database, and makes, edits and deletes them.
class CManagerThumbnailDlg : public DialogPanel
{
    Q_OBJECT

public:
    CManagerThumbnailDlg(CDataFile* datafile, CAppSettings* settings, QWidget* window);

    bool changed = false; // the templates may be other than before

    AweasomeListWidget* const list;
    QLabel* const preview;

public slots:
    void OnOk() { closeWindow(); }
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnItemChanged();

private:
    QToolButton* addCommand(const QString& text, const char* picture, int top, void (CManagerThumbnailDlg::*slot)());
    // Fills the list, and selects that row or else the last.
    void OnUpdateSettingList(int row);
    void templatesChanged(int row);
    // The place of the current row's template in the database; -1 without one.
    [[nodiscard]] int currentTemplate() const;

    CDataFile* const datafile;
    QList<CardTemplateEntry> templates; // one for each row
    QWidgetList m_buttonsForRow;
};

class CCManagerThumbnailDlgWin : public DialogWindow
{
    Q_OBJECT

public:
    CCManagerThumbnailDlgWin(CDataFile* datafile, CAppSettings* settings, QWidget* parent)
        : DialogWindow(parent), mainWidget(new CManagerThumbnailDlg(datafile, settings, this))
    {
    }

    CManagerThumbnailDlg* const mainWidget;
};
