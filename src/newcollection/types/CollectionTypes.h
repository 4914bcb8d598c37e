#pragma once

#include "newcollection/types/FieldSets.h"

// How a type fits one field of its set to its own vocabulary.
struct FieldChange {
    const char* key;
    const char* caption;             // null keeps the set's
    QStringList values = {};         // always replaces the set's
    FIELD_TYPE type = FIELD_INVALID; // by default these two stay
    int width = 0;
};

// A built-in collection type.
struct sDocTypeItem {
    int id;       // written to database files as `docType`: never renumber
    QString name; // shown untranslated
    FieldSet (*fieldSet)();
    QVector<FieldChange> changes = {};
};

// In the order in which they are offered.
[[nodiscard]] const QVector<sDocTypeItem>& builtInTypes();

// The fields of a new collection. An unknown type gets the generic set.
[[nodiscard]] FieldSet fieldsOfType(int docType);
