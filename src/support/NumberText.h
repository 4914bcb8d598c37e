#pragma once

#include <QString>

#include <optional>

// Numbers as people type them, and as other programs write them.

struct NumberReading {
    double value = 0;       // 0 when the text holds no digit
    bool isCertain = false; // whether the text leaves no doubt about the number
};

// Takes "-1.5e3" as it stands. Otherwise the last "." or "," is the decimal mark and every other character but the
// digits is dropped, a minus sign before them kept: "1.234,5 EUR" gives 1234.5, "48,85" gives 48.85. The reading is
// not certain for a text without digits, for digits parted by other characters than marks, blanks and apostrophes
// ("12 to 15"), and where a mark may group thousands: "1,234" and "1.234.567" read as 1.234 and 1234.567.
[[nodiscard]] NumberReading readNumber(const QString& text);

// What a box for a number holds: 0 when it is empty, nothing when it holds no certain number.
[[nodiscard]] std::optional<double> numberInBox(const QString& text);
// The same for a whole number in the range of int.
[[nodiscard]] std::optional<int> integerInBox(const QString& text);

// A number as the program shows it where no money format applies: every significant digit up to 15, which is all
// that a double holds of a typed number, without trailing zeros, and with an exponent only from 10^15 on.
// "16777217", "123456.78", "0.00001", "1e+15".
[[nodiscard]] QString shownNumber(double number);
