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
