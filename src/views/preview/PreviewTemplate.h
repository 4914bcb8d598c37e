#pragma once

#include "database/model/Layout.h"

#include <QUrl>

class CAppSettings;
class CDataFile;

// A preview template is an HTML page with a slot "%%POSn%%" for each zone n, the markers "<!--POSn_DIV-->" and
// "<!--POSn_TAB-->" inside the start tags that take the zone's width and colour, and the marker "<!-- WKSTYLE -->".
// The files that "Name.html" refers to lie in the folder "Name" beside it.

struct PreviewZone {
    LAYOUT_ZONE number;
    const char* key; // in the zone settings
};

constexpr PreviewZone kPreviewZones[] = {
    {ZONE_HEADER, "header"}, {ZONE_HEADER_RIGHT, "headerr"}, {ZONE_LEFT, "left"},
    {ZONE_CENTER, "center"}, {ZONE_RIGHT, "right"},          {ZONE_BOTTOM, "bottom"},
};

// The folder of the user's templates. Ends with a slash; may not exist.
[[nodiscard]] QString previewTemplateFolder(const CAppSettings& settings);
// The templates that come with the program, which are installed there.
[[nodiscard]] QString shippedPreviewTemplateFolder(const CAppSettings& settings);

// Exactly the text that a page template has in front of each reference to the template's own files.
[[nodiscard]] QString previewTemplateLinkPrefix(const CAppSettings& settings);

// A preview template with the zones of a layout filled in, ready for itemPageHtml().
struct PageTemplate {
    QString html;
    QUrl baseUrl; // empty for the built-in template
};

// A template that cannot be read, or whose name is no plain file name, gives way to the built-in one.
[[nodiscard]] PageTemplate loadPageTemplate(const CDataFile& database, const layoutType& layout,
                                            const CAppSettings& settings);
