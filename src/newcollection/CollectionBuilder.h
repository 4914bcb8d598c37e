#pragma once

#include <QImage>
#include <QString>

class CDataFile;
struct sDocument;

// What the user chooses for any new collection, whether it is of a built-in type or made from a template.
struct CollectionIdentity {
    QString name;
    QImage icon = {};         // null keeps the icon of the type or the template
    int imagesForPreview = 1; // 1 to 3
    int previewQuality = 2;   // 1 to 3
};

// Makes the database an empty, unsaved collection of a built-in type. Icons are read from `imagesFolder`, which ends
// with a slash.
void buildCollection(CDataFile& database, int docType, const CollectionIdentity& identity, const QString& imagesFolder);

// Also gives the collection a new identifier.
void applyIdentity(sDocument& doc, const CollectionIdentity& identity);

// Translates the captions and value lists of all fields, and the categories that the items have chosen from them.
void localizeCollection(sDocument& doc);
