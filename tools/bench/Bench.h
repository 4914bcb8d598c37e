#pragma once

#include "database/DataFile.h"
#include "database/images/Storage.h"
#include "settings/AppSettings.h"

#include <functional>
#include <vector>

// What a row works on: the loaded collection, and the table that it reports to.
class Bench
{
public:
    CAppSettings settings;
    CStorage storage;
    CDataFile data{&storage, &settings};

    QString scratchFolder; // ends in "/"; goes away with the run
    QString savedPath;     // where to keep the saved file; empty for nowhere
    double floorSeconds = 0;

    [[nodiscard]] static double secondsOf(const std::function<void()>& work);
    // Writes the loaded collection, as it is now, to `name` in the scratch folder. Empty when it could not.
    [[nodiscard]] QString writeCopy(const QString& name);
    // Prints a line of the table. `limit` is the goal in multiples of the floor, 0 for none.
    void report(const QString& label, double seconds, double limit = 0) const;
    // Prints a line of the table for a ratio of two times measured in the same run, against its goal.
    void reportRatio(const QString& label, double ratio, double limit) const;
    void measure(const QString& label, double limit, const std::function<void()>& work) const
    {
        report(label, secondsOf(work), limit);
    }

    // Prints the message and makes the exit status 1.
    void fail(const QString& message);
    bool hasFailed() const { return m_failed; }

private:
    bool m_failed = false;
};

// A row adds itself by one constant in a file of its own in rows/:
//
//     const BenchRow row("sort", 50, [](Bench& bench) { bench.measure("sort by title", 1.0, [&] { ... }); });
//
// Rows run by ascending `order`, and each leaves the collection as it found it.
struct BenchRow {
    BenchRow(const char* rowName, int rowOrder, void (*rowRun)(Bench&));
    static std::vector<const BenchRow*> all();

    const char* name; // for --only
    int order;
    void (*run)(Bench&);
};
