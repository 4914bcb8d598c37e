#pragma once

struct sDocument;

// Old files do not say where the default preview layout shows a field. Gives the fields of the built-in collection
// types the places they had in the program of that time.
void restoreOldPreviewPlaces(sDocument& doc, int version, bool hasOldMagic);
