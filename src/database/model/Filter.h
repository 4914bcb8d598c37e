#pragma once

#include <QStringList>
#include <QVector>

#include <memory>

struct ConditionTarget;

// How a condition compares. Written to database files: never renumber.
enum FILTERS_OP : int {
    OP_EQUAL = 1,
    OP_NOT_EQUAL = 2,
    OP_CONTAINS = 3,
    OP_NOT_CONTAINS = 4,
    OP_GREATER = 5,
    OP_GREATER_OR_EQUAL = 6,
    OP_LESS = 7,
    OP_LESS_OR_EQUAL = 8,
    OP_STARTS_WITH = 9,
    OP_ENDS_WITH = 10,
};

// How a condition joins those before it. Written to database files: never renumber.
enum FILTERS_LOGIC : int {
    LOGIC_OR = 1,
    LOGIC_OR_NOT = 2,
    LOGIC_AND = 3,
    LOGIC_AND_NOT = 4,
    LOGIC_NEGATE_ALL = 6, // on the first condition only
};

// Among the selected categories of a field, stands for the items without a value. Never translated.
inline const QString kUncategorized = QStringLiteral("Uncategorized");

// One condition of a saved filter or of the quick search.
struct sFormulaElement {
    int logic = LOGIC_OR;
    int op = OP_EQUAL;
    int field = 0; // a field index; may be out of range
    QString text;
    QString foldedText; // not stored
    bool caseSensitive = false;
    QStringList fieldList;                  // the keys of the fields that the quick search looks at; not stored
    QVector<sFormulaElement> subConditions; // one level deep
    mutable std::shared_ptr<const ConditionTarget> target; // `text` as the last test prepared it

    void setFoldedText(const QString& unfolded);
};

// Whether a condition with the comparison `op` on a field of type `fieldType` reads its text as a number, as the
// boxes of the entry dialog read it.
[[nodiscard]] bool comparesAsNumber(int fieldType, int op);
// Whether the text is a number that such a condition cannot read for certain, such as "1,234", which may be 1.234 or
// 1234. It matches nothing, and the filter editor refuses it.
[[nodiscard]] bool isUnreadableNumber(const QString& text);

struct sFilter {
    QVector<sFormulaElement> conditions;
    QString name;
};
