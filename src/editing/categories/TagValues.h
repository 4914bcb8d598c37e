#pragma once

#include <QList>
#include <QVector>

class CDataFile;
struct slinedata;

// An item stores its tags as positions in the values of a Tags field. Whoever removes or reorders values must
// renumber every such list exactly once.
class TagRenumbering
{
public:
    TagRenumbering() = default;
    // `kept` lists the old positions of the values that remain, in their new order.
    TagRenumbering(int fieldIndex, int valueCount, const QVector<int>& kept);

    void apply(QList<int>& tags) const;
    void apply(slinedata& record) const;

private:
    int m_fieldIndex = -1;
    QVector<int> m_newIds; // by old position
    int m_removedCount = 0;
};

// For each value of a Tags field, the number of items that carry it.
[[nodiscard]] QVector<int> countTaggedItems(const CDataFile& database, int fieldIndex);

// Leaves the field the values at the old positions `kept`, in that order, and renumbers all items and the template
// record. The result is for the tag lists that are held elsewhere.
TagRenumbering rearrangeTagValues(CDataFile& database, int fieldIndex, const QVector<int>& kept);
