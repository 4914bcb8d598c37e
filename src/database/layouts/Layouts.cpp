// Layout strings: name&entry#entry#...&template, the parts of an entry joined by "|".

#include "database/DataFile.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr QChar kLayoutSeparator = u'&';
constexpr QChar kEntrySeparator = u'#';
constexpr QChar kPartSeparator = u'|';

enum LayoutPart { NamePart, EntriesPart, TemplatePart };

enum EntryPart {
    Zone,
    TitleColor,
    Key, // or, in an older form, the field's index
    AuxValue,
    TitleFont,
    ValueFont,
    TitleVisible,
    ValueVisible,
    Separator,
    ValueColor,
    Alignment,
    ImageNamePos, // may be missing
};

// The old form of an entry is zone|style|key|auxValue, the style being one number.
constexpr int kPackedPartCount = 4;
constexpr int kPackedStylePart = 1;

struct PackedStyle {
    enum TextBit { Hidden = 0x01, Underlined = 0x20, Italic = 0x40, Bold = 0x80 };

    explicit PackedStyle(quint32 bits)
        : title(bits & 0xFF),
          value(bits >> 8 & 0xFF),
          font(bits >> 16 & 0xF),
          size(bits >> 20 & 0xF),
          separator(bits >> 24 & 0xF),
          color(bits >> 28)
    {
    }

    quint32 title, value, font, size, separator, color;
};

constexpr const char* kPackedFamilies[] = {"Arial", "Arial", "Courier New", "Times New Roman", "Verdana"};
constexpr int kPackedPointSizes[] = {14, 8, 10, 12, 14, 16, 24, 36};
constexpr const char* kPackedSeparators[] = {"none", "above", "below"};
constexpr QRgb kPackedColors[] = {0x000000, 0x000000, 0xA0A0A4, 0x0000FF, 0x00FFFF, 0x000080, 0x00FF00, 0x808000,
                                  0x00FF00, 0xFF0000, 0x800000, 0xFFA500, 0x800080, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
constexpr int kHeaderExtraPoints = 10;
const QLatin1String kPackedBoldBottomZone("1000000");
const QLatin1String kHidden("hidden");

bool isShownInLayouts(int type)
{
    return type != FIELD_ICON && type != FIELD_TYPE12;
}

std::optional<int> asNumber(const QString& text)
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QFont fontFrom(const QString& text)
{
    QFont font;
    font.fromString(text);
    return font;
}

// The parts from the title font on.
QStringList styleParts(const layoutFieldType& entry)
{
    const auto visibility = [](bool visible) { return visible ? QStringLiteral("visible") : kHidden; };
    return {entry.titleFont.toString(),
            entry.valueFont.toString(),
            visibility(entry.titleVisible),
            visibility(entry.valueVisible),
            entry.separator,
            entry.valueColor.name().mid(1),
            entry.alignment,
            entry.imageNamePos};
}

QString entryToString(const layoutFieldType& entry)
{
    const QStringList parts = {QString::number(entry.zone), entry.titleColor.name().mid(1), entry.key,
                               QString::number(entry.auxValue)};
    return (parts + styleParts(entry)).join(kPartSeparator);
}

layoutFieldType entryFromParts(const QStringList& parts, const QString& key)
{
    layoutFieldType entry;
    entry.zone = parts[Zone].toInt();
    entry.key = key;
    entry.titleColor = QColor('#' + parts[TitleColor]);
    entry.valueColor = QColor('#' + parts[ValueColor]);
    entry.auxValue = parts[AuxValue].toInt();
    entry.titleFont = fontFrom(parts[TitleFont]);
    entry.valueFont = fontFrom(parts[ValueFont]);
    entry.titleVisible = parts[TitleVisible] != kHidden;
    entry.valueVisible = parts[ValueVisible] != kHidden;
    entry.separator = parts[Separator];
    entry.alignment = parts[Alignment];
    entry.imageNamePos = parts.value(ImageNamePos, entry.imageNamePos);
    return entry;
}

std::optional<layoutType> parseLayout(const sDocument& doc, const QString& text)
{
    const QStringList layoutParts = text.split(kLayoutSeparator);
    if (layoutParts.size() <= EntriesPart)
        return std::nullopt;

    layoutType layout;
    layout.name = layoutParts[NamePart];
    layout.templateName = layoutParts.value(TemplatePart, layout.templateName);
    for (const QString& entry : layoutParts[EntriesPart].split(kEntrySeparator)) {
        const QStringList parts = entry.split(kPartSeparator);
        if (parts.size() <= Alignment)
            return std::nullopt;
        const std::optional<int> number = asNumber(parts[Key]);
        const int field = number ? *number : CDataFile::indexOfKeyIn(doc.docHeader, parts[Key]);
        if ((!number || doc.fieldAt(field)) && isShownInLayouts(doc.fieldType(field)))
            layout.fields.append(entryFromParts(parts, number ? doc.fieldKey(field) : parts[Key]));
    }
    return layout;
}

QString packedEntry(const sFieldDesc& field, int style)
{
    const QStringList parts = {QString::number(field.defaultEntryA), QString::number(style), field.key,
                               QString::number(field.defaultEntryD)};
    return parts.join(kPartSeparator);
}

QFont unpackFont(const PackedStyle& style, quint32 textBits, bool inHeader)
{
    QFont font;
    if (style.font < std::size(kPackedFamilies))
        font.setFamily(QLatin1String(kPackedFamilies[style.font]));
    if (style.size < std::size(kPackedPointSizes))
        font.setPointSize(kPackedPointSizes[style.size]);
    if (inHeader)
        font.setPointSize(font.pointSize() + kHeaderExtraPoints);
    const quint32 emphasis = textBits & PackedStyle::Hidden ? 0 : textBits;
    font.setBold(emphasis & PackedStyle::Bold);
    font.setItalic(emphasis & PackedStyle::Italic);
    font.setUnderline(emphasis & PackedStyle::Underlined);
    return font;
}

void unpackEntry(QStringList& parts)
{
    // The highest colour codes set the sign bit, and were written with or without the sign.
    PackedStyle style(quint32(parts[kPackedStylePart].toLongLong()));
    if (parts[Zone] == kPackedBoldBottomZone) {
        parts[Zone] = QString::number(ZONE_BOTTOM);
        style.title = PackedStyle::Bold;
    }
    const int zone = parts[Zone].toInt();
    const bool inHeader = zone == ZONE_HEADER || zone == ZONE_HEADER_RIGHT;

    layoutFieldType entry;
    entry.titleFont = unpackFont(style, style.title, inHeader);
    entry.valueFont = unpackFont(style, style.value, inHeader);
    entry.titleVisible = !(style.title & PackedStyle::Hidden);
    entry.valueVisible = !(style.value & PackedStyle::Hidden);
    if (style.separator < std::size(kPackedSeparators))
        entry.separator = QLatin1String(kPackedSeparators[style.separator]);
    entry.valueColor = QColor(kPackedColors[style.color]);
    parts[TitleColor] = entry.valueColor.name().mid(1);
    parts += styleParts(entry);
}

QString modernEntry(const sDocument& doc, const QString& entry)
{
    QStringList parts = entry.split(kPartSeparator);
    if (parts.size() == kPackedPartCount)
        unpackEntry(parts);
    if (const sFieldDesc* field = doc.fieldAt(asNumber(parts.value(Key)).value_or(-1)))
        parts[Key] = field->key;
    return parts.join(kPartSeparator);
}

// Drops the entries of no field in `shown`, and appends one for each such field that has none.
QStringList matchEntriesToFields(const sDocument& doc, const QList<int>& shown, const QStringList& entries)
{
    QStringList kept;
    QVector<bool> hasEntry(doc.fieldCount(), false);
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(kPartSeparator);
        if (parts.size() <= Key)
            continue;
        const std::optional<int> number = asNumber(parts[Key]);
        bool matched = false;
        for (const int field : shown) {
            if (number == field || parts[Key] == doc.docHeader[field].key)
                matched = hasEntry[field] = true;
        }
        if (matched)
            kept.append(entry);
    }
    for (const int field : shown) {
        if (!hasEntry[field])
            kept.append(packedEntry(doc.docHeader[field], 0));
    }
    return kept;
}

QString defaultLayoutString(const sDocument& doc)
{
    QStringList entries;
    for (const sFieldDesc& field : doc.docHeader)
        entries.append(packedEntry(field, field.defaultEntryB));
    return QString(layoutType::kDefaultName) + kLayoutSeparator + entries.join(kEntrySeparator);
}

} // namespace

bool CDataFile::parseLayoutString(const CDataFile* df, QList<layoutType>* out)
{
    out->clear();
    for (const QString& text : df->doc.layoutStrings) {
        const std::optional<layoutType> layout = parseLayout(df->doc, text);
        if (!layout) {
            out->clear();
            return false;
        }
        out->append(*layout);
    }
    return true;
}

void CDataFile::layoutToString(CDataFile* df, const QList<layoutType>& layouts)
{
    df->doc.layoutStrings.clear();
    for (const layoutType& layout : layouts) {
        QStringList entries;
        for (const layoutFieldType& entry : layout.fields)
            entries.append(entryToString(entry));
        const QStringList parts = {layout.name, entries.join(kEntrySeparator), layout.templateName};
        df->doc.layoutStrings.append(parts.join(kLayoutSeparator));
    }
}

void CDataFile::addDefaultLayout()
{
    doc.layoutStrings = QStringList{defaultLayoutString(doc)};
}

void CDataFile::ensureDefaultLayout()
{
    const QString start = QString(layoutType::kDefaultName) + kLayoutSeparator;
    const auto isDefault = [&start](const QString& text) { return text.startsWith(start, Qt::CaseInsensitive); };
    if (std::none_of(doc.layoutStrings.cbegin(), doc.layoutStrings.cend(), isDefault))
        doc.layoutStrings.append(defaultLayoutString(doc));
    syncLayoutsWithFields(false);
}

void CDataFile::syncLayoutsWithFields(bool force)
{
    QList<int> shown;
    for (int i = 0; i < doc.fieldCount(); ++i) {
        if (isShownInLayouts(doc.fieldType(i)))
            shown.append(i);
    }

    for (QString& text : doc.layoutStrings) {
        QStringList parts = text.split(kLayoutSeparator).mid(0, TemplatePart + 1);
        if (parts.size() <= EntriesPart)
            continue;
        QStringList entries = parts[EntriesPart].split(kEntrySeparator);
        if (force || entries.size() != shown.size())
            entries = matchEntriesToFields(doc, shown, entries);
        for (QString& entry : entries)
            entry = modernEntry(doc, entry);
        parts[EntriesPart] = entries.join(kEntrySeparator);
        text = parts.join(kLayoutSeparator);
    }
}

void CDataFile::reloadLayouts()
{
    if (parseLayoutString(this, &layoutList))
        return;
    addDefaultLayout();
    syncLayoutsWithFields(true);
    parseLayoutString(this, &layoutList);
}
