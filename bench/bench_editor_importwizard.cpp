// The import wizard's CSV preview (whenCsvSettingsChanged) on a large file against the same
// preview on a file of its first 21 records: the preview reads only the rows it shows, so the
// two should cost about the same. Each iteration first makes the converter read the source
// with another delimiter (not timed), so every preview parses again.
// The file: 100,000 records of 10 quoted fields, some with line breaks.
// Run: bench/bench_editor_importwizard

#include "BenchCsv.h"
#include "CDatabaseConverter.h"
#include "CFormImportDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString g_large;
QString g_small;

void preview(benchmark::State& state, const QString& path)
{
    CFormImportDatabase dialog(nullptr);
    CDatabaseConverter* converter = dialog.converter();
    if (!converter->openFile(path)) {
        state.SkipWithError("the converter cannot read the file");
        return;
    }
    converter->setCsvDelimiter(QStringLiteral(","));
    converter->setCsvTextQualifer(QStringLiteral("\""));
    converter->setFieldNames(true);
    for (auto _ : state) {
        state.PauseTiming();
        converter->setCsvDelimiter(QStringLiteral(";"));
        converter->getCsvRow(0);
        converter->setCsvDelimiter(QStringLiteral(","));
        state.ResumeTiming();
        dialog.whenCsvSettingsChanged();
    }
}

void BM_PreviewLargeFile(benchmark::State& state) { preview(state, g_large); }
void BM_PreviewFirst21Records(benchmark::State& state) { preview(state, g_small); }

} // namespace

BENCHMARK(BM_PreviewLargeFile)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PreviewFirst21Records)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    g_large = work.filePath(QStringLiteral("large.csv"));
    g_small = work.filePath(QStringLiteral("small.csv"));
    if (!BenchCsv::write(g_large, 100000) || !BenchCsv::write(g_small, 20))
        qFatal("cannot write the CSV files");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
