#include "fuzz/Fuzzer.h"

#include "platform/AtomicFile.h"

#include <QApplication>

#include <iostream>

namespace {

void reportOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Standard error is closed, because the picture decoder complains there about nearly every input.
    if (type == QtFatalMsg)
        std::cout << qPrintable(message) << std::endl;
}

void writeSeeds(const QString& folder)
{
    const QList<QByteArray> seeds = fuzzSeeds();
    for (int i = 0; i < seeds.size(); ++i) {
        if (!writeFileAtomically(folder + "/seed-" + QString::number(i), seeds[i]))
            qFatal("Cannot write to %s", qPrintable(folder));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(reportOnlyFatal);
    static int argumentCount = 1;
    new QApplication(argumentCount, *argv); // libFuzzer ends the process from the inside: this is never destroyed
    if (qEnvironmentVariableIsSet("KZ_FUZZ_CORPUS"))
        writeSeeds(qEnvironmentVariable("KZ_FUZZ_CORPUS"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    fuzzOne(QByteArray::fromRawData(data, int(size)));
    return 0;
}
