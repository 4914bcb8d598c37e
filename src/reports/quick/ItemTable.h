#pragma once

#include <QImage>
#include <QVector>

class CDataFile;
class CDataGridView;

// Rows and columns of the item grid, as the PDF list and the index of the HTML site show them.
struct ItemTable {
    struct Column {
        QString caption;
        int field;
        bool showsThumbnails;
    };

    // Thumbnails are fitted into a square of this many pixels.
    static constexpr int kThumbnailSide = 80;

    // The grid's visible columns in the order on the screen, and these records.
    [[nodiscard]] static ItemTable ofGrid(const CDataGridView& grid, const QVector<int>& records);

    // The grid's text, with hollow rating stars.
    [[nodiscard]] QString cellText(int record, const Column& column) const;
    // The same as safe HTML. A Text field keeps its formatting, but no pictures and no tables.
    [[nodiscard]] QString cellHtml(int record, const Column& column) const;
    // A thumbnail, fitted, and the path of the picture that it shows.
    struct Thumbnail {
        QImage image;
        QString picture;
    };
    // Those that can be read.
    [[nodiscard]] QList<Thumbnail> thumbnails(int record) const;

    const CDataFile* database = nullptr;
    QVector<Column> columns;
    QVector<int> records; // indexes
};

// Plain text as HTML, with hollow rating stars.
[[nodiscard]] QString tableTextHtml(const QString& text);
