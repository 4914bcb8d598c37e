#pragma once

#include <QDateTime>
#include <QString>

// Makes a file, and the folders above it. With a valid time that becomes its modification time.
void putFile(const QString& path, const QByteArray& content, const QDateTime& modified = {});

// Empty when the file cannot be read.
QByteArray contentOf(const QString& path);
