#pragma once

#include <QDataStream>
#include <QImage>
#include <QString>

class CAppSettings;

// Constants of the layout file (".kzr"), which is a big-endian QDataStream. A card template is such a file too.
namespace LayoutFormat {

constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_4_6;

// Stored with its length before it and its zero byte.
constexpr char kMagic[] = "CuratorixSuiteReportFile->";

// The format versions, named for what each brought.
enum Version : int {
    Grid = 257,
    Blocks = 258, // and the titles and repeat counts of pages
    Backgrounds = 259,
    IconChoice = 260,
    Barcodes = 261,
    Boundaries = 262,
    Current = Boundaries,
};

// Follows a frame that has a content item.
constexpr qint8 kContentMarker = 1;

} // namespace LayoutFormat

// A layout as a list shows it.
struct sDBFile {
    QString name;
    QString path; // empty for a card template
    QImage preview;
};

// Reads the name and the preview from the head of a layout; a placeholder stands in for a missing preview. False, with
// the entry unchanged, for what is no layout, of a newer version, or damaged this early.
[[nodiscard]] bool readLayoutHeader(QDataStream& in, sDBFile& entry, const CAppSettings* settings);
