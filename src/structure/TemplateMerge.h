#pragma once

#include "database/model/Structure.h"

class CDataFile;

// Gives the database these fields and pages, and brings every item and the template record in line.
//
// Fields are matched by key. Those that stay keep their order and their values, converted when the type differs; new
// ones follow with default values; the rest go with all their values. Filters and the title field keep naming the same
// fields. Marking the database modified and repairing the preview layouts are left to the caller.
void applyTemplate(CDataFile& database, const QVector<sFieldDesc>& fields, const QVector<sForm>& pages);
