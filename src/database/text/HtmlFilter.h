#pragma once

#include <QString>

// Makes the value of a Text field, which may hold HTML from anywhere, safe to put into a page or a rich-text document.
//
// Formatting, lists, tables, links and pictures stay, with the attributes and styles that only change their look. Other
// tags go, scripts and style sheets with their content. Whatever is no tag is kept as text, line feeds included, and
// the result closes exactly the elements that it opens. A picture comes from the web, from its own data, or from a
// file in or below `pictureFolder`.
[[nodiscard]] QString filterHtml(const QString& html, const QString& pictureFolder = {});

// Whether a link may lead there: a web, FTP, mail or file address.
[[nodiscard]] bool isLinkAddress(const QString& address);

// Whether it is a web address or holds a picture's own data, so that loading it reads no local file.
[[nodiscard]] bool isWebPictureAddress(const QString& address);

// Decodes the character references that escaping writes, and all numeric ones.
[[nodiscard]] QString unescapeHtml(const QString& html);
