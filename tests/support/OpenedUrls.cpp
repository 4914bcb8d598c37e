#include "support/OpenedUrls.h"

#include <QDesktopServices>

namespace {

constexpr const char* kSchemes[] = {"http", "https", "mailto", "file"};

} // namespace

OpenedUrls::OpenedUrls()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

// Qt counts a handler that it cannot call as a desktop that did not open the address.
RefusingDesktop::RefusingDesktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(scheme, this, "refuse");
}

RefusingDesktop::~RefusingDesktop()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(scheme);
}
