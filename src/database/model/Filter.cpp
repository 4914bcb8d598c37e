#include "database/model/Filter.h"

#include "support/Text.h"

void sFormulaElement::setFoldedText(const QString& unfolded)
{
    foldedText = unfolded;
    foldToAscii(foldedText);
}
