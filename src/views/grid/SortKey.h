#pragma once

#include <QString>

#include <vector>

class QVariant;

// A sort value (`RoleSortValue`), unpacked for many comparisons.
struct SortKey {
    SortKey() = default;
    explicit SortKey(const QVariant& value);
    // Texts, lists of texts, ints, doubles and dates.
    [[nodiscard]] static bool canHold(const QVariant& value);
    void setNumber(double value);

    QString text;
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
    return left.isNumber ? left.number < right.number : left.text < right.text;
}
