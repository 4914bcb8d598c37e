#pragma once

#include <QPixmap>
#include <QStringList>
#include <QVector>

// What a parser file, which holds the rules of the web look-ups for one kind of collection, says about itself.
struct sParserFile {
    struct Entry {
        QString key;
        QStringList values;
    };

    QString version; // header text 1: a newer file's sorts later
    QString format;  // header text 2: only files that agree in it can replace each other
    QVector<Entry> entries;
    QString fileName; // empty when no file was read
};

namespace Script {

constexpr int kPictureTimeoutMs = 30000;

// The picture at a file path or at a file, data or web address; null when there is none. A download waits in a local
// event loop, for `timeoutMs` at most.
[[nodiscard]] QPixmap getImagePixmap(const QString& source, int timeoutMs = kPictureTimeoutMs);

// Reads the file "parser" + suffix of the folder. The record is empty when it is missing, foreign or damaged.
[[nodiscard]] sParserFile readParserFileInfo(const QString& folder, const QString& suffix);

// Whether the bytes are a whole parser file.
[[nodiscard]] bool isParserFile(const QByteArray& bytes);

} // namespace Script
