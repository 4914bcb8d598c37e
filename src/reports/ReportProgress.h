#pragma once

#include <functional>

// Long output tells this how much of it is done, from 0 to 1, and gives up when the answer is false. It is cheap
// enough to call for every item. The last call, with 1, comes before the output takes the place of an older file.
using ReportProgress = std::function<bool(double done)>;
