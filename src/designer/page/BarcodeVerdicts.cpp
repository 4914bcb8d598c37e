#include "designer/page/BarcodeVerdicts.h"

#include "database/DataFile.h"
#include "designer/page/DrawMode.h"
#include "designer/page/PageGeometry.h"
#include "designer/page/PageItem.h"
#include "settings/Translation.h"

#include <cmath>
#include <iterator>

namespace {

constexpr int kLongestQuoted = 24; // characters of the value in the note
constexpr int kLongestName = 80;   // characters, of a line in a message box

QString shortened(const QString& text, int most)
{
    const QString line = text.simplified();
    return line.size() > most ? line.left(most - 1) + QChar(0x2026) : line;
}

CodeFault uncarried(const QString& value, const BarcodeSymbol& symbol)
{
    const SymbologyRule* words = symbologyRule(symbol.type());
    if (symbol.carriage().fault == CarryFault::None || !words)
        return {}; // also for a type that a layout file gives and no symbology has
    const QString name = translateText(words->name);
    QString why;
    switch (symbol.carriage().fault) {
    case CarryFault::None:
        return {};
    case CarryFault::Characters:
        why = translateText("%1 takes only %2").arg(name, translateText(symbol.carriage().takes));
        break;
    case CarryFault::CheckDigit:
        why = translateText("its check digit is %1").arg(symbol.carriage().checkDigit);
        break;
    case CarryFault::TooLong:
        why = translateText("too long for %1").arg(name);
        break;
    }
    return {translateText("Cannot carry \u201c%1\u201d: %2").arg(shortened(value, kLongestQuoted), why),
            translateText("Cannot carry this value"), translateText("cannot carry its value: %1").arg(why)};
}

CodeFault tooSmall(const BarcodeFit& fit, bool square)
{
    // Rounded up: a box of the width told is wide enough.
    constexpr double kTenths = 10;
    constexpr double kSlack = 1e-6;
    const double needed = std::ceil(fit.neededSize.width() / kUnitsPerMillimetre * kTenths - kSlack) / kTenths;
    const QString millimetres = QString::number(needed, 'f', 1);
    return {
        translateText(square ? "Too small to scan: at least %1 mm square" : "Too small to scan: at least %1 mm wide")
            .arg(millimetres),
        translateText("Too small to scan"),
        translateText(square ? "too small to scan: at least %1 mm square" : "too small to scan: at least %1 mm wide")
            .arg(millimetres)};
}

// The field whose values the code shows, or -1 for a typed code.
int fieldOf(const CREPageItem& item)
{
    const CDataFile* data = item.dataFile;
    return data && !item.fieldKey.isEmpty() ? data->fieldIndexByKey(item.fieldKey) : -1;
}

// A record's empty value prints no code. A typed code left empty is the layout's own choice.
CodeFault noValue(const CREPageItem& item)
{
    const sFieldDesc* field = item.dataFile ? item.dataFile->doc.fieldAt(fieldOf(item)) : nullptr;
    if (!field || !item.text.isEmpty() || !symbologyRule(item.barcodeType))
        return {};
    return {translateText("No value"), translateText("No value"), translateText("%1 is empty").arg(field->caption)};
}

// Null where every record's value is carried, or the code shows no field.
QString firstUncarriedValue(const CREPageItem& item, const CStyle& style)
{
    const CDataFile* data = item.dataFile;
    const int field = fieldOf(item);
    if (field < 0) {
        const BarcodeSymbol symbol = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
        return symbol.carriage().fault == CarryFault::None ? QString() : item.text;
    }
    const QString key = QString::number(int(item.barcodeType)) + ':' + item.fieldKey;
    auto known = style.uncarriedBarcodeValues.find(key);
    if (known == style.uncarriedBarcodeValues.end()) {
        QString first;
        for (int i = 0; i < data->doc.recordCount() && first.isNull(); ++i) {
            const QString value = data->getFieldValueText(data->doc.recordAt(i), field, true);
            if (!value.isEmpty() && carriageOf(value, item.barcodeType).fault != CarryFault::None)
                first = value; // without encoding each value: the records may be many
        }
        known = style.uncarriedBarcodeValues.insert(key, first);
    }
    return *known;
}

// Of the records' values of the code's field, that of the most bytes; empty for a code of no field.
QString longestValue(const CREPageItem& item, const CStyle& style)
{
    const CDataFile* data = item.dataFile;
    const int field = fieldOf(item);
    if (field < 0)
        return {};
    auto known = style.longestBarcodeValues.find(item.fieldKey);
    if (known == style.longestBarcodeValues.end()) {
        QString longest;
        int bytes = -1;
        for (int i = 0; i < data->doc.recordCount(); ++i) {
            QString value = data->getFieldValueText(data->doc.recordAt(i), field, true);
            if (const int size = value.toUtf8().size(); size > bytes) {
                bytes = size;
                longest = std::move(value);
            }
        }
        known = style.longestBarcodeValues.insert(item.fieldKey, longest);
    }
    return *known;
}

// What the editor judges the box by: the longest value of the records, or, where they have none, what it draws.
QString judgedValue(const CREPageItem& item, const CStyle& style)
{
    if (fieldOf(item) < 0)
        return item.text;
    const QString longest = longestValue(item, style);
    return longest.isEmpty() ? sampleValue(item.barcodeType) : longest;
}

} // namespace

QString sampleValue(BarcodeType type)
{
    const SymbologyRule* words = symbologyRule(type);
    return words ? QString::fromLatin1(words->sample) : QString();
}

CodeFault faultOfValue(const CREPageItem& item, const BarcodeSymbol& symbol, const QSizeF& pixelsPerUnit)
{
    if (const CodeFault fault = noValue(item); fault.isFault())
        return fault;
    if (const CodeFault fault = uncarried(item.text, symbol); fault.isFault() || symbol.isNull())
        return fault;
    const BarcodeFit fit = fitBarcode(symbol, item.size, pixelsPerUnit);
    return fit.scannable() ? CodeFault() : tooSmall(fit, symbol.isSquare());
}

CodeFault faultOfEveryRecord(const CREPageItem& item, const CStyle& style, double paperDotsPerUnit)
{
    if (const QString value = firstUncarriedValue(item, style); !value.isNull())
        return uncarried(value, CREPageItem::barcodeSymbol(value, item.barcodeType));
    const QString value = judgedValue(item, style);
    const BarcodeSymbol judged = CREPageItem::barcodeSymbol(value, item.barcodeType);
    if (judged.isNull())
        return uncarried(value, judged);
    const BarcodeFit fit = fitBarcode(judged, item.size, QSizeF(paperDotsPerUnit, paperDotsPerUnit));
    return fit.scannable() ? CodeFault() : tooSmall(fit, judged.isSquare());
}

QString editorValue(const CREPageItem& item, const CStyle& style)
{
    if (fieldOf(item) < 0) {
        const BarcodeSymbol typed = CREPageItem::barcodeSymbol(item.text, item.barcodeType);
        return typed.carriage().fault == CarryFault::None ? item.text : QString();
    }
    const QString longest = longestValue(item, style);
    if (!longest.isEmpty() &&
        CREPageItem::barcodeSymbol(longest, item.barcodeType).carriage().fault == CarryFault::None)
        return longest;
    return sampleValue(item.barcodeType);
}

QString lostRecordName(const CREPageItem& item)
{
    const CDataFile* data = item.dataFile;
    const slinedata* record = data && item.recordIndex >= 0 ? data->doc.recordAt(item.recordIndex) : nullptr;
    if (!record)
        return {};
    const QString title = shortened(data->getFieldValueText(record, data->doc.titleFieldIndex), kLongestName);
    return title.isEmpty() ? translateText("item %1").arg(item.recordIndex + 1) : title;
}

QString lostCodeValue(const CREPageItem& item)
{
    return shortened(item.text, kLongestName);
}

void LostBarcodes::add(const void* item, int recordIndex, const QString& record, const QString& value,
                       const QString& why)
{
    const QString box = QString::number(quintptr(item));
    const QString lineKey = record.isEmpty() ? 'b' + box : 'r' + QString::number(recordIndex);
    if (m_told.contains(lineKey + ':' + box + ':' + why))
        return;
    m_told.insert(lineKey + ':' + box + ':' + why);
    auto line = m_lineOf.find(lineKey);
    if (line == m_lineOf.end()) {
        line = m_lineOf.insert(lineKey, m_lines.size());
        m_lines.append({record, {}});
    }
    m_lines[*line].codes.append({value, why});
}

QStringList LostBarcodes::lines() const
{
    QStringList lines;
    for (const Line& line : m_lines) {
        // A record's only code, of its title, needs not name it twice.
        const Code& first = line.codes.first();
        if (line.codes.size() == 1 && (line.record.isEmpty() || first.value == line.record)) {
            lines.append(first.value + " (" + first.why + ')');
            continue;
        }
        QStringList codes;
        for (const Code& code : line.codes)
            codes.append(code.value.isEmpty() ? code.why : code.value + " (" + code.why + ')');
        lines.append(line.record + ": " + codes.join(QStringLiteral("; ")));
    }
    return lines;
}
