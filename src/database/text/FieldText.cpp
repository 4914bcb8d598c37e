#include "database/DataFile.h"

#include "support/Diagnostics.h"
#include "support/NumberText.h"
#include "support/PackedDate.h"

namespace {

constexpr QChar kStar(0x2605);
// A damaged file can hold any rating, and must not make a text of gigabytes.
constexpr int kMostStarsShown = 100;
const QLatin1String kListSeparator("; ");

QString withSymbol(const QString& number, const sCurSettings& currency)
{
    switch (currency.currencyPosition) {
    case sCurSettings::SymbolBefore:
        return currency.currencySymbol + number;
    case sCurSettings::SymbolAfter:
        return number + currency.currencySymbol;
    default:
        return number;
    }
}

QString moneyText(double amount, const sCurSettings& currency)
{
    const bool fixed = currency.numberFormat == sCurSettings::TwoDecimals;
    return withSymbol(fixed ? QString::number(amount, 'f', 2) : shownNumber(amount), currency);
}

QString tagsText(const QList<int>& tags, const QStringList& names)
{
    QString text;
    for (const int tag : tags) {
        if (tag >= 0 && tag < names.size())
            text.append(names[tag]).append(kListSeparator);
    }
    return text;
}

QString lastNameFirst(const QString& name)
{
    QStringList words = name.simplified().split(' ');
    words.prepend(words.takeLast());
    return words.join(' ');
}

QString authorsText(QStringList names, bool reverse)
{
    if (reverse)
        std::transform(names.begin(), names.end(), names.begin(), lastNameFirst);
    return names.join(kListSeparator).simplified();
}

QString locationText(const sLocationValue& location)
{
    return shownNumber(location.latitude) + kListSeparator + shownNumber(location.longitude);
}

} // namespace

QString CDataFile::getFieldValueText(const slinedata* ld, int idx, bool currency, bool search) const
{
    KZ_RETURN_IF_NULL(ld, 132165132321, {});
    if (!ld->isValidIndex(idx))
        return {};
    if (ld->isFieldNull(idx)) {
        qDebug("ERR 9879877676 ld->isFieldNull(idx) ");
        return {};
    }
    if (doc.docHeader.size() <= idx) {
        qDebug("ERR 95144 doc.docHeader.size() <= idx");
        return {};
    }

    const sFieldDesc& field = doc.docHeader[idx];
    const bool asMoney = currency && field.isCurrency();
    const auto integer = [&] { return ld->getInt(idx, field.type, field.key); };

    switch (field.type) {
    case FIELD_FORMULA:
        if (const QString text = ld->getFormulaText(idx, field.key); !asMoney && !text.isEmpty())
            return text;
        [[fallthrough]];
    case FIELD_NUMBER: {
        const double number = ld->getDouble(idx, field.type, field.key);
        return asMoney ? moneyText(number, doc.curSettings) : shownNumber(number);
    }
    case FIELD_INTEGER:
        return asMoney ? withSymbol(QString::number(integer()), doc.curSettings) : QString::number(integer());
    case FIELD_DATE:
        return formatPackedDate(integer(), doc.curSettings.dateFormat);
    case FIELD_TIME:
        return unpackTime(integer()).toString(QStringLiteral("HH:mm"));
    case FIELD_RATING:
        return QString(qBound(0, integer(), kMostStarsShown), kStar);
    case FIELD_TEXT:
        if (const auto* value = ld->valueAs<sTextValue>(idx); value && search && doc.isAccentBlindSearch())
            return value->foldedText();
        [[fallthrough]];
    case FIELD_STRING:
    case FIELD_CATEGORY:
    case FIELD_FIXED_CATEGORY:
        return ld->getString(idx, field.type, field.key);
    case FIELD_TAGS:
        return tagsText(ld->getTags(idx, field.type, field.key), field.values);
    case FIELD_AUTHORS:
        return authorsText(ld->getAuthors(idx, field.key),
                           doc.dbSettings.value(DbSetting::kReverseAuthorNames) == QLatin1String("true"));
    case FIELD_LOCATION:
        return locationText(ld->getLocationValue(idx, field.key));
    default:
        return {};
    }
}

QString CDataFile::parserFileExtension() const
{
    if (doc.isBooksCollection())
        return ".prb";
    return doc.isStampsCollection() ? ".prs" : ".prm";
}
