#include "database/DataFile.h"

#include "database/text/TextMarkup.h"
#include "support/Diagnostics.h"
#include "support/Text.h"

#include <QColor>
#include <QFont>
#include <QRegularExpression>

namespace {

QString toHtml(const QString& text, Qt::TextFormat format)
{
    return format == Qt::RichText ? text : escapeHtml(text);
}

// What a span must not cut into: the one-letter markup and, in HTML, tags and entities.
const QRegularExpression& markupOf(Qt::TextFormat format)
{
    static const QRegularExpression plain(R"(\[/?[bius]\])");
    static const QRegularExpression rich(R"(\[/?[bius]\]|</?[A-Za-z](?:"[^"]*+"|[^<>"])*+>|&#?\w+;)");
    return format == Qt::RichText ? rich : plain;
}

// The hits are sought in `searched`, which has the length of `text`.
QString markHits(const QString& text, const QString& searched, const QString& word, const QString& color,
                 Qt::TextFormat format)
{
    const QString open = "<span style=\"background-color: " + color + "\">";
    QString html;
    int written = 0;
    const auto writeUpTo = [&](int end) {
        html += toHtml(text.mid(written, end - written), format);
        written = end;
    };
    const auto markBetween = [&](int start, int end) {
        const QStringRef run = searched.leftRef(end);
        for (int hit = run.indexOf(word, start, Qt::CaseInsensitive); hit >= 0;
             hit = run.indexOf(word, written, Qt::CaseInsensitive)) {
            writeUpTo(hit);
            html += open;
            writeUpTo(hit + word.size());
            html += QLatin1String("</span>");
        }
    };

    int runStart = 0;
    for (auto markups = markupOf(format).globalMatch(text); markups.hasNext();) {
        const QRegularExpressionMatch markup = markups.next();
        markBetween(runStart, markup.capturedStart());
        runStart = markup.capturedEnd();
    }
    markBetween(runStart, text.size());
    writeUpTo(text.size());
    return html;
}

QString alignmentName(int alignment)
{
    switch (alignment) {
    case Qt::AlignLeft:
        return "left";
    case Qt::AlignRight:
        return "right";
    case Qt::AlignHCenter:
        return "center";
    default:
        return {};
    }
}

QString fontStyle(const QFont& font)
{
    QString size;
    if (font.pointSize() > 0)
        size = QString::number(font.pointSize()) + "pt;";
    else if (font.pixelSize() > 0)
        size = QString::number(font.pixelSize()) + "px;";

    // The style sheet sees the attribute with its entities decoded, so escaping alone would let a quote end the name.
    const QString family = font.family().remove('\'').remove('\\');
    return "font-size: " + size + " font-family: '" + escapeHtml(family) + '\'';
}

} // namespace

QString CDataFile::addSelectBackground(const CDataFile* df, const QString& text, const QString& textNoModified,
                                       const QString& selWord, const QString& hexFormatColor, Qt::TextFormat format)
{
    debugMessage(QStringLiteral("CDataFile::addSelectBackground( CDataFile *df, QString text, QString textNoModified, "
                                "QString selWord, QString hexFormatColor)"));
    KZ_RETURN_IF_NULL(df, 985235184138, convertTextMarkup(toHtml(text, format)));
    if (selWord.isEmpty())
        return convertTextMarkup(toHtml(text, format));

    QString searched = text;
    QString word = selWord;
    if (df->doc.isAccentBlindSearch()) {
        // Folding keeps every position and changes nothing a second time, so both may come folded or not.
        if (textNoModified.size() == text.size())
            searched = textNoModified;
        foldToAscii(searched);
        foldToAscii(word);
    }
    return convertTextMarkup(markHits(text, searched, word, hexFormatColor, format));
}

QString CDataFile::highlightSearchedText(const QString& foldedText, const CDataFile* df, const QString& text,
                                         const QString& color, Qt::TextFormat format)
{
    KZ_RETURN_IF_NULL(df, 98523184138, toHtml(text, format));
    const QVector<sFormulaElement>& conditions = df->viewState.quickSearch.conditions;
    if (df->viewState.activeFilter != sViewState::QuickSearch || conditions.isEmpty())
        return toHtml(text, format);
    return addSelectBackground(df, text, foldedText, conditions.first().text, color, format);
}

QString CDataFile::highlightSearchedText(const CDataFile* df, const QString& text, const QString& color,
                                         Qt::TextFormat format)
{
    return highlightSearchedText(text, df, text, color, format);
}

QString CDataFile::genStyledHTML(const QString& html, const QFont& font, const QColor& color, int alignment,
                                 bool fullPage)
{
    const QString body = "<div style=\" \">" + QString(html).replace('\n', QLatin1String("<br>")) + "</div>";
    const QString fragment = QStringLiteral(R"(<div align="%1" ><font color="%2" style="%3">%4</font></div>)")
                                 .arg(alignmentName(alignment), color.name(),
                                      fullPage ? QStringLiteral(" ") : fontStyle(font), emphasised(body, font));
    return convertTextMarkup(fullPage ? "<html><head></head><body >" + fragment + "</body></html>" : fragment);
}
