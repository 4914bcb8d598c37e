#pragma once

#include <QStringList>
#include <QWidget>

class CAppSettings;
class CDataFile;

// The statistics view. Its one setting, "Default", shows how many items it covers. It caches nothing, so calculate()
// is all that a change of the items needs, and it neither reads nor writes the statistic settings of the database.
class CStats : public QWidget
{
    Q_OBJECT

public:
    CStats(CDataFile* datafile, CAppSettings* settings, QWidget* parent = nullptr);

    // Covers all items of that database from the next calculate() on.
    void setDataFile(CDataFile* datafile);

    // Counts the items and repaints.
    void calculate();
    [[nodiscard]] int coveredCount() const { return m_covered; }

    // The record indexes of the items to cover; empty for all.
    QList<int> subset;

    // Not translated.
    const QStringList settingNames{QStringLiteral("Default")};
    int currentSetting = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CDataFile* m_datafile;
    CAppSettings* m_settings;
    int m_covered = 0;
    int m_total = 0;
};
