#pragma once

#include <QString>

class CAppSettings;

// What every start puts in place for the user. A file that cannot be copied is skipped without a word.

// On a first run, copies the sample collections into the user's documents and lists them in the database manager.
void installSamples(CAppSettings& settings);

// Copies the program's web parsers when the user lacks one. The user's own, which may be newer, stay.
void installParsers(const CAppSettings& settings);

// Copies the program's preview templates over the user's when one is missing, or when the settings ask for it.
void installTemplatePreviews(CAppSettings& settings);

// Makes this program the one that opens database files. Only Windows lets a program do that for itself.
void registerFileAssociation();
