#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

// Works modal dialogs from inside their own event loops. Queue a step for each dialog that a call will open, in the
// order they appear, then make the call:
//
//     DialogDriver driver;
//     driver.expect([](QWidget* dialog) { QTest::mouseClick(okButtonOf(dialog), Qt::LeftButton); });
//     editItem();
//
// A dialog that its step leaves open is closed, so a failed check cannot hang the run. The test fails when a dialog
// appears that no step awaits, and when a step is still waiting as the driver goes out of scope. Progress windows are
// passed over: only windows that wait in exec() count.
class DialogDriver
{
public:
    using Step = std::function<void(QWidget* dialog)>;

    DialogDriver();
    ~DialogDriver();
    Q_DISABLE_COPY_MOVE(DialogDriver)

    DialogDriver& expect(Step step);
    // The step for any number of dialogs that no other step awaits; they then no longer fail the test.
    void otherwise(Step step) { m_fallback = std::move(step); }

    // True once every queued step has run to its end.
    [[nodiscard]] bool isDone() const { return m_steps.empty() && m_driven.isEmpty(); }

private:
    void poll();
    void drive(QWidget* dialog);

    std::deque<Step> m_steps;
    Step m_fallback;
    QList<QPointer<QWidget>> m_driven; // dialogs whose step is running; a step may open further ones
    QTimer m_timer;
    int m_baseLoopLevel;
};
