#pragma once

#include <QString>

#include <optional>

// Reads the values of imported cells, which may have been typed by hand or written by any program. Nothing comes back
// for a text that holds no such value.

// Takes "-1.5e3" as it stands, and finds the number in "1.234,5 EUR"; 0 when there is none.
[[nodiscard]] double numberOfCell(const QString& text);
// The same, cut towards zero and limited to the range of int.
[[nodiscard]] int integerOfCell(const QString& text);
// A number, or a character for each star.
[[nodiscard]] int ratingOfCell(const QString& text);
// A packed date, by a pattern such as "DD/MM/YYYY".
[[nodiscard]] std::optional<int> dateOfCell(const QString& text, const QString& pattern);
// A packed time, from "HH:mm".
[[nodiscard]] std::optional<int> timeOfCell(const QString& text);
// Latitude and longitude.
[[nodiscard]] std::optional<std::pair<double, double>> locationOfCell(const QString& text);
