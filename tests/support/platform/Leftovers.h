#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a writer of `target` leaves when it is stopped midway: its temporary file beside the target, held by nobody.
// Returns its path.
QString leftTemporaryOf(const QString& target, const QByteArray& content = "left by a stopped write");

// The names of the program's temporary files in the folder, whoever holds them.
QStringList temporariesIn(const QString& folder);
