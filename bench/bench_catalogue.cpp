#include "CBlock.h"
#include "CIntrospection.h"

#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

// The script catalogue answers from tables built once: a block's actions and a property by
// name cost a selection and copies, not a rebuild of the 1,520 rows.
namespace {

const CScriptObjectSpec kTableBlock(CEnums::ObjectTypeBlock, CBlock::DelegateTable, CEnums::SubObjectAny);
const CScriptObjectSpec kAnyObject(CEnums::ObjectTypeAny, CEnums::SubObjectAny);

void BM_ActionsInfoOfBlock(benchmark::State& state)
{
    CIntrospection::getActionsInfo(kTableBlock);
    for (auto _ : state)
        benchmark::DoNotOptimize(CIntrospection::getActionsInfo(kTableBlock));
    state.counters["rows"] = double(CIntrospection::getActionsInfo(kTableBlock).size());
}
BENCHMARK(BM_ActionsInfoOfBlock)->Unit(benchmark::kMicrosecond);

void BM_PropertiesInfoOfBlock(benchmark::State& state)
{
    CIntrospection::getPropertiesInfo(kTableBlock);
    for (auto _ : state)
        benchmark::DoNotOptimize(CIntrospection::getPropertiesInfo(kTableBlock));
    state.counters["rows"] = double(CIntrospection::getPropertiesInfo(kTableBlock).size());
}
BENCHMARK(BM_PropertiesInfoOfBlock)->Unit(benchmark::kMicrosecond);

// A name near the end of the table, a name shared by several sections, and a missing name.
void BM_PropertyInfoByName(benchmark::State& state)
{
    const QString names[] = {QStringLiteral("appUrl"), QStringLiteral("width"), QStringLiteral("noSuchName")};
    const QString name = names[state.range(0)];
    CIntrospection::getPropertyInfo(kAnyObject, name);
    for (auto _ : state)
        benchmark::DoNotOptimize(CIntrospection::getPropertyInfo(kAnyObject, name));
}
BENCHMARK(BM_PropertyInfoByName)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// What every call cost before: building and translating the three tables.
void BM_RebuildAfterLanguageChange(benchmark::State& state)
{
    QEvent change(QEvent::LanguageChange);
    for (auto _ : state) {
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        benchmark::DoNotOptimize(CIntrospection::getActionsInfo(kTableBlock));
    }
}
BENCHMARK(BM_RebuildAfterLanguageChange)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
