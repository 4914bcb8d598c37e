#pragma once

#include <QByteArray>

// A database file of any format version, written with a plain QDataStream and none of the program's own writer.
// It has a field of every type code from 0 to 16 and one of the unknown code 99, in that order; two items; a person
// when it is a books collection; and a saved filter. No stored value is its member's default.
struct SampleFile {
    int version = 535;
    int docType = 3;
    const char* magic = "CuratorixSuiteFile->";

    QByteArray bytes() const;
};
