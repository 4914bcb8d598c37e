// The filter never passes a tag on: it reads what it understands and writes that anew, so that no difference between
// its reading and a browser's can let anything through.

#include "database/text/HtmlFilter.h"

#include "support/Text.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

using Names = QSet<QString>;

Names namesOf(const char* list)
{
    const QStringList names = QString::fromLatin1(list).split(' ');
    return {names.begin(), names.end()};
}

const Names kElements =
    namesOf("a abbr address b big blockquote br caption center cite code col colgroup dd del div dl dt em font "
            "h1 h2 h3 h4 h5 h6 hr i img ins kbd li mark ol p pre q s small span strike strong sub sup "
            "table tbody td tfoot th thead tr tt u ul");
const Names kVoidElements = namesOf("br col hr img");
// Outside a table of the text's own, these would end a cell of the page around it.
const Names kTableParts = namesOf("caption col colgroup tbody td tfoot th thead tr");
const Names kEndedBySibling = namesOf("dd dt li p td th tr");
const Names kDroppedWithContent = namesOf("script style title");

const Names kPlainAttributes = namesOf("align alt bgcolor border cellpadding cellspacing color colspan dir face height "
                                       "hspace rowspan size span start title type valign vspace width");
const Names kStyleFamilies =
    namesOf("background border color font height letter line list margin padding text vertical white width");

// Browsers stop nesting at a similar depth, and it bounds the search for an open element.
constexpr int kDeepestNesting = 200;

bool hasScheme(const QString& address, std::initializer_list<const char*> starts)
{
    return std::any_of(starts.begin(), starts.end(), [&address](const char* start) {
        return address.startsWith(QLatin1String(start), Qt::CaseInsensitive);
    });
}

// Leaves character references as they are.
QString escapeText(QString text)
{
    static const QRegularExpression bareAmpersand(QStringLiteral("&(?!#?[A-Za-z0-9]++;)"));
    if (text.contains('&'))
        text.replace(bareAmpersand, QStringLiteral("&amp;"));
    return text.replace('<', QLatin1String("&lt;")).replace('>', QLatin1String("&gt;"));
}

// Keeps the declarations that can neither load anything nor place the text over the page.
QString filterStyle(const QString& style)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^(?:max-|min-)?([a-z]++)[a-z-]*+ *:(?:(?:rgb|hsl)a?\([\d.,% ]*+\)|[\w #%.,'"/-])++$)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList kept;
    for (const QString& part : style.split(';')) {
        const QRegularExpressionMatch match = declaration.match(part.simplified());
        if (kStyleFamilies.contains(match.captured(1).toLower()))
            kept.append(match.captured());
    }
    return kept.join(QLatin1String("; "));
}

class Filter
{
public:
    explicit Filter(const QString& pictureFolder) : m_pictureFolder(pictureFolder) {}

    QString run(const QString& html);

private:
    void openElement(const QString& name, const QString& attributes);
    void closeElement(const QString& name);
    void closeDownTo(int depth);
    QString filterAttributes(const QString& element, const QString& attributes) const;
    QString safeValue(const QString& element, const QString& attribute, const QString& value) const;
    QString safePictureSource(const QString& address) const;

    QString m_pictureFolder;
    QString m_result;
    QStringList m_open;
};

QString Filter::run(const QString& html)
{
    static const QRegularExpression markup(QStringLiteral(
        R"(<(/?)([A-Za-z][A-Za-z0-9]*+(?::[A-Za-z]++)?)(?=[\s/>])((?:=\s*+"[^"]*+"|=\s*+'[^']*+'|[^<>])*+)>)"
        R"(|<!--(?:(?!<!--)[\s\S])*?-->|<!(?i:doctype)[^<>]*+>)"));
    enum Group { Slash = 1, Name, Attributes };

    int position = 0;
    QString skipped; // the element whose content is being dropped
    for (auto matches = markup.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch tag = matches.next();
        const QString name = tag.captured(Name).toLower();
        const bool closes = tag.capturedLength(Slash) > 0;
        if (!skipped.isEmpty()) {
            if (closes && name == skipped)
                skipped.clear();
        } else {
            m_result += escapeText(html.mid(position, tag.capturedStart() - position));
            if (closes)
                closeElement(name);
            else if (kDroppedWithContent.contains(name))
                skipped = name;
            else
                openElement(name, tag.captured(Attributes));
        }
        if (skipped.isEmpty() || name == skipped)
            position = tag.capturedEnd();
    }
    // After an element that never ended, such as a "<title>" meant as a word, the rest still shows as text.
    m_result += escapeText(html.mid(position));
    closeDownTo(0);
    return m_result;
}

void Filter::openElement(const QString& name, const QString& attributes)
{
    if (!kElements.contains(name) || m_open.size() >= kDeepestNesting)
        return;
    if (kTableParts.contains(name) && !m_open.contains(QLatin1String("table")))
        return;
    if (kEndedBySibling.contains(name) && m_open.endsWith(name))
        closeElement(name);

    m_result += '<' + name + filterAttributes(name, attributes) + '>';
    if (!kVoidElements.contains(name))
        m_open.append(name);
}

void Filter::closeElement(const QString& name)
{
    if (const int depth = m_open.lastIndexOf(name); depth >= 0)
        closeDownTo(depth);
}

void Filter::closeDownTo(int depth)
{
    while (m_open.size() > depth)
        m_result += "</" + m_open.takeLast() + '>';
}

QString Filter::filterAttributes(const QString& element, const QString& attributes) const
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([^\s=/]++)(?:\s*+=\s*+(?|"([^"]*+)"|'([^']*+)'|(\S++)))?)re"));
    QString kept;
    for (auto matches = attribute.globalMatch(attributes); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1).toLower();
        const QString value = safeValue(element, name, match.captured(2).simplified());
        if (!value.isEmpty())
            kept += ' ' + name + "=\"" + value + '"';
    }
    return kept;
}

// Ready to stand in double quotes; empty when the attribute must go.
QString Filter::safeValue(const QString& element, const QString& attribute, const QString& value) const
{
    if (kPlainAttributes.contains(attribute))
        return escapeText(value).replace('"', QLatin1String("&quot;"));

    const QString plain = unescapeHtml(value);
    if (attribute == QLatin1String("style"))
        return escapeHtml(filterStyle(plain));
    if (element == QLatin1String("a") && attribute == QLatin1String("href") && isLinkAddress(plain))
        return escapeHtml(plain);
    if (element == QLatin1String("img") && attribute == QLatin1String("src"))
        return escapeHtml(safePictureSource(plain));
    return {};
}

QString Filter::safePictureSource(const QString& address) const
{
    if (isWebPictureAddress(address))
        return address;
    const QUrl url(address);
    if (m_pictureFolder.isEmpty() || !url.isLocalFile() || !url.host().isEmpty())
        return {};
    const QString path = QDir::cleanPath(url.toLocalFile().replace('\\', '/'));
    if (!path.startsWith(QDir::cleanPath(m_pictureFolder) + '/'))
        return {};
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

} // namespace

QString filterHtml(const QString& html, const QString& pictureFolder)
{
    return html.contains('<') ? Filter(pictureFolder).run(html) : escapeText(html);
}

bool isLinkAddress(const QString& address)
{
    return hasScheme(address, {"http://", "https://", "ftp://", "file://", "mailto:"});
}

bool isWebPictureAddress(const QString& address)
{
    return hasScheme(address, {"http://", "https://", "data:image/"});
}

QString unescapeHtml(const QString& html)
{
    static const QRegularExpression reference(
        QStringLiteral("&(?:(amp|lt|gt|quot|apos)|#([0-9]{1,7})|#[xX]([0-9A-Fa-f]{1,6}));"));
    static const QHash<QString, uint> named{{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    enum Group { Name = 1, Decimal, Hexadecimal };

    QString text;
    int position = 0;
    for (auto matches = reference.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        // The two groups that did not match count 0.
        const uint code = named.value(match.captured(Name)) + match.captured(Decimal).toUInt() +
                          match.captured(Hexadecimal).toUInt(nullptr, 16);
        text += html.midRef(position, match.capturedStart() - position);
        text += QString::fromUcs4(&code, 1);
        position = match.capturedEnd();
    }
    return text.append(html.midRef(position));
}
