#pragma once

#include "support/TestFiles.h"
#include "support/database/TestCollection.h"

#include <QByteArray>
#include <QDataStream>
#include <QMetaType>

#include <limits>

// A collection file damaged in a way that still loads, for journeys that take it through the whole program. Run under
// AddressSanitizer and UBSan, they find the views that believe a stored index or count.
//
//     QTest::newRow("ratings beyond both ends") << Damage{[](TestCollection& c) { ... }};
//     ...
//     QFETCH(Damage, damage);
//     useDamagedFile(damage);

// What is done to the collection before it is saved, and to the bytes of the file after that. Either may be null.
struct Damage {
    void (*inModel)(TestCollection& c) = nullptr;
    void (*inFile)(QByteArray& bytes) = nullptr;
};
Q_DECLARE_METATYPE(Damage)

namespace Damaged {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The three items of the collection: "Full" with two pictures and an icon, "Plain" with the defaults, and "Second",
// full, with one picture and an icon.
enum Item { Full, Plain, Second, ItemCount };
slinedata& item(TestCollection& c, Item which);

// Fails the test unless `from` occurs exactly once.
void replaceOnce(QByteArray& bytes, const QByteArray& from, const QByteArray& to);
// Changes the type code of a field of TestCollection, found by its key and caption.
void retype(QByteArray& bytes, const QString& key, int fromType, int toType);

} // namespace Damaged

// Makes the collection, damages and saves it, then opens it in the program. There it is shown in the grid, sorted by
// every column, in the three panes of the preview, the cards, a quick search and the database manager; each item is
// opened in the entry dialog and closed with Ok, and a mass edit gives all of them the title "Mended". It is
// exported as CSV, a web site and a PDF list, saved, started again with, and shown once more.
void useDamagedFile(const Damage& damage);
