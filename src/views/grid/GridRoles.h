#pragma once

// What the cells of the item grid answer besides Qt's own roles.
enum GridCellRole : int {
    RoleSortValue = 33, // a number, a text or a list of texts
    RoleFieldKey = 44,
    RoleRecordId = 256, // in column 0 only
};

// What the column headers answer besides the caption.
enum GridHeaderRole : int {
    RoleFieldIndex = 256,
    RoleColumnPosition = 258, // 1-based, 0 for a hidden column
};
