#include "database/formulas/FormulaEngine.h"

#include "support/PackedDate.h"

#include <QRegularExpression>

#include <cfloat>
#include <cmath>

namespace {

constexpr std::chrono::seconds kTimeLimit(3);
// Every item may have a script of its own.
constexpr int kMaxKeptScripts = 256;

// Whether the value's text is sure to read as a number.
bool isOrdinaryNumber(const QJSValue& value)
{
    if (!value.isNumber())
        return false;
    const double magnitude = std::abs(value.toNumber());
    return magnitude == 0 || (magnitude >= DBL_MIN && magnitude <= DBL_MAX);
}

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

} // namespace

ScriptWatchdog::ScriptWatchdog(QJSEngine& engine) : m_engine(engine), m_thread(&ScriptWatchdog::watch, this) {}

ScriptWatchdog::~ScriptWatchdog()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void ScriptWatchdog::scriptStarted()
{
    // A formula runs in microseconds, so the thread is woken only when it has gone to sleep without a deadline.
    m_run = std::max<Clock::rep>(Clock::now().time_since_epoch().count(), kIdle + 1);
    if (m_waitsForARun) {
        const std::lock_guard lock(m_mutex);
        m_wake.notify_one();
    }
}

bool ScriptWatchdog::scriptEnded(const QJSValue& value)
{
    if (m_run.exchange(kIdle) != kInterrupted)
        return false;
    const std::lock_guard lock(m_mutex); // the thread may still be telling the engine
    m_engine.setInterrupted(false);
    return value.isError();
}

void ScriptWatchdog::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        Clock::rep run = m_run;
        if (run <= kIdle) {
            m_waitsForARun = true;
            run = m_run; // a run that started before the flag was up has not woken the thread
            if (run <= kIdle)
                m_wake.wait(lock);
            m_waitsForARun = false;
            continue;
        }
        const Clock::time_point deadline = Clock::time_point(Clock::duration(run)) + kTimeLimit;
        if (m_wake.wait_until(lock, deadline, [&] { return m_stop || m_run != run; }))
            continue; // that run ended, and the next has a deadline of its own
        if (m_run.compare_exchange_strong(run, kInterrupted))
            m_engine.setInterrupted(true);
    }
}

FormulaEngine::FormulaEngine()
    : m_globals(m_engine.globalObject()), m_dateConstructor(m_globals.property("Date")), m_watchdog(m_engine)
{
}

void FormulaEngine::select(const QString& script)
{
    if (script == m_script && m_prepared)
        return;

    m_script = script;
    if (const auto known = m_preparedScripts.constFind(script); known != m_preparedScripts.constEnd()) {
        m_prepared = known->get();
        return;
    }

    if (m_preparedScripts.size() >= kMaxKeptScripts)
        m_preparedScripts.clear();
    const auto prepared = std::make_shared<PreparedScript>(m_engine, script);
    m_preparedScripts.insert(script, prepared);
    m_prepared = prepared.get();
    noteFieldsRead(script);
}

void FormulaEngine::noteFieldsRead(const QString& script)
{
    static const QRegularExpression variable(R"(\bf_([\w$\p{M}\p{Pc}]*))",
                                             QRegularExpression::UseUnicodePropertiesOption);
    for (auto matches = variable.globalMatch(script); matches.hasNext();)
        m_keysRead.insert(matches.next().captured(1));

    // The ways to reach a global variable without spelling out its name.
    static const QRegularExpression indirect(R"(\b(?:this|globalThis|eval|Function|constructor)\b|\\u)");
    m_readsAnyField = m_readsAnyField || script.contains(indirect);
}

QJSValue FormulaEngine::makeDate(int packedDate)
{
    auto midnight = m_midnights.constFind(packedDate);
    if (midnight == m_midnights.constEnd()) {
        const QDateTime start = unpackDate(packedDate).startOfDay();
        midnight = m_midnights.insert(packedDate, start.isValid() ? double(start.toMSecsSinceEpoch()) : qQNaN());
    }
    return m_dateConstructor.callAsConstructor({*midnight});
}

FormulaEngine::Result FormulaEngine::run(Convert convert)
{
    if (const auto endless = m_endless.constFind(m_script); endless != m_endless.constEnd())
        return *endless;

    m_watchdog.scriptStarted();
    const QJSValue value = m_prepared->run();
    Result result{value.toNumber(), {}};
    if (convert == Convert::AlwaysToText || !isOrdinaryNumber(value))
        result.text = value.toString();

    if (m_watchdog.scriptEnded(value)) {
        result = {qQNaN(), QStringLiteral("Error: Interrupted")};
        m_endless.insert(m_script, result);
    }
    if (convert == Convert::TextUnlessNumeric && !result.text.isEmpty() && readsAsNumber(result.text))
        result.text.clear();
    return result;
}
