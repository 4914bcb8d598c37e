#pragma once

#include <QSize>

// The primary screen's width in device pixels, as it was at the first call. main() makes that call as soon as the
// application object exists.
int startupScreenWidth();

// The primary screen's width in Qt's pixels as a percentage of that: 100 on a plain screen, 50 when Qt doubles.
[[nodiscard]] int screenScalePercent();

// The scale of the entry dialog, from 100 to 225, for the primary screen or for a given one.
[[nodiscard]] int calcUiScalePercent();
[[nodiscard]] int calcUiScalePercent(QSize screen, double dotsPerInch);
