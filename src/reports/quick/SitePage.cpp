#include "reports/quick/SitePage.h"

#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "database/text/HtmlFilter.h"
#include "support/Text.h"
#include "views/preview/ItemPage.h"

#include <QFileInfo>

using namespace Placeholder;

namespace {

bool isShownOnPages(int type)
{
    switch (type) {
    case FIELD_NUMBER:
    case FIELD_INTEGER:
    case FIELD_DATE:
    case FIELD_STRING:
    case FIELD_TEXT:
    case FIELD_IMAGE_LIST:
    case FIELD_CATEGORY:
    case FIELD_FIXED_CATEGORY:
    case FIELD_TAGS:
    case FIELD_RATING:
    case FIELD_AUTHORS:
    case FIELD_FORMULA:
    case FIELD_LOCATION:
    case FIELD_TIME:
        return true;
    default:
        return false;
    }
}

} // namespace

SitePageTemplate::SitePageTemplate(const QString& pageTemplate, const CDataFile& database)
    : m_database(database), m_parts(1)
{
    for (const QString& piece : pageTemplate.split(kDelimiter))
        appendPiece(piece);
}

void SitePageTemplate::appendPiece(const QString& piece)
{
    const QStringList parameters = piece.startsWith(kVariable) ? piece.split(',') : QStringList();
    const int field = parameters.size() > Mode
                          ? m_database.fieldIndexByKey(unescapeHtml(parameters[Variable].mid(kVariable.size())))
                          : -1;
    const sFieldDesc* description = m_database.doc.fieldAt(field);
    Part& part = m_parts.last();
    if (!description || !isShownOnPages(description->type)) {
        part.text += piece;
        return;
    }

    const bool isPictures = description->type == FIELD_IMAGE_LIST;
    const bool hasValue = description->type != FIELD_AUTHORS || m_database.doc.isBooksCollection();
    if (parameters[Mode] == kCaptionMode) {
        part.text += escapeHtml(description->caption);
    } else if (isPictures ? parameters.size() == PartCount : parameters[Mode] == kValueMode && hasValue) {
        part.field = field;
        part.parameters = parameters;
        m_parts.append(Part());
    } else if (!isPictures) {
        part.text += piece;
    }
}

SitePageTemplate::Page SitePageTemplate::pageOf(const slinedata& record) const
{
    Page page;
    for (const Part& part : m_parts) {
        page.html += part.text;
        if (part.field < 0 || !record.hasValueAt(part.field))
            continue;
        if (m_database.doc.fieldType(part.field) == FIELD_IMAGE_LIST)
            appendPictures(page, record, part);
        else
            page.html += valueHtml(record, part.field);
    }
    return page;
}

QString SitePageTemplate::valueHtml(const slinedata& record, int field) const
{
    const QString text = m_database.getFieldValueText(&record, field, true);
    switch (m_database.doc.fieldType(field)) {
    case FIELD_TEXT:
        return textFieldHtml(text, m_database);
    case FIELD_RATING:
        return QString(text.size(), '*');
    case FIELD_AUTHORS:
        return escapeHtml(text.simplified());
    case FIELD_LOCATION:
        return locationLinkHtml(record.getLocationValue(field, m_database.doc.fieldKey(field)), escapeHtml(text));
    default:
        return escapeHtml(text);
    }
}

// The first img is the hidden one that the template enlarges under the mouse.
void SitePageTemplate::appendPictures(Page& page, const slinedata& record, const Part& part) const
{
    static const QString block = QStringLiteral(
        R"(%1<div class="thumbnail">%1<span><img style="max-width: 550px; max-height: 350px;" src="%2" /></span>)"
        R"(<a target="_blank" href="%2"><img style="max-width: %3px; max-height: %4px;" src="%2" /></a></div>)");

    const QStringList& parameters = part.parameters;
    for (const sImageEntry& picture : record.getImageList(part.field, m_database.doc.fieldKey(part.field))) {
        const QString path = m_database.m_pStorage->getImagePath(picture.number);
        page.picturePaths.append(path);
        if (parameters[NamePosition] == QLatin1String("top"))
            page.html += escapeHtml(picture.name) + "<br>";
        page.html += block.arg(parameters[Before], "images/" + QFileInfo(path).fileName(), parameters[MaxWidth],
                               parameters[MaxHeight]);
        if (parameters[NamePosition] == QLatin1String("bottom"))
            page.html += escapeHtml(picture.name);
        page.html += parameters[After];
    }
}
