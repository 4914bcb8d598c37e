#pragma once

// Gives the pages of freed memory back to the system. The C library keeps what many small blocks leave behind, so a
// window that let go of a large list would otherwise hold it until the program ends.
void returnFreedMemory();

// The same once the program next waits for the user in its main event loop: by then the command that closed a window
// has ended, and what it did with the memory afterwards, such as refreshing the views, is given back as well.
void returnFreedMemoryWhenIdle();
