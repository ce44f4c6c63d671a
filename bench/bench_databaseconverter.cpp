// A large CSV import: the converter reads the file (openFile) and writes the project database
// (fillDatabase), against the sqlite3 shell importing the same file into a fresh database in a
// child process (`sqlite3 -csv new.sqlite ".import file data"`), side by side in one run.
// The file: 100,000 records of 10 quoted fields, some with line breaks (QUILLORA_BENCH_RECORDS).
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

namespace {

QString g_csv;
QString g_folder;

void BM_ConverterImport(benchmark::State& state)
{
    for (auto _ : state) {
        CDatabaseConverter converter;
        if (!converter.openFile(g_csv)) {
            state.SkipWithError("the converter cannot read the file");
            return;
        }
        converter.setCsvDelimiter(QStringLiteral(","));
        converter.setCsvTextQualifer(QStringLiteral("\""));
        converter.setFieldNames(true);
        if (!converter.fillDatabase()) {
            state.SkipWithError("the converter cannot write the database");
            return;
        }
        state.PauseTiming();
        QFile::remove(CAppPaths::tempPath() + converter.m_outputFileName);
        state.ResumeTiming();
    }
}

void BM_Sqlite3ShellImport(benchmark::State& state)
{
    const QString database = g_folder + QStringLiteral("/shell.sqlite");
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(database);
        state.ResumeTiming();
        QProcess process;
        process.start(QStringLiteral("sqlite3"),
                      {QStringLiteral("-csv"), database, QStringLiteral(".import '%1' data").arg(g_csv)});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
    }
}

} // namespace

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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
