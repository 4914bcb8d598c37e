#include "support/DialogDriver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QThread>

#include <algorithm>

namespace {

constexpr int kPollIntervalMs = 5;

// The innermost driver alone acts, so a step may use a driver of its own.
QList<const DialogDriver*> g_drivers;

QString describe(const QWidget* dialog)
{
    QStringList texts{dialog->metaObject()->className()};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts += label->text();
    texts.removeAll({});
    return texts.join(" | ").left(400);
}

// A progress window is modal too, but goes away by itself.
bool waitsForAnswer(const QWidget* window)
{
    return window && !QByteArray(window->metaObject()->className()).contains("Progress");
}

} // namespace

DialogDriver::DialogDriver() : m_baseLoopLevel(QThread::currentThread()->loopLevel())
{
    g_drivers += this;
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
    m_timer.start(kPollIntervalMs);
}

DialogDriver::~DialogDriver()
{
    g_drivers.removeOne(this);
    if (!m_steps.empty() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QString("%1 expected dialog(s) never appeared").arg(m_steps.size())), __FILE__,
                     __LINE__);
}

DialogDriver& DialogDriver::expect(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

void DialogDriver::poll()
{
    QWidget* dialog = QApplication::activeModalWidget();
    const bool inDialogLoop = QThread::currentThread()->loopLevel() > m_baseLoopLevel;
    const bool taken = std::any_of(g_drivers.cbegin(), g_drivers.cend(),
                                   [dialog](const DialogDriver* driver) { return driver->m_driven.contains(dialog); });
    if (g_drivers.last() != this || !inDialogLoop || !waitsForAnswer(dialog) || taken)
        return;

    // A timer does not fire again while its own slot runs, and the step may open a dialog that needs the next one.
    m_driven += dialog;
    QMetaObject::invokeMethod(
        &m_timer, [this, open = QPointer<QWidget>(dialog)] { drive(open); }, Qt::QueuedConnection);
}

void DialogDriver::drive(QWidget* dialog)
{
    const QPointer<QWidget> open(dialog);
    if (open && open->isVisible()) {
        if (m_steps.empty() && m_fallback)
            m_steps.push_back(m_fallback);
        if (m_steps.empty()) {
            QTest::qFail(qPrintable("Unexpected dialog: " + describe(open)), __FILE__, __LINE__);
        } else {
            const Step step = std::move(m_steps.front());
            m_steps.pop_front();
            if (QTest::qWaitForWindowExposed(open) && open)
                step(open);
            else
                QTest::qFail("A dialog never came on screen", __FILE__, __LINE__);
        }
    }
    if (open && open->isVisible() && !open->close())
        open->hide();
    m_driven.removeOne(open);
}
