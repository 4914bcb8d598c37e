#pragma once

#include "web/Script.h"

class CAppSettings;

// The parser files: those that come with the program, and the user's copies, which updates replace.
class CParserTools
{
public:
    // Both without a final slash.
    [[nodiscard]] static QString programParserFolder(const CAppSettings* settings);
    [[nodiscard]] static QString userParserFolder(const CAppSettings* settings);

    // Describes the user's file of a kind such as ".prm", after replacing it by the program's own when it is missing,
    // unreadable or older.
    static sParserFile loadParserFiles(const CAppSettings* settings, const QString& suffix);
};
