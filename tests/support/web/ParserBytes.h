#pragma once

#include <QStringList>

// A parser file with one entry: "shop", with the values "a" and "b".
QByteArray parserBytes(const QString& version, const QString& format, quint32 fileVersion = 2);
