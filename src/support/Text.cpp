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
    const QFontMetrics metrics(font);
    for (int length = 0; length + 1 < text.size(); ++length) {
        if (text.at(length).isLowSurrogate())
            continue;
        const QString shortened = text.left(length) + QLatin1String("...");
        if (metrics.horizontalAdvance(shortened) > width)
            return shortened;
    }
    return text;
}

QString rgbString(const QColor& color)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
}
