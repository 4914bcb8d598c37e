#pragma once

#include <QString>

// The program's version, packed as (major << 16) | (minor << 8) | patch.
constexpr int getAppVersion()
{
    return 0x070201;
}

// "7.2.1"
inline QString versionText(quint32 packed)
{
    return QString("%1.%2.%3").arg((packed >> 16) & 0xFF).arg((packed >> 8) & 0xFF).arg(packed & 0xFF);
}
