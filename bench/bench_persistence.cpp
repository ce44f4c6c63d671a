#include "CBlock.h"
#include "CBlockGroup.h"
#include "CBlockProcessor.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CStyle.h"
#include "ProjectFill.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace {

struct Data
{
    Data()
    {
        CProject project(nullptr, false);
        ProjectFill::fill(&project);
        path = dir.filePath("big.mgp");
        project.saveToFile(path, false);
        xml = project.generateXmlContent();
    }
    QTemporaryDir dir;
    QString path;
    QByteArray xml;
};

Data& data()
{
    static Data d;
    return d;
}

void BM_SaveToFile(benchmark::State& state)
{
    CProject project(nullptr, false);
    ProjectFill::fill(&project);
    const QString path = data().dir.filePath("save.mgp");
    for (auto _ : state)
        benchmark::DoNotOptimize(project.saveToFile(path, false));
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

// The save without the file form: writing the XML only.
void BM_GenerateXml(benchmark::State& state)
{
    CProject project(nullptr, false);
    ProjectFill::fill(&project);
    for (auto _ : state)
        benchmark::DoNotOptimize(project.generateXmlContent());
}
BENCHMARK(BM_GenerateXml)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state)
{
    // The file is made before the clock runs: its first use builds and saves the whole project.
    const QString path = data().path;
    CProject project(nullptr, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(project.loadFromFile(path));
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

// The zlib level of the file form: time and size of the compressed model per level.
void BM_CompressLevel(benchmark::State& state)
{
    const QByteArray& xml = data().xml;
    const int level = int(state.range(0));
    int size = 0;
    for (auto _ : state) {
        const QByteArray compressed = qCompress(xml, level);
        size = compressed.size();
        benchmark::DoNotOptimize(compressed.constData());
    }
    state.counters["kB"] = size / 1024.0;
}
BENCHMARK(BM_CompressLevel)->DenseRange(1, 9)->Unit(benchmark::kMillisecond);

// The floor: one plain pass of a stream reader over the same XML.
void BM_PlainXmlPass(benchmark::State& state)
{
    const QByteArray& xml = data().xml;
    for (auto _ : state) {
        QXmlStreamReader reader(xml);
        int elements = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        benchmark::DoNotOptimize(elements);
    }
    state.counters["xml_MB"] = double(xml.size()) / (1024 * 1024);
}
BENCHMARK(BM_PlainXmlPass)->Unit(benchmark::kMillisecond);

// 100,000 empty pages on the project object, as a plain XML file.
struct WideData
{
    WideData()
    {
        QByteArray xml = "<quillora format=\"17\" version=\"2.2.0124.21\" topBar=\"0\" bottomBar=\"0\">"
                         "<object kind=\"magazine\" id=\"1\">";
        for (int i = 0; i < 100000; ++i)
            xml += "<object kind=\"page\"/>";
        xml += "</object></quillora>";
        path = dir.filePath("wide.mgp");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(xml);
    }
    QTemporaryDir dir;
    QString path;
};

WideData& wideData()
{
    static WideData d;
    return d;
}

void BM_LoadEmptyPages(benchmark::State& state)
{
    const QString path = wideData().path;
    CProject project(nullptr, false);
    for (auto _ : state) {
        if (!project.loadFromFile(path))
            state.SkipWithError("load failed");
    }
    state.counters["pages"] = project.magazine()->pageCountAbs();
}
BENCHMARK(BM_LoadEmptyPages)->Unit(benchmark::kMillisecond);

// The floor of the row above: the same file read and passed over by a plain stream reader.
void BM_PlainXmlPassEmptyPages(benchmark::State& state)
{
    const QString path = wideData().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(file.readAll());
        int elements = 0;
        while (!reader.atEnd()) {
            if (reader.readNext() == QXmlStreamReader::StartElement)
                ++elements;
        }
        benchmark::DoNotOptimize(elements);
    }
}
BENCHMARK(BM_PlainXmlPassEmptyPages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
