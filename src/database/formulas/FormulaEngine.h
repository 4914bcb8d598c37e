#pragma once

#include "database/formulas/PreparedScript.h"

#include <QHash>
#include <QJSEngine>
#include <QSet>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

// Interrupts a script that does not end, so that an endless loop in a formula cannot lock a user out of the database.
// The time limit counts from the start of each run. The clock stands still while the computer sleeps.
class ScriptWatchdog
{
public:
    explicit ScriptWatchdog(QJSEngine& engine);
    ~ScriptWatchdog();
    Q_DISABLE_COPY_MOVE(ScriptWatchdog)

    void scriptStarted();
    // True when the script was interrupted: a run that ended as the limit was reached keeps its value.
    [[nodiscard]] bool scriptEnded(const QJSValue& value);

private:
    using Clock = std::chrono::steady_clock;
    // The states of a run besides its start.
    static constexpr Clock::rep kIdle = 0;
    static constexpr Clock::rep kInterrupted = -1;

    void watch();

    QJSEngine& m_engine;
    std::mutex m_mutex; // held while the engine is told to stop, and while the thread waits
    std::condition_variable m_wake;
    bool m_stop = false;
    std::atomic<Clock::rep> m_run{kIdle};    // the start of the running script, or a state
    std::atomic<bool> m_waitsForARun{false}; // so that a run wakes the thread only when it sleeps for good
    std::thread m_thread;
};

// Runs the formulas of one database. A script gives what QJSEngine::evaluate() would give, and global variables stay
// from one run to the next, but a script that runs for many items is prepared only once.
class FormulaEngine
{
public:
    // What a script evaluates to.
    struct Result {
        double number = 0; // NaN after an error
        QString text;      // the message after an error; see `Convert`
    };

    // Writing a number as text costs more than most formulas do.
    enum class Convert { AlwaysToText, TextUnlessNumeric };

    FormulaEngine();

    // Makes `script` the one that run() runs.
    void select(const QString& script);
    // Runs again the scripts that had to be interrupted.
    void forgetInterruptions() { m_endless.clear(); }
    // Whether that script, or a function that an earlier one defined, may read the variable of this field.
    [[nodiscard]] bool mayReadField(const QString& key) const { return m_readsAnyField || m_keysRead.contains(key); }

    void setVariable(const QString& name, const QJSValue& value) { m_globals.setProperty(name, value); }
    void setField(const QString& key, const QJSValue& value) { setVariable(variableOf(key), value); }
    [[nodiscard]] static QString variableOf(const QString& key) { return QLatin1String("f_") + key; }
    // A Date object for local midnight; an invalid one when a part of the date is unknown.
    [[nodiscard]] QJSValue makeDate(int packedDate);

    [[nodiscard]] Result run(Convert convert);

private:
    void noteFieldsRead(const QString& script);

    QJSEngine m_engine;
    QJSValue m_globals;
    QJSValue m_dateConstructor;
    QHash<int, double> m_midnights; // by packed date; asking the time zone is slow

    QString m_script;
    PreparedScript* m_prepared = nullptr;
    QHash<QString, std::shared_ptr<PreparedScript>> m_preparedScripts; // by script; go before the engine
    QHash<QString, Result> m_endless; // by script: those that had to be interrupted, not run again until forgotten
    QSet<QString> m_keysRead;
    bool m_readsAnyField = false;

    ScriptWatchdog m_watchdog;
};
