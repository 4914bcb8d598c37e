#pragma once

#include "database/model/FieldType.h"
#include "designer/page/PageItem.h"

// The kind of item that shows a field of this type.
[[nodiscard]] constexpr CREPageItem::ItemKind itemKindFor(int fieldType)
{
    if (fieldType == FIELD_IMAGE_LIST)
        return CREPageItem::ImageListField;
    return fieldType == FIELD_ICON ? CREPageItem::IconField : CREPageItem::FieldText;
}

// Whether reports and cards offer a field of this type as a line of text.
[[nodiscard]] constexpr bool isOfferedAsText(int fieldType, bool withAuthors)
{
    if (fieldType == FIELD_AUTHORS)
        return withAuthors;
    return fieldTypeHasValue(fieldType) && fieldType != FIELD_TYPE12 &&
           itemKindFor(fieldType) == CREPageItem::FieldText;
}
