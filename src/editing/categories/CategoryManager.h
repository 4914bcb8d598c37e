#pragma once

#include "editing/categories/TagValues.h"
#include "widgets/IconButtons.h"

#include <QWidget>

class CAppSettings;
class CheckBoxCEListWidget;
class QLabel;

// The editor of a Tags field: a check list of the field's values over a row of buttons.
class CCategoryManager : public QWidget
{
    Q_OBJECT

public:
    CCategoryManager(bool* unmarkFlag, CDataFile* datafile, CAppSettings* settings, int fieldIndex, QWidget* parent,
                     double scale);

    void setCategories(const QStringList& names, const QList<int>& ticked, bool newItem);
    // Lets go of the rows and the record, until setCategories() fills the list again.
    void clearCategories();
    // Reads the ticked rows into `checkedIndexes`. While they are those of setCategories(), that list stays as it
    // was given, with its order and the ids that name no row.
    void updateCheckedList();
    void selectNone() { OnSelNone(); }

    // The item being edited. The manager dialog renumbers its tags, wherever it lives.
    slinedata* record = nullptr;
    CheckBoxCEListWidget* const list;
    QList<int> checkedIndexes;

signals:
    // The manager dialog has removed or reordered values. The database's items, its template record and `record` are
    // done; the receiver applies this to any other copy of an item that it keeps.
    void tagsRenumbered(const TagRenumbering& renumbering);

public slots:
    // The "Manager" button.
    void OnDeleteCat();
    void OnSelAll();
    void OnSelNone();
    // Takes back the mass-edit mark.
    void ready();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void addButton(int glyph, const QString& toolTip, void (CCategoryManager::*slot)());
    void layOutButtons(int bandTop);
    void refill(const QList<int>& ticked);
    void followRenumbering(const TagRenumbering& renumbering);

    QLabel* const separatorLabel;
    QList<IconButtonHolder> buttonHolders;
    const double scale;
    const int fieldIndex;
    CDataFile* const datafile;
    CAppSettings* const settings;
    bool* const unmarkFlag;
    QList<int> m_givenIndexes;
};
