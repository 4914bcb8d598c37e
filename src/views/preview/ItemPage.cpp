#include "views/preview/ItemPage.h"

#include "database/DataFile.h"
#include "database/images/PicturePlace.h"
#include "database/images/Storage.h"
#include "database/text/CustomFiles.h"
#include "database/text/HtmlFilter.h"
#include "database/text/TextMarkup.h"
#include "settings/Services.h"
#include "support/Text.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

using namespace Placeholder;

namespace {

// A text of the database as it stands in a page template, where it must not be taken for a slot or a placeholder.
QString templateText(const QString& text)
{
    return escapeHtml(text).replace('%', QLatin1String("&#37;")).replace(',', QLatin1String("&#44;"));
}

QString placeholder(const QString& key, const QString& options)
{
    return kDelimiter + kVariable + templateText(key) + ',' + options + kDelimiter;
}

QString styledSpan(const QFont& font, const QColor& color, double scale)
{
    // The style sheet sees the attribute with its entities decoded, so escaping alone would let a quote end the name.
    static const QRegularExpression endsName(QStringLiteral(R"(['\\\x00-\x1f])"));
    const int size = font.pointSize() > 0 ? font.pointSize() : font.pixelSize();
    return QStringLiteral(R"(<span style="font-family: '%1'; font-size:%2px; color:%3">)")
        .arg(templateText(font.family().remove(endsName)), QString::number(size * scale), color.name());
}

QString valuePlaceholder(const layoutFieldType& entry, int type)
{
    if (type == FIELD_RATING)
        return "<span class=\"ratingstyle\">" + placeholder(entry.key, kValueMode) + "</span>";
    if (type != FIELD_IMAGE_LIST)
        return placeholder(entry.key, kValueMode);

    QString html = placeholder(entry.key, "1,1,200,200,," + templateText(entry.imageNamePos) + ",<br>") + "\r\n";
    if (entry.imageNamePos == QLatin1String("bottom"))
        html += "<br>" + placeholder(entry.key, "2");
    return html;
}

// The first span stays open: the end of the block closes it.
QString fieldBlock(const layoutFieldType& entry, int type, double scale)
{
    // A template that rules or pads its rows would show an empty one.
    const bool hasSeparator = entry.separator == QLatin1String("above") || entry.separator == QLatin1String("below");
    if (!entry.titleVisible && !entry.valueVisible && !hasSeparator)
        return {};

    const QString valueSpan = styledSpan(entry.valueFont, entry.valueColor, scale);
    QString html = "<div align=\"" + templateText(entry.alignment) + "\">" + valueSpan +
                   styledSpan(entry.titleFont, entry.titleColor, scale);
    if (entry.separator == QLatin1String("above"))
        html += "<br>\r\n";
    if (type != FIELD_ICON) {
        const char* colon = type == FIELD_RATING ? ":  " : ": ";
        if (entry.titleVisible)
            html += emphasised(placeholder(entry.key, kCaptionMode) + colon, entry.titleFont);
        html += "</span>" + valueSpan;
        if (entry.valueVisible)
            html += emphasised(valuePlaceholder(entry, type), entry.valueFont);
        if (entry.titleVisible || entry.valueVisible)
            html += "<br />\r\n";
    }
    if (entry.separator == QLatin1String("below"))
        html += "<br>\r\n";
    return html + "</span></div>";
}

// Takes away everything from the "<div" before the piece to the "</div>" after it.
void removeFieldBlock(QStringList& pieces, int index)
{
    const QLatin1String blockEnd("</div>");
    for (int i = index; i >= 0; --i) {
        const int start = pieces[i].lastIndexOf(QLatin1String("<div"));
        pieces[i].truncate(qMax(start, 0));
        if (start >= 0)
            break;
    }
    for (int i = index; i < pieces.size(); ++i) {
        const int end = pieces[i].indexOf(blockEnd);
        pieces[i] = end < 0 ? QString() : pieces[i].mid(end + blockEnd.size());
        if (end >= 0)
            break;
    }
}

QString linkHtml(const QString& targetHtml, const QString& textHtml)
{
    return "<a href=\"" + targetHtml + "\">" + textHtml + "</a>";
}

QString addressLink(const QString& addressHtml)
{
    const QString address = unescapeHtml(addressHtml);
    if (!address.startsWith(QLatin1String("file://"), Qt::CaseInsensitive))
        return linkHtml(escapeHtml(address), addressHtml);
    const QString name = QFileInfo(QUrl(address).toLocalFile()).fileName();
    return linkHtml(escapeHtml(address), '[' + escapeHtml(name) + ']');
}

// Renders the fields of one item.
class ItemRenderer
{
public:
    ItemRenderer(const CDataFile& database, const slinedata& record, const ItemPageOptions& options);

    QString fill(const QString& pageTemplate) const;

private:
    // Nothing when the field's whole block is to go.
    std::optional<QString> answer(const QStringList& parts) const;
    std::optional<QString> valueHtml(int field) const;
    QString marked(const QString& text, Qt::TextFormat format = Qt::PlainText) const;
    QString pictureBlock(const sImageEntry& picture, const QStringList& parts) const;
    QString thumbnailFile(int number) const;

    const CDataFile& m_database;
    const slinedata& m_record;
    const ItemPageOptions& m_options;
    QHash<QString, int> m_fields; // those with a value, by the first part of their placeholders
};

ItemRenderer::ItemRenderer(const CDataFile& database, const slinedata& record, const ItemPageOptions& options)
    : m_database(database), m_record(record), m_options(options)
{
    // Backwards, so that the first of two fields with one key wins.
    for (int field = database.doc.fieldCount() - 1; field >= 0; --field) {
        if (record.hasValueAt(field))
            m_fields.insert(kVariable + templateText(database.doc.fieldKey(field)), field);
    }
}

QString ItemRenderer::fill(const QString& pageTemplate) const
{
    QStringList pieces = pageTemplate.split(kDelimiter);
    for (int i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].startsWith(kVariable) || !pieces[i].contains(','))
            continue;
        const std::optional<QString> html = answer(pieces[i].split(','));
        pieces[i] = html.value_or(QString());
        if (!html)
            removeFieldBlock(pieces, i);
    }
    return pieces.join(QString());
}

std::optional<QString> ItemRenderer::answer(const QStringList& parts) const
{
    const int field = m_fields.value(parts[Variable], -1);
    const sFieldDesc* description = m_database.doc.fieldAt(field);
    if (!description)
        return QString();
    if (parts[Mode] == kCaptionMode)
        return escapeHtml(description->caption);
    if (description->type != FIELD_IMAGE_LIST)
        return parts[Mode] == kValueMode ? valueHtml(field) : QString();

    QString html;
    if (parts.size() == PartCount && m_database.m_pStorage) {
        for (const sImageEntry& picture : m_record.getImageList(field, description->key))
            html += pictureBlock(picture, parts);
    }
    return html;
}

std::optional<QString> ItemRenderer::valueHtml(int field) const
{
    const int type = m_database.doc.fieldType(field);
    QString text = m_database.getFieldValueText(&m_record, field, true);
    bool isEmpty = text.isEmpty();
    switch (type) {
    case FIELD_RATING:
        return m_options.useCharaterStar ? QStringLiteral("&#9733;").repeated(text.size()) : text;
    case FIELD_LOCATION:
        return locationLinkHtml(m_record.getLocationValue(field, m_database.doc.fieldKey(field)), marked(text));
    case FIELD_AUTHORS:
        if (!m_database.doc.isBooksCollection())
            return QString();
        break;
    case FIELD_DATE:
        isEmpty = text == QLatin1String("-/-/-");
        break;
    case FIELD_FORMULA:
        isEmpty |= text == QLatin1String("nan");
        break;
    case FIELD_STRING:
    case FIELD_TEXT:
    case FIELD_CATEGORY:
    case FIELD_FIXED_CATEGORY:
    case FIELD_TAGS:
        break;
    default:
        isEmpty = false;
    }
    if (isEmpty && m_database.hideEmptyFields)
        return std::nullopt;
    return type == FIELD_TEXT ? marked(textFieldHtml(text, m_database), Qt::RichText) : marked(text);
}

QString ItemRenderer::marked(const QString& text, Qt::TextFormat format) const
{
    if (m_options.highlightSearch)
        return CDataFile::highlightSearchedText(&m_database, text, CDataFile::kSearchHitColor, format);
    return format == Qt::RichText ? text : escapeHtml(text);
}

// The first img is the hidden one that the template enlarges under the mouse. The shown one keeps to its zone's width
// too, where a browser can tell, so that a narrow pane or page gets no picture past its edge.
QString ItemRenderer::pictureBlock(const sImageEntry& picture, const QStringList& parts) const
{
    QString stored = m_database.m_pStorage->getImagePath(picture.number);
    QString shown;
    if (m_options.outgoing && !m_options.outgoing->admits(stored)) {
        if (m_options.missingPicture.isEmpty())
            return {};
        stored = shown = m_options.missingPicture;
    } else {
        shown = m_options.useRealImageSize ? stored : thumbnailFile(picture.number);
        // A thumbnail that could not be made is an empty file.
        if (!m_options.missingPicture.isEmpty() && QFileInfo(shown).size() <= 0)
            stored = shown = m_options.missingPicture;
    }
    // A bracket in a folder's name must not be taken for the one-letter markup.
    const auto attribute = [](const QString& text) { return escapeHtml(text).replace('[', QLatin1String("&#91;")); };
    const auto scaled = [&](int part) { return QString::number(parts[part].toInt() * m_options.scale); };

    const QString block = QStringLiteral(R"(%1<div class="thumbnail">%1<span><img width = 1 src="%2" data-srcFull='%3')"
                                         R"( data-need_top_margin_when_scroll_perview="" /></span>)"
                                         R"(<img style="max-width: %4px; max-width: min(%4px, 100%);)"
                                         R"( max-height: %5px;" src="%2"  data-srcFull='%3' /></div>)")
                              .arg(parts[Before], attribute(localFileLink(shown)), attribute(stored), scaled(MaxWidth),
                                   scaled(MaxHeight));
    const auto nameAt = [&](const char* position) {
        return parts[NamePosition] == QLatin1String(position) ? escapeHtml(picture.name) + "<br>" : QString();
    };
    return nameAt("top") + block + nameAt("bottom") + parts[After];
}

QString ItemRenderer::thumbnailFile(int number) const
{
    const CStorage& storage = *m_database.m_pStorage;
    const QString path = storage.findThumbnailFile(number);
    // Asked for only to have the file made.
    if (!QFileInfo::exists(path))
        (void)storage.getScaledThumbnail(number, 1, 1);
    return path;
}

} // namespace

QString zoneHtml(const CDataFile& database, const layoutType& layout, int zone, double scale)
{
    QString html;
    for (const layoutFieldType& entry : layout.fields) {
        const int field = entry.zone == zone ? database.fieldIndexByKey(entry.key) : -1;
        if (field >= 0)
            html += fieldBlock(entry, database.doc.fieldType(field), scale);
    }
    return html;
}

QString itemPageHtml(const QString& pageTemplate, const CDataFile& database, const slinedata& record,
                     const ItemPageOptions& options)
{
    QString html = convertTextMarkup(ItemRenderer(database, record, options).fill(pageTemplate));
    if (options.fullHeight) {
        html.replace(QLatin1String("<body>"), QLatin1String("<body   style=\"height: 100%;\">"));
        html.replace(QLatin1String("<html xmlns"), QLatin1String("<html xmlns   style=\"height: 95%;\""));
    }
    return html;
}

QString textFieldHtml(const QString& text, const CDataFile& database)
{
    // In filtered HTML every "<" starts a tag. Tags and whole links are passed over; an address in quotes stays text.
    static const QRegularExpression token(
        QStringLiteral(R"(<a[ >](?:[^<]++|<(?!/a>))*+</a>|<[^>]*+>)"
                       R"(|((?<!")(?:https?|ftp|file)://(?:[^\s<[]++|\[(?!/?[bius]\]))*+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

    const QString filtered = filterHtml(resolveCustomFileLinks(text, database), database.getCFilePath());
    QString html;
    int position = 0;
    for (auto matches = token.globalMatch(filtered); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (match.capturedLength(1) == 0)
            continue;
        html += filtered.midRef(position, match.capturedStart() - position);
        html += addressLink(match.captured());
        position = match.capturedEnd();
    }
    return html.append(filtered.midRef(position)).replace('\n', QLatin1String("<br />"));
}

QString locationLinkHtml(const sLocationValue& place, const QString& textHtml)
{
    return mapSearchAddress().isEmpty() ? textHtml
                                        : linkHtml(escapeHtml(genMapUrl(place.latitude, place.longitude)), textHtml);
}
