#pragma once

class CAppSettings;
class CollectionGuard;
class QString;
class QWidget;

// Before a collection is read for the user, whose guard holds its lock: when its pictures lie outside its folder,
// names where and asks whether they are this collection's own, or whether it opens read-only. The answer holds for
// that collection and those places, and is kept in the settings by the collection's real path, never in the
// collection, which may have come from someone else. False when the user backed out.
[[nodiscard]] bool askPicturePlace(const QString& databasePath, CollectionGuard& guard, CAppSettings* settings,
                                   QWidget* parent);
