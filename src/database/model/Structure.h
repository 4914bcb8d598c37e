#pragma once

#include "database/model/FieldType.h"

#include <QIcon>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <array>

// One field of a database's structure.
struct sFieldDesc {
    // Bits of `flags`.
    enum Flag : int { Currency = 1, TextFormula = 2 };
    // Entries of `position` and `size`; the other two are only carried through load and save.
    enum Tile : int { CaptionTile = 0, EditorTile = 1 };
    // Values of `gridAlign`.
    enum Align : qint8 { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

    int type = FIELD_INVALID;
    QString caption; // the name the user sees
    QString title;
    QString key;         // unique, and not a number; values, formulas and layouts name the field by it
    QStringList values;  // categories or tags; the first is the default script of a Formula field
    int gridOrder = 100; // 1-based place of the grid column, 0 when hidden
    int aux = 0;
    int page = 0; // 1-based index into the forms, 0 for none; may be out of range
    // Place and size on the page in units of 8 pixels: x or width in the low byte, y or height in the next.
    std::array<int, 4> position{};
    std::array<int, 4> size{};
    int gridWidth = 80;
    int inGrid = 0;          // exactly 1 makes the field a grid column
    int defaultEntryD = 100; // in the default preview layout: the order,
    int defaultEntryA = 0;   // the zone
    int defaultEntryB = 0;   // and the packed style
    int flags = 0;
    QString style;
    qint8 gridAlign = AlignLeft;
    bool catFilter = false;   // the items are narrowed to `catSelection`; not stored
    QStringList catSelection; // not stored
    QMap<QString, QString> properties;

    bool isCurrency() const { return flags & Currency; }
    bool isTextFormula() const { return flags & TextFormula; }
};

// One page of the entry dialog.
struct sForm {
    QString name;
    QIcon icon;
};

// One column of the item grid: what the grid needs of a field.
struct sGridColumn {
    QString caption;
    QString key;
    QString title;
    QStringList values;
    int fieldIndex = 0;
    int width = 0;
    int type = FIELD_INVALID;
    int inGrid = 0;
    int order = 0;     // 1-based place, 0 when hidden
    int lastOrder = 0; // the place before the column was hidden, 0 for none
};
