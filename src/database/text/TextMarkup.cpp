#include "database/text/TextMarkup.h"

#include <QFont>
#include <QRegularExpression>

namespace {

// Turns the brackets of the tag at `open`..`close` into angle brackets, if its letter is a known one.
bool convertTag(QString& text, int open, int close)
{
    if (!QLatin1String("bius").contains(text.at(close - 1)))
        return false;
    text[open] = '<';
    text[close] = '>';
    return true;
}

// Converts the innermost pairs.
bool convertPairs(QString& text)
{
    static const QRegularExpression pair(QStringLiteral(R"(\[\D\][^\]]*\[\/\D\])"));
    constexpr int kOpeningLength = 3; // [b]
    constexpr int kClosingLength = 4; // [/b]

    bool converted = false;
    for (auto matches = pair.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        converted |= convertTag(text, match.capturedStart(), match.capturedStart() + kOpeningLength - 1);
        converted |= convertTag(text, match.capturedEnd() - kClosingLength, match.capturedEnd() - 1);
    }
    return converted;
}

} // namespace

QString convertTextMarkup(const QString& text)
{
    QString result = text;
    for (bool changed = true; changed;)
        changed = result.contains(QLatin1String("[/")) && convertPairs(result);
    return result;
}

QString emphasised(const QString& html, const QFont& font)
{
    QString open;
    QString close;
    const std::pair<bool, char> emphases[] = {{font.bold(), 'b'}, {font.italic(), 'i'}, {font.underline(), 'u'}};
    for (const auto& [isSet, tag] : emphases) {
        if (isSet) {
            open += QStringLiteral("<%1>").arg(tag);
            close += QStringLiteral("</%1>").arg(tag);
        }
    }
    return open + html + close;
}
