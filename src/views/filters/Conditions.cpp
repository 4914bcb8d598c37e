#include "views/filters/Conditions.h"

#include "database/model/Document.h"
#include "settings/Translation.h"

QVector<int> searchableFieldIndexes(const sDocument& doc)
{
    QVector<int> indexes;
    for (int index = 0; index < doc.fieldCount(); ++index) {
        const int type = doc.fieldType(index);
        if (fieldTypeHasValue(type) && type != FIELD_IMAGE_LIST && type != FIELD_ICON && type != FIELD_TYPE12)
            indexes.append(index);
    }
    return indexes;
}

QStringList filterCompareCaptions()
{
    return {translateText("Equal"),
            translateText("Not Equal"),
            translateText("Contains"),
            translateText("Not Contains"),
            ">",
            ">=",
            "<",
            "<=",
            translateText("Starts with"),
            translateText("Ends with")};
}

FILTERS_OP filterCompareOpFromIndex(int index)
{
    return index > 0 && index <= OP_ENDS_WITH - OP_EQUAL ? FILTERS_OP(OP_EQUAL + index) : OP_EQUAL;
}

int filterCompareIndexFromOp(int op)
{
    return op > OP_EQUAL && op <= OP_ENDS_WITH ? op - OP_EQUAL : 0;
}

void setConditionText(sFormulaElement& condition, const QString& text, bool fold)
{
    condition.text = condition.foldedText = text;
    if (fold)
        condition.setFoldedText(text);
}
