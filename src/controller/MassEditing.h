#pragma once

#include <QVector>

struct sDocument;
struct slinedata;

// Several items are edited at once through one scratch record. Pictures take no part.

// Gives a record fresh from CDataFile::initRecord the values that the items at these indexes have in common. Where
// they differ it keeps its default.
void fillCommonValues(slinedata& scratch, const sDocument& doc, const QVector<int>& indexes);

// Writes every value that the scratch record still holds into those items, and returns how many of them it changed.
[[nodiscard]] int applyMassEdit(const slinedata& scratch, sDocument& doc, const QVector<int>& indexes);
