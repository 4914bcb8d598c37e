#include "support/Text.h"

#include <QColor>
#include <QFontMetrics>
#include <QRegularExpression>

QString unescapeUnicode(const QString& text)
{
    static const QRegularExpression escape(QStringLiteral(R"(\\u([0-9A-Fa-f]{4}))"));

    QString result;
    int copied = 0;
    for (auto matches = escape.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += text.midRef(copied, match.capturedStart() - copied);
        result += QChar(match.capturedRef(1).toUShort(nullptr, 16));
        copied = match.capturedEnd();
    }
    return copied == 0 ? text : result + text.midRef(copied);
}

QString escapeHtml(const QString& text)
{
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

QString elideTextToWidth(const QString& text, int width, const QFont& font)
{
    return elideTextToWidth(text, width, QFontMetrics(font));
}

QString elideTextToWidth(const QString& text, int width, const QFontMetrics& metrics)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QLatin1String dots("...");
    // A longer start is not narrower, so the walk ends at the first one that does not fit.
    int fitting = -1;
    for (int length = 0; length < text.size(); ++length) {
        if (text.at(length).isLowSurrogate())
            continue; // never between the two halves of a character
        if (metrics.horizontalAdvance(text.left(length) + dots) > width)
            break;
        fitting = length;
    }
    return fitting < 0 ? QString() : text.left(fitting) + dots;
}

QString rgbString(const QColor& color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}
