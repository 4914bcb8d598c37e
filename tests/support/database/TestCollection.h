#pragma once

#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "settings/AppSettings.h"

#include <QColor>
#include <QTemporaryDir>

// An open collection "Coins", without items, in a folder of its own: saved as Coins.kz, with an icon, one page, the
// default layout and a field of every type. A field's key is its name below in lower case.
class TestCollection
{
public:
    // The field indexes.
    enum Field {
        Icon,
        Images,
        Title,    // String, the title field
        Notes,    // Text
        Price,    // Number, shown as currency
        Quantity, // Integer
        Date,
        Country,   // Category: UK, US, France
        Condition, // Fixed Category: Mint, Good, Poor
        Tags,      // red, green, blue
        Rating,
        Authors,
        Total, // Formula: f_price * f_quantity
        Place, // Location
        Time,
        Code, // type 12
        FieldCount,
    };

    explicit TestCollection(int docType = 0);

    QTemporaryDir folder;
    CAppSettings settings;
    CStorage storage;
    CDataFile data{&storage, &settings};
    sDocument& doc = data.doc;

    QString path() const { return folder.filePath("Coins.kz"); }

    // Appends a field, also to the items there are, and returns its index.
    int addField(int type, const QString& key, const QStringList& values = {});
    // An item with a title and otherwise default values.
    slinedata* addItem(const QString& title);
    // An item with a value in every field but the two for pictures: notes "First line\nSecond line", price 12.5,
    // quantity 4, 2021-03-07, UK, Good, red and blue, 3 stars, Jane Austen and Mark Twain, total 50, place 51.5 and
    // -0.125, 14:05:30, code 7.
    slinedata* addFullItem(const QString& title);
    // Stores a picture of one colour and appends it to the item's Images.
    sImageEntry addPicture(slinedata* item, const QColor& color = Qt::red, QSize size = {64, 48});
    // Writes an image file such as "front.png" into the folder, outside the store, and returns its path.
    QString writePictureFile(const QString& name, const QColor& color = Qt::red, QSize size = {64, 48}) const;

    [[nodiscard]] bool save() { return data.saveFile(path()); }
    // Loads the file again: pointers to items die, ids start anew.
    [[nodiscard]] bool reopen();
    [[nodiscard]] bool saveAndReopen() { return save() && reopen(); }

    static QImage plainImage(const QColor& color, QSize size = {64, 48});
};
