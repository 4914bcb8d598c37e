#pragma once

#include <QString>

class CDataFile;
class OutgoingPictures;
struct layoutType;
struct slinedata;
struct sLocationValue;

// An item's page is made in two stages. A layout gives each zone of a preview template a fragment with placeholders:
// "%%%VARkey,0%%%" for a field's caption, "%%%VARkey,1%%%" for its value, and for the pictures of an Image List
// "%%%VARkey,1,1,width,height,before,name position,after%%%". Each item then fills the placeholders.

namespace Placeholder {
inline const QString kDelimiter = QStringLiteral("%%%");
inline const QString kVariable = QStringLiteral("VAR");
inline const QString kCaptionMode = QStringLiteral("0");
inline const QString kValueMode = QStringLiteral("1");

// The comma-separated parts of a placeholder. Only an Image List's value has them all.
enum Parameter { Variable, Mode, Unused, MaxWidth, MaxHeight, Before, NamePosition, After, PartCount };
} // namespace Placeholder

// The blocks of the layout's fields in one LAYOUT_ZONE. `scale` multiplies the font sizes.
[[nodiscard]] QString zoneHtml(const CDataFile& database, const layoutType& layout, int zone, double scale);

struct ItemPageOptions {
    bool useRealImageSize = false; // pictures name the stored files, not their thumbnails
    bool useCharaterStar = false;  // a rating's stars are written as character references
    bool highlightSearch = true;
    bool fullHeight = true; // the html and body elements get a height
    double scale = 1.0;     // multiplies the picture sizes
    QString missingPicture; // the file shown for a picture that is gone or cannot be read, as the grid shows it
    // For a page that is handed on: a picture that it does not admit is shown as the missing picture, or not at all.
    OutgoingPictures* outgoing = nullptr;
};

// Fills the page template with the item. Makes the thumbnail files that are missing.
[[nodiscard]] QString itemPageHtml(const QString& pageTemplate, const CDataFile& database, const slinedata& record,
                                   const ItemPageOptions& options = {});

// The value of a Text field as safe HTML, with its addresses as links and its line feeds as breaks.
[[nodiscard]] QString textFieldHtml(const QString& text, const CDataFile& database);

// The text as a link to the place on a map, if a map site is configured.
[[nodiscard]] QString locationLinkHtml(const sLocationValue& place, const QString& textHtml);
