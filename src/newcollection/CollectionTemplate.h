#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class CDataFile;

// A picture file that comes with a template.
struct sTemplateImage {
    QString name;            // in the images folder; may come from a server, so it is not to be trusted
    QByteArray data = {};    // of a downloaded picture
    QString sourcePath = {}; // of a picture on disk, which is copied only when the collection is made
};

// A database that a new collection starts as a copy of, with its items, settings and password.
struct sCollectionTemplate {
    QByteArray templateBytes; // the whole file; empty for no template
    QList<sTemplateImage> templateImages;
};

// Whether the bytes begin like a database file that this program can read.
[[nodiscard]] bool isTemplate(const QByteArray& bytes);

// An existing database and its pictures. Nothing when the file cannot be read or is no database.
[[nodiscard]] std::optional<sCollectionTemplate> readTemplate(const QString& path);

// Reads all of the template into a database that is not to be shown. False when it is damaged.
[[nodiscard]] bool loadTemplate(CDataFile& database, const sCollectionTemplate& source);
