#pragma once

#include <QDataStream>
#include <QDateTime>
#include <QString>

// Makes a file, and the folders above it. With a valid time that becomes its modification time.
void putFile(const QString& path, const QByteArray& content, const QDateTime& modified = {});

// Empty when the file cannot be read.
QByteArray contentOf(const QString& path);

// The values as the program's files hold them.
template <typename... Values>
QByteArray streamed(const Values&... values)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    (out << ... << values);
    return bytes;
}
