#pragma once

class CAppSettings;
class CDataFile;
class CollectionGuard;
class QString;
class QWidget;

// When pictures of a collection lie outside it, names what and where, and asks whether they are this collection's own
// or whether it opens read-only. The answer holds for that collection and what lies outside it, and is kept in the
// settings, never in the collection, which may have come from someone else. False when the user backed out.

// Before the open, while the collection that is open stays so: a Cancel leaves it as it was. Nothing is asked about a
// collection that the user agreed to open read-only, as another program has it.
[[nodiscard]] bool askPicturePlaceFirst(const QString& databasePath, CDataFile* datafile, QWidget* parent);

// Once its guard holds the lock of the collection about to be read, the answer goes to the guard. Asks only when
// what lies outside changed since it was answered.
[[nodiscard]] bool askPicturePlace(const QString& databasePath, CollectionGuard& guard, CAppSettings* settings,
                                   QWidget* parent);
