#pragma once

// The program's version, packed as (major << 16) | (minor << 8) | patch.
constexpr int getAppVersion()
{
    return 0x070201;
}
