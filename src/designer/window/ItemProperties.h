#pragma once

#include "designer/window/PropertiesWidget.h"

#include <functional>

class CREPage;
class CREPageItem;
class FieldPalette;

// The rows of the property grid for one content item, and the way back from each row into the item.
class ItemProperties
{
public:
    ItemProperties() = default;
    // The item and its page must outlive the calls of apply().
    ItemProperties(CREPageItem& item, CREPage& page, const FieldPalette& palette);

    [[nodiscard]] const QVector<CPWItem>& rows() const { return m_rows; }
    // Takes rows() as the user has edited them. Only those that differ from the last time reach the item, which may
    // hold values that its rows cannot show.
    void apply(const QVector<CPWItem>& edited);

private:
    using Writer = std::function<void(const CPWItem& row)>;

    void add(const CPWItem& row, Writer writer);
    void addText(CREPageItem& item);
    void addColor(const char* caption, QColor& color);
    void addFont(QFont& font, const QString& sample);
    void addAlignment(int& alignment);
    void addChoice(const QString& caption, const QStringList& values, int& index);
    void addFrame(CREPageItem& item);
    void addBlockOrder(CREPageItem& item, CREPage& page);
    void addBarcode(CREPageItem& item, const FieldPalette& palette);
    void addField(CREPageItem& item, const FieldPalette& palette);

    QVector<CPWItem> m_rows;
    std::vector<Writer> m_writers; // one for each row
};
