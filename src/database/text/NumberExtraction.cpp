#include "database/DataFile.h"

#include <QRegularExpression>

namespace {

constexpr int kDigitsPerGroup = 3;

// The first run of digits whose groups are set apart by single separators.
QString firstDigitRun(const QString& text)
{
    static const QRegularExpression run(R"(\d+(?:[,|.`' ]\d+)*)", QRegularExpression::UseUnicodePropertiesOption);
    return run.match(text).captured();
}

// Whether the separators are group separators of the locale, but for a decimal point at the end.
bool isLocalForm(QString separators, const QLocale& locale)
{
    if (separators.endsWith(locale.decimalPoint()))
        separators.chop(1);
    return separators.count(locale.groupSeparator()) == separators.size();
}

// Rewrites a run of digits with the locale's separators, judging each by its place. Empty when they fit no form.
QString toLocalForm(QString run, const QString& separators, const QLocale& locale)
{
    const QChar first = separators.front();
    const QChar last = separators.back();
    if (separators.count(first) != separators.size() - (last == first ? 0 : 1))
        return {};

    const int lastGroupEnd = run.lastIndexOf(first) + 1 + kDigitsPerGroup;
    if (last == first) {
        if (lastGroupEnd == run.size())
            return run.replace(first, locale.groupSeparator());
        return separators.size() == 1 ? run.replace(first, locale.decimalPoint()) : QString();
    }
    if (run.indexOf(last) == lastGroupEnd)
        run.replace(first, locale.groupSeparator())[lastGroupEnd] = locale.decimalPoint();
    return run;
}

} // namespace

double CDataFile::extractNumber(const QString& text, const QLocale& locale)
{
    bool ok = false;
    if (const double whole = locale.toDouble(text, &ok); ok)
        return whole;

    const QString run = firstDigitRun(text);
    QString separators;
    std::copy_if(run.begin(), run.end(), std::back_inserter(separators), [](QChar c) { return !c.isDigit(); });

    if (const double number = locale.toDouble(run, &ok); ok && isLocalForm(separators, locale))
        return number;
    if (separators.isEmpty())
        return 0;
    const double rewritten = locale.toDouble(toLocalForm(run, separators, locale), &ok);
    return ok ? rewritten : 0;
}
