#pragma once

class CDataFile;
class QWidget;
struct sDBFileInfo;

// Whether the user may open the database with this head: it has no password, or the right one is typed. A wrong
// password is reported. `datafile` only lends its cipher and its settings.
[[nodiscard]] bool askDatabasePassword(const sDBFileInfo& info, const CDataFile* datafile, QWidget* parent);
