#include "database/model/Filter.h"

#include "database/model/FieldType.h"
#include "support/NumberText.h"
#include "support/Text.h"

void sFormulaElement::setFoldedText(const QString& unfolded)
{
    foldedText = unfolded;
    foldToAscii(foldedText);
}

bool comparesAsNumber(int fieldType, int op)
{
    const bool ordering = op == OP_EQUAL || op == OP_NOT_EQUAL || (op >= OP_GREATER && op <= OP_LESS_OR_EQUAL);
    return ordering && (fieldType == FIELD_NUMBER || fieldType == FIELD_INTEGER || fieldType == FIELD_RATING ||
                        fieldType == FIELD_FORMULA);
}

bool isUnreadableNumber(const QString& text)
{
    return !numberInBox(text);
}
