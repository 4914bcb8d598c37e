#include "support/platform/SecondStarts.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <ctime>
#include <memory>

#include <utime.h>

RunningInstance startAgain(const QStringList& arguments, qint64* tookMs)
{
    // The instance that the test plays, unless another holds the lock.
    std::unique_ptr<InstanceLock> running = std::make_unique<InstanceLock>();
    if (running->isHeldByAnother())
        running.reset();
    InstanceLock second;
    QElapsedTimer clock;
    clock.start();
    const RunningInstance outcome = handToRunningInstance(arguments, second);
    if (tookMs)
        *tookMs = clock.elapsed();
    return outcome;
}

void ageInstanceLock()
{
    const QString lock = QDir(getUserDataFolder()).entryList({"BRAVIK_KZ_STARTED_4-*.lock"}).value(0);
    const std::time_t morning = std::time(nullptr) - 3600;
    const utimbuf times{morning, morning};
    QVERIFY2(!lock.isEmpty(), "no instance lock");
    QVERIFY(::utime(QFile::encodeName(getUserDataFolder() + lock).constData(), &times) == 0);
}
