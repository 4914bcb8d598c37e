#pragma once

#include "designer/page/BarcodeFit.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class CREPageItem;
struct CStyle;

// Why a bar code is not printed: the note that marks it on the screen, a shorter one for a small box, and what a line
// of an output's list of left-out codes says of it. Empty for a code that is printed.
struct CodeFault {
    QString note;
    QString shortNote;
    QString why;

    [[nodiscard]] bool isFault() const { return !note.isEmpty(); }
};

// The verdict on one value, as printing and the cards fill it in: empty, not carried, or too small for the box on a
// device of that many pixels to a page unit.
[[nodiscard]] CodeFault faultOfValue(const CREPageItem& item, const BarcodeSymbol& symbol, const QSizeF& pixelsPerUnit);

// The editor's verdict, on the values of all records of the code's field, on paper of that many dots to a page unit.
// A code bound to a field shows the field's caption in the editor, which is no value of it.
[[nodiscard]] CodeFault faultOfEveryRecord(const CREPageItem& item, const CStyle& style, double paperDotsPerUnit);

// What the editor draws for a code: its typed value, or for a code bound to a field the longest value of the
// records, or where that cannot be drawn a value that the symbology carries. Null where the typed value is not
// carried, as bars of another value would pass for the code.
[[nodiscard]] QString editorValue(const CREPageItem& item, const CStyle& style);

// A value that a code of that type carries.
[[nodiscard]] QString sampleValue(BarcodeType type);

// How the list of left-out codes names a code's record: by its title, or its place where it has none. Empty for a
// code of no record.
[[nodiscard]] QString lostRecordName(const CREPageItem& item);
// And the code: by its value, empty where it has none.
[[nodiscard]] QString lostCodeValue(const CREPageItem& item);

// What an output on paper left out, told when the output is over: a line for each record with a code left out, which
// names the record and each such code with why; a typed code has a line of its own. A code that a record shows on
// several sheets is told once.
class LostBarcodes
{
public:
    // `item`: the code's box; `record`: empty for a typed code.
    void add(const void* item, int recordIndex, const QString& record, const QString& value, const QString& why);
    // In the order of the sheets.
    [[nodiscard]] QStringList lines() const;

private:
    struct Code {
        QString value;
        QString why;
    };
    struct Line {
        QString record;
        QVector<Code> codes;
    };
    QSet<QString> m_told;
    QHash<QString, int> m_lineOf; // by record, or by box for a typed code
    QVector<Line> m_lines;
};
