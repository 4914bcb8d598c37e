#pragma once

#include <QString>

#include <array>
#include <vector>

class QVariant;

// A sort value (`RoleSortValue`), unpacked for many comparisons.
struct SortKey {
    static constexpr int kUnitBits = 16;
    static constexpr int kUnitsPerWord = 4;
    static constexpr int kUnitsAtStart = 8;

    SortKey() = default;
    explicit SortKey(const QVariant& value);
    // Texts, lists of texts, ints, doubles and dates.
    [[nodiscard]] static bool canHold(const QVariant& value);
    void setNumber(double value);

    QString text;
    // The first code units of the text, in its order, with zeros after its end. Most comparisons need no more, which
    // spares a look at the text, wherever it lies in memory.
    std::array<quint64, kUnitsAtStart / kUnitsPerWord> textStart{};
    double number = 0;
    bool isNumber = false;
    bool numberUnread = false; // a text, which is read as a number only when a number is compared with it
};
Q_DECLARE_TYPEINFO(SortKey, Q_MOVABLE_TYPE);

// Gives the texts their numbers when one of the keys is a number. Reading them costs more than the sort itself.
void prepareForComparison(std::vector<SortKey>& keys);

// The left key decides whether numbers or texts are compared. Texts go by code unit, capitals first.
inline bool lessThan(const SortKey& left, const SortKey& right)
{
    if (left.isNumber)
        return left.number < right.number;
    // A text that ends first has a zero where the other has a unit, and so goes first. Equal starts decide nothing:
    // the text may hold a zero of its own. The words are compared one by one: the array's own operators call memcmp.
    for (std::size_t i = 0; i < left.textStart.size(); ++i) {
        if (left.textStart[i] != right.textStart[i])
            return left.textStart[i] < right.textStart[i];
    }
    return left.text < right.text;
}
