#pragma once

#include <QVector>

#include <optional>

class CAppSettings;
class CDataGridView;
class QWidget;

// The indexes of the records to print, as the grid orders them. With a selection the user chooses between it and all
// visible rows; closing that question gives nothing.
[[nodiscard]] std::optional<QVector<int>> askRecordsToPrint(const CDataGridView& grid, CAppSettings* settings,
                                                            QWidget* parent);
