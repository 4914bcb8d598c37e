#include "bench/Bench.h"
#include "bench/Floor.h"
#include "bench/Generator.h"
#include "bench/Memory.h"
#include "shell/Startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

constexpr double kLoadLimit = 2;
const QString kLoadRow = QStringLiteral("load");

struct Options {
    int itemCount = 0;
    QString file;
    QString saved;
    QString only;
};

Options parseOptions()
{
    QStringList rows = {kLoadRow};
    for (const BenchRow* row : BenchRow::all())
        rows.append(row->name);

    QCommandLineParser parser;
    parser.setApplicationDescription("Times the main operations on a large collection.");
    parser.addHelpOption();
    parser.addOptions({{"items", "Make a collection of <N> items.", "N", "100000"},
                       {"file", "Use this collection instead.", "IN.kz"},
                       {"saved", "Keep what the save step wrote.", "OUT.kz"},
                       {"only", "Run one row after the load: " + rows.join(", ") + '.', "NAME"}});
    parser.process(*qApp);

    bool isNumber = false;
    const Options options = {parser.value("items").toInt(&isNumber), parser.value("file"), parser.value("saved"),
                             parser.value("only")};
    if (!isNumber || options.itemCount < 0 || (parser.isSet("only") && !rows.contains(options.only)))
        parser.showHelp(EXIT_FAILURE);
    return options;
}

void run(Bench& bench, const Options& options)
{
    const QString path = options.file.isEmpty() ? bench.scratchFolder + "Benchmark.kz" : options.file;
    if (options.file.isEmpty() && !generateCollection(path, options.itemCount))
        return bench.fail("Cannot write " + path);

    forgetFreedMemory();
    const int emptyMegabytes = residentMegabytes();
    bool loaded = false;
    const double loadSeconds = Bench::secondsOf([&] { loaded = bench.data.loadFile(path) == CDataFile::LOAD_OK; });
    if (!loaded)
        return bench.fail("Cannot load " + path);
    const int modelMegabytes = residentMegabytes() - emptyMegabytes;
    const int loadPeak = peakMegabytes();

    // Only now is the file known to be fit for a reader that checks nothing.
    const sDocument& doc = bench.data.doc;
    bench.floorSeconds = measureFloor(path, doc);
    forgetFreedMemory();

    std::printf("%d items, %d fields, %.1f MB\n", doc.recordCount(), doc.fieldCount(), QFileInfo(path).size() / 1e6);
    bench.report("floor F (bare QDataStream)", bench.floorSeconds);
    bench.report(kLoadRow, loadSeconds, kLoadLimit);
    for (const BenchRow* row : BenchRow::all()) {
        if (options.only.isEmpty() || options.only == QLatin1String(row->name))
            row->run(bench);
    }
    std::printf("loaded model %d MB, peak memory %d MB\n", modelMegabytes, qMax(loadPeak, peakMegabytes()));
}

void printOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    // Needs no display, and leaves the user's settings and thumbnails alone.
    const QTemporaryDir scratch;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, QFile::encodeName(scratch.path()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software"); // the web engine finds no OpenGL there
    }
    configureToolkit();
    qInstallMessageHandler(printOnlyFatal);
    const QApplication application(argc, argv);

    const Options options = parseOptions();
    // Without a D-Bus session the first window shown forks the process, and every page held by then faults when it is
    // next written to. The program shows its window before it loads anything, so do the same.
    QWidget().show();

    Bench bench;
    bench.scratchFolder = scratch.path() + '/';
    bench.savedPath = options.saved;
    if (scratch.isValid())
        run(bench, options);
    else
        bench.fail("Cannot make a temporary folder");
    return bench.hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
