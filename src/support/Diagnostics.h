#pragma once

#include <QString>

// Leaves the function when `pointer` is null, logging "ERR <code> <pointer> == NULL". The code tells the place in a
// user's log. A function with a result names it last:
//
//     KZ_RETURN_IF_NULL(datafile, 32141569);
//     KZ_RETURN_IF_NULL(m_pStorage, 5120, false);
#define KZ_RETURN_IF_NULL(pointer, code, ...)                                                                          \
    do {                                                                                                               \
        if (Q_UNLIKELY(!(pointer))) {                                                                                  \
            qDebug("ERR %s %s == NULL", #code, #pointer);                                                              \
            return __VA_ARGS__;                                                                                        \
        }                                                                                                              \
    } while (false)

// A trace line that stays out of the log: its logging category, "kz.trace", is switched off.
void debugMessage(const QString& text);
