#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

struct FileFailure;

// A collection's pictures belong in the folder beside its file. When they lie elsewhere, as when the picture folder is
// a link to a folder on another disk, or to another collection's, this collection would delete what it does not use
// there: the user says first whether the place is this collection's own.

// The places outside the collection's folder where its pictures lie: the picture folder's real place when the folder
// is a link elsewhere, and the folders that links among its pictures lead to, outside both. Empty when none.
[[nodiscard]] QStringList picturePlacesOutside(const QString& databasePath);

// A picture of the collection as it may leave it, for a report or an export: its own bytes, without what a camera
// wrote beside it. A picture that is a link leading out of the collection's folder and out of its picture folder is
// not the collection's, and is not handed out; nor is anything but a regular file. `imageFolder` is the store's.
[[nodiscard]] std::optional<QByteArray> outgoingPicture(const QString& picturePath, const QString& imageFolder,
                                                        FileFailure* failure = nullptr);
