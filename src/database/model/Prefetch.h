#pragma once

#include "database/model/Record.h"

#include <QVector>

#include <cstddef>

// A pass over many items waits mostly for memory: an item, its value slots and each value lie apart, and each address
// is read from the one before. Called for each item of a pass in turn, this asks for the item some steps ahead, then
// for its slots, then for its values of `fields`, so that each has arrived by the time the pass reads it. `itemAt(i)`
// gives item i of the pass, or null; `count` is their number. It changes nothing, and no result depends on it. Without
// fields the pass is taken to read no item at all.
template <typename ItemAt>
void prefetchAhead(const ItemAt& itemAt, std::size_t count, std::size_t current, const QVector<int>& fields)
{
    if (fields.isEmpty())
        return;
    constexpr std::size_t kItemSteps = 16;
    constexpr std::size_t kSlotSteps = 8;
    constexpr std::size_t kValueSteps = 4;
    if (current + kItemSteps < count)
        __builtin_prefetch(itemAt(current + kItemSteps));
    if (current + kSlotSteps < count) {
        if (const slinedata* item = itemAt(current + kSlotSteps))
            __builtin_prefetch(item->values.data());
    }
    if (current + kValueSteps < count) {
        if (const slinedata* item = itemAt(current + kValueSteps)) {
            for (const int field : fields)
                __builtin_prefetch(item->valueAt(field));
        }
    }
}
