#include "views/preview/PageReports.h"

namespace {

const QLatin1String kLinkMarker("ClickLink");
const QLatin1String kHostMarker("ClckImgSrcdomain");
const QLatin1String kSourceMarker("ClckImgSrc");

// Listening on the document also catches the elements that a page adds later. Running it again only renews the options.
constexpr char kClickScript[] = R"js(
(function (options) {
    const listening = 'clickReports' in window;
    window.clickReports = options;
    if (listening)
        return;

    function theClick(event) {
        const picture = event.target.closest('img');
        if (!picture)
            return;
        const origin = location.protocol + '//' + location.host;
        const mode = window.clickReports.imageClickMode;
        if (mode === 1 && picture.hasAttribute('src'))
            console.log('ClckImgSrcdomain ' + origin + ' ClckImgSrc ' + picture.getAttribute('src'));
        else if (mode === 2 && picture.hasAttribute('data-srcFull'))
            console.log('ClckImgSrcdomain ClckImgSrc ' + origin + picture.getAttribute('data-srcFull'));
    }

    function linkClick(event) {
        const link = event.target.closest('a[href]');
        if (!link || !window.clickReports.reportLinks)
            return;
        event.preventDefault();
        console.log('ClickLink ' + link.getAttribute('href'));
    }

    document.addEventListener('dblclick', theClick);
    document.addEventListener('contextmenu', theClick);
    document.addEventListener('contextmenu', event => event.preventDefault());
    document.addEventListener('click', linkClick);
})({imageClickMode: %1, reportLinks: %2});
)js";

} // namespace

QString clickReportScript(int imageClickMode, bool reportLinks)
{
    return QString::fromLatin1(kClickScript).arg(imageClickMode).arg(reportLinks ? "true" : "false");
}

std::optional<QString> parseLinkClick(const QString& line)
{
    if (!line.startsWith(kLinkMarker))
        return std::nullopt;
    return line.mid(kLinkMarker.size() + 1);
}

std::optional<ImageClick> parseImageClick(const QString& line, int imageClickMode, bool splitImageDomain)
{
    if (!line.startsWith(kHostMarker))
        return std::nullopt;
    const QString rest = line.mid(kHostMarker.size());
    const int marker = rest.indexOf(kSourceMarker);
    if (marker <= 0)
        return std::nullopt;

    ImageClick click{rest.left(marker).trimmed(), rest.mid(marker + kSourceMarker.size()).trimmed()};
    if (splitImageDomain)
        click.source.remove(0,
                            QLatin1String(imageClickMode == ReportFullImage ? "file://" : "file://localhost/").size());
    return click;
}
