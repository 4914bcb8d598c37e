#include "views/preview/PreviewTemplate.h"

#include "database/DataFile.h"
#include "database/layouts/PreviewSettings.h"
#include "database/text/CustomFiles.h"
#include "settings/AppSettings.h"
#include "support/Files.h"
#include "views/preview/ItemPage.h"

#include <QRegularExpression>

namespace {

// The blank in "<body >" keeps the body from getting a height.
constexpr char kBuiltInTemplate[] =
    R"(<!DOCTYPE html PUBLIC "-//W3C//DTD XHTML 1.0 Transitional//EN" "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd">
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta name="viewport" content="width=device-width, initial-scale=1.0; maximum-scale=4.0;" />
<meta http-equiv="Content-Type" content="text/html; charset=utf-8" />
<style type="text/css">
body { font-family: Arial, Helvetica, sans-serif; font-size: 14px; color: #222222; background-color: #FFFFFF; margin: 0; padding: 8px;}
h2 { font-size: 24px; line-height: 20px; color: #111122; margin-left: 16px; }
.ratingstyle { Arial Unicode MS color: #337711; }
.thumbnail {position: relative; z-index: 0;  }
.thumbnail:hover{background-color: transparent;z-index: 10;}
.thumbnail span {position: absolute; background-color: #F0F0F0; padding: 1px; border: 1px dashed gray; visibility: hidden; color: black; text-decoration: none; }
.thumbnail span img{ border-width: 0; padding: 1px; }
.thumbnail:hover span img{ width: 350px; }
.thumbnail:hover span{ position: fixed; visibility: visible; top: 1%; left: 250px; }
img {border: 0; max-width: 100%;}
#banner {margin: 10px;}
table#top {padding-bottom: 20px; border-bottom: 2px solid #a8a8a8;}
#content {word-wrap: break-word;}
table#middle td {vertical-align: top;}
.ourwork, .testimonials, .projects {overflow: hidden; padding: 10px;}
#div_pos4 {padding: 10px;}
#div_pos5 {padding: 10px; text-align: right; overflow: hidden; }
.content_item {margin: 0 10px; padding: 10px;}
@media only screen and (max-width: 500px) {
  table#top td {width: 100%; float: left;}
  table#middle {display: block;}
  table#middle td {width: 100%; float: left; margin-bottom: 10px;}
  table#middle td:last-child {margin-bottom: 0;}
  .projects {text-align: center;}
  .thumbnail:hover span img{ width: 250px; }
  .thumbnail:hover span{ position: fixed; visibility: visible; top: 1%; left: 1%; }
  #div_pos4, #div_pos5 {text-align: center;}
}
</style>
</head>
<body >
<!-- WKSTYLE -->
<div id="main">
  <div id="header">
    <div id="banner">
      <table id="top" width="100%" cellpadding="0" cellspacing="0"><tr>
        <td id="left" <!--POS4_DIV-->><div id="div_pos4">%%POS4%%</div></td>
        <td id="right" <!--POS5_DIV-->><div id="div_pos5">%%POS5%%</div></td>
      </tr></table>
    </div><!--close banner-->
  </div><!--close header-->
  <div id="site_content">
    <div id="inner_site_content">
      <table id="middle" cellpadding="0" cellspacing="10" width="100%"><tr>
        <td <!--POS3_DIV-->><div class="ourwork">%%POS3%%</div></td>
        <td <!--POS0_DIV-->><div class="testimonials">%%POS0%%</div></td>
        <td <!--POS1_DIV-->><div class="projects">%%POS1%%</div></td>
      </tr></table>
    </div><!--close inner_site_content-->
    <div id="content">
      <div class="content_item" <!--POS2_DIV-->>%%POS2%%</div><!--close content_item-->
    </div><!--close content-->
  </div><!--close site_content-->
</div><!--close main-->
</body></html>)";

PageTemplate readTemplate(const QString& name, const CAppSettings& settings)
{
    const QString folder = previewTemplateFolder(settings);
    QString html;
    if (name != QLatin1String(layoutType::kBuiltInTemplate) && isPlainFileName(name))
        html = QString::fromUtf8(readFile(folder + name).value_or(QByteArray()));
    if (html.isEmpty())
        return {QString::fromLatin1(kBuiltInTemplate), {}};

    const QString ownFolder = name.left(name.size() - QLatin1String(".html").size()) + '/';
    html.replace("=\"" + ownFolder, "=\"" + previewTemplateLinkPrefix(settings) + ownFolder);
    return {html, QUrl::fromLocalFile(folder)};
}

// The setting comes from the database file, so only a plain colour and a plain width are taken. A width in pixels is
// stored for the plain text size, and grows with the text that the zone holds.
QString zoneStyleAttribute(const QString& setting, double textScale)
{
    static const QRegularExpression plainColor(QRegularExpression::anchoredPattern("#[0-9A-Fa-f]{6}"));
    static const QRegularExpression plainWidth(QRegularExpression::anchoredPattern("([0-9]+)(px|%)?"));

    QString style;
    if (const QString color = getItemPreviewColor(setting, false); color.contains(plainColor))
        style += "background-color: " + color + "; ";
    if (const QRegularExpressionMatch width = plainWidth.match(getItemPreviewWidth(setting, false)); width.hasMatch()) {
        const bool share = width.captured(2) == QLatin1String("%");
        style += "width: " +
                 (share ? width.captured(0)
                        : QString::number(qRound(width.captured(1).toDouble() * textScale)) + width.captured(2)) +
                 "; ";
    }
    return style.isEmpty() ? style : " style=\"" + style + '"';
}

} // namespace

QString previewTemplateFolder(const CAppSettings& settings)
{
    return settings.getSettingsFolder() + "/BravikKZ/templatePreview3.kz/";
}

QString shippedPreviewTemplateFolder(const CAppSettings& settings)
{
    return settings.templatesFolder + "templatePreview";
}

QString previewTemplateLinkPrefix(const CAppSettings& settings)
{
    return localFileLink(previewTemplateFolder(settings));
}

PageTemplate loadPageTemplate(const CDataFile& database, const layoutType& layout, const CAppSettings& settings)
{
    PageTemplate page = readTemplate(layout.templateName, settings);
    page.html.replace(QLatin1String("<!-- WKSTYLE -->"), settings.appstyle->pageScrollbarHtmlStyle());
    for (const PreviewZone& zone : kPreviewZones) {
        const QString position = "POS" + QString::number(zone.number);
        const QString style = zoneStyleAttribute(
            getItemPreviewSetting(database.doc.dbSettings, layout.name, layout.templateName, zone.key),
            settings.textScale);
        page.html.replace("<!--" + position + "_DIV-->", style);
        page.html.replace("<!--" + position + "_TAB-->", style);
        page.html.replace("%%" + position + "%%", zoneHtml(database, layout, zone.number, settings.textScale));
    }
    return page;
}
