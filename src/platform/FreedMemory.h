#pragma once

// Gives the pages of freed memory back to the system. The C library keeps what many small blocks leave behind, so a
// window that let go of a large list would otherwise hold it until the program ends.
void returnFreedMemory();
