#pragma once

#include <QString>

#include <functional>

// Whether a piece of code is a whole script without a syntax error.
using SyntaxCheck = std::function<bool(const QString& code)>;

// The script as the body of a function that returns what the script evaluates to. That takes a script which ends in an
// expression, or in an if statement whose branches do; for any other the result is empty.
[[nodiscard]] QString functionBodyOf(const QString& script, const SyntaxCheck& parses);
