#pragma once

#include <QString>

class QVariant;

// A sort value (`RoleSortValue`), unpacked for many comparisons.
struct SortKey {
    SortKey() = default;
    explicit SortKey(const QVariant& value);
    // Texts, lists of texts, ints, doubles and dates.
    [[nodiscard]] static bool canHold(const QVariant& value);

    QString text;
    double number = 0;
    bool isNumber = false;
};
Q_DECLARE_TYPEINFO(SortKey, Q_MOVABLE_TYPE);

// The left key decides whether numbers or texts are compared. Texts go by code unit, capitals first.
inline bool lessThan(const SortKey& left, const SortKey& right)
{
    return left.isNumber ? left.number < right.number : left.text < right.text;
}
