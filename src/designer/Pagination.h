#pragma once

#include <QVector>

#include <functional>

class CREPage;
class ReportDocument;

// Gets a page that is ready to be drawn, and the number of records used up with it. False ends the run.
using SheetHandler = std::function<bool(CREPage& page, int recordsDone)>;

// Deals the records, given by index, out to the pages and their blocks, sheet after sheet.
//
// A page whose items show a value of the record takes one record, and so does each of its blocks whose items show one.
// A page is repeated as often as it asks, but only once when it takes no record. The run ends with the last record or
// the last page, whichever comes first. The layout keeps the values of the last sheet: do not save it afterwards.
void paginate(ReportDocument& report, const QVector<int>& records, const SheetHandler& output);
