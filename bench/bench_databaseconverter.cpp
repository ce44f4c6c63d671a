// A large CSV import: the converter reads the file (openFile) and writes the project database
// (fillDatabase), against the sqlite3 shell importing the same file into a fresh database in a
// child process (`sqlite3 -csv new.sqlite ".import file data"`), side by side in one run.
// The file: 100,000 records of 10 quoted fields, some with line breaks (QUILLORA_BENCH_RECORDS).
// Both report "cpu_ms" besides the wall time: the CPU the import took (the converter's process,
// the shell as a child), which a loaded machine changes far less than the wall time.
// A wide header: one record of names for 1,000,000 columns read, its names made unique and
// matched to the source columns, and the build refused for a table that wide
// (QUILLORA_BENCH_COLUMNS changes the width).
// Run: bench/bench_databaseconverter

#include "BenchCsv.h"
#include "CAppPaths.h"
#include "CDatabaseConverter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <ctime>

namespace {

double processCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

QString g_csv;
QString g_wide;
QString g_folder;

// Times `import` on a converter that has read `file`, once per iteration, with its processor
// time as "cpu_ms"; `import` gives false, with `error` set, to end the run.
template <typename Import>
void timeImport(benchmark::State& state, const QString& file, Import import)
{
    double cpu = 0;
    for (auto _ : state) {
        const double start = processCpuMs();
        CDatabaseConverter converter;
        const char* error = "the converter cannot read the file";
        if (!converter.openFile(file) || !import(converter, &error)) {
            state.SkipWithError(error);
            return;
        }
        cpu += processCpuMs() - start;
        state.PauseTiming();
        QFile::remove(converter.outputPath());
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_ConverterImport(benchmark::State& state)
{
    timeImport(state, g_csv, [](CDatabaseConverter& converter, const char** error) {
        converter.setCsvDelimiter(QStringLiteral(","));
        converter.setCsvTextQualifer(QStringLiteral("\""));
        converter.setFieldNames(true);
        *error = "the converter cannot write the database";
        return converter.fillDatabase();
    });
}

void BM_Sqlite3ShellImport(benchmark::State& state)
{
    const QString database = g_folder + QStringLiteral("/shell.sqlite");
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(database);
        state.ResumeTiming();
        const double start = childrenCpuMs();
        QProcess process;
        process.start(QStringLiteral("sqlite3"),
                      {QStringLiteral("-csv"), database, QStringLiteral(".import '%1' data").arg(g_csv)});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
        cpu += childrenCpuMs() - start;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

void BM_WideHeader(benchmark::State& state)
{
    timeImport(state, g_wide, [](CDatabaseConverter& converter, const char** error) {
        converter.setCsvDelimiter(QStringLiteral(";"));
        const QStringList names = converter.csvHeaders();
        benchmark::DoNotOptimize(CDatabaseConverter::columnPositions(names, names));
        *error = "a table of that width was written";
        return !converter.fillDatabase();
    });
}

} // namespace

BENCHMARK(BM_WideHeader)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_ConverterImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);
BENCHMARK(BM_Sqlite3ShellImport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(5);

int main(int argc, char** argv)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    QDir().mkpath(CAppPaths::tempPath());
    g_folder = work.path();
    g_csv = work.filePath(QStringLiteral("large.csv"));
    bool ok = false;
    const int records = qEnvironmentVariableIntValue("QUILLORA_BENCH_RECORDS", &ok);
    if (!BenchCsv::write(g_csv, ok && records > 0 ? records : 100000))
        qFatal("cannot write the CSV");
    g_wide = work.filePath(QStringLiteral("wide.csv"));
    const int columns = qEnvironmentVariableIntValue("QUILLORA_BENCH_COLUMNS", &ok);
    if (!BenchCsv::writeWide(g_wide, ok && columns > 0 ? columns : 1000000))
        qFatal("cannot write the wide CSV");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
