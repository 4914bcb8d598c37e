#pragma once

#include "designer/page/PageItem.h"
#include "widgets/aweasome/AweasomeItemViews.h"

// What an entry of the palette puts on the page.
struct PaletteEntry {
    QString caption;
    CREPageItem::ItemKind kind;
    QString fieldKey;
    QString text;
    QSize size; // a picture brings its own
    bool isField = false;
    bool fixedBinding = false;
    bool staticText = false;
};

// A field that the "Field" row of an item offers.
struct FieldChoice {
    QString key;
    QString caption;
};

// The tree of fields, variables and objects that are dragged onto the page. It shows the structure of the database as
// it was at construction.
class FieldPalette : public AweasomeTreeWidget
{
    Q_OBJECT

public:
    FieldPalette(const CDataFile& datafile, CAppSettings* settings, bool forCards, QWidget* parent);

    // Null when nothing or a group is selected.
    [[nodiscard]] const PaletteEntry* selectedEntry() const;
    // The listed fields that a text, or a bar code, can show.
    [[nodiscard]] const QVector<FieldChoice>& textFields() const { return m_textFields; }
    [[nodiscard]] const QVector<FieldChoice>& barcodeFields() const { return m_barcodeFields; }

protected:
    void startDrag(Qt::DropActions supportedActions) override;

private:
    QTreeWidgetItem* addGroup(const char* caption, const char* icon);
    void addEntry(QTreeWidgetItem* group, const PaletteEntry& entry);
    void addFields(const CDataFile& datafile, bool forCards);
    void addVariables(bool forCards);
    void addObjects(bool forCards);

    QHash<const QTreeWidgetItem*, PaletteEntry> paletteItems;
    QVector<FieldChoice> m_textFields;
    QVector<FieldChoice> m_barcodeFields;
};
