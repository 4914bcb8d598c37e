#pragma once

// The kinds of field. Written to database files: never renumber. Stored members are plain ints, because a file may
// hold any code.
enum FIELD_TYPE : int {
    FIELD_INVALID = -1,
    FIELD_NUMBER = 0,
    FIELD_INTEGER = 1,
    FIELD_DATE = 2,
    FIELD_STRING = 3,
    FIELD_TEXT = 4,
    FIELD_NONE = 5, // has no value
    FIELD_IMAGE_LIST = 6,
    FIELD_CATEGORY = 7,
    FIELD_FIXED_CATEGORY = 8,
    FIELD_TAGS = 9,
    FIELD_RATING = 10,
    FIELD_ICON = 11,
    FIELD_TYPE12 = 12, // an integer without a display name
    FIELD_AUTHORS = 13,
    FIELD_FORMULA = 14,
    FIELD_LOCATION = 15,
    FIELD_TIME = 16,
};

// Whether items hold a value for a field of this type.
constexpr bool fieldTypeHasValue(int type)
{
    return type >= FIELD_NUMBER && type <= FIELD_TIME && type != FIELD_NONE;
}
