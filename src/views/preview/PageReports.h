#pragma once

#include <QString>

#include <optional>

// A page tells the program of a click by writing a line to its console. Here are the script that writes these lines
// and the functions that read them.

// What a double click or a right click on a picture reports. With any other mode it reports nothing.
enum ImageClickMode : int {
    ReportImageSource = 1, // the page's origin, and the src attribute as written
    ReportFullImage = 2,   // no host, and the origin followed by the data-srcFull attribute
};

// With `reportLinks` a click on a link is reported instead of followed. The script also turns off the context menu.
[[nodiscard]] QString clickReportScript(int imageClickMode, bool reportLinks);

struct ImageClick {
    QString host;
    QString source;
};

// Both are empty for a line of another kind.
[[nodiscard]] std::optional<QString> parseLinkClick(const QString& line);
// `splitImageDomain` takes the start of a local file's address off the source.
[[nodiscard]] std::optional<ImageClick> parseImageClick(const QString& line, int imageClickMode, bool splitImageDomain);
