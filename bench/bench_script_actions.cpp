// Script action dispatch: what an entry costs on top of the action's own work.

#include "CBlock.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kActions = 100000;

// A page with one number variable and the entry that adds 1 to it.
struct NumberProject
{
    NumberProject()
    {
        auto* page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        number = new CBlock(CBlock::DelegateVarNumber);
        number->setTitle(QStringLiteral("Counter"));
        page->insertChild(number, -1);

        const CScriptObjectSpec target(CEnums::ObjectTypeBlock, unsigned(CBlock::DelegateVarNumber),
                                       CEnums::SubObjectDelegate);
        entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypePage, CEnums::SubObjectSelf), page->id()));
        CScriptMethod event;
        event.setName(QStringLiteral("eventEntered"));
        entry.setEvent(event);
        entry.setTarget(CScriptObject(target, number->id()));
        CScriptMethod action;
        action.setName(QStringLiteral("actionArithmetic"));
        action.setSpec(target);
        action.setArgumentTypes({QStringLiteral("QString"), QStringLiteral("int"), QStringLiteral("QString"),
                                 QStringLiteral("QString"), QStringLiteral("QString"), QStringLiteral("QString")});
        entry.setAction(action);
        entry.setArguments({CScriptArgument::createConstArg(QString()), CScriptArgument::createConstArg(0),
                            CScriptArgument::createConstArg(QStringLiteral("1")),
                            CScriptArgument::createConstArg(QString()), CScriptArgument::createConstArg(QString()),
                            CScriptArgument::createConstArg(QString())});
    }

    CProject project{nullptr, false};
    CBlock* number = nullptr;
    CScriptEntry entry;
};

// The engine runs the entry: target lookup, argument values, condition, dispatch by name.
void BM_DispatchFromEntry(benchmark::State& state)
{
    NumberProject fixture;
    CScriptEngine* engine = fixture.project.scriptEngine();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i)
            engine->runEntry(fixture.entry);
    }
    if (fixture.number->delegate()->property("doubleNumber").toDouble() < kActions)
        state.SkipWithError("the entry did not run");
}
BENCHMARK(BM_DispatchFromEntry)->Unit(benchmark::kMillisecond);

// Floor: the same handler called directly with its context and arguments ready.
void BM_HandlerDirect(benchmark::State& state)
{
    NumberProject fixture;
    CScriptActions::Context context;
    context.object = fixture.number;
    context.delegate = fixture.number->delegate();
    context.adaptor = context.delegate->getPluggedObject(QStringLiteral("scriptAdaptor"));
    context.scope = CScriptActions::Content;
    context.kind = CBlock::DelegateVarNumber;
    context.action = QStringLiteral("actionArithmetic");
    const CScriptActions::Handler handler =
        CScriptActions::handler(CScriptActions::Content, CBlock::DelegateVarNumber, context.action);
    const QVariantList arguments = {QString(), 0, QStringLiteral("1")};
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i)
            handler(context, arguments);
    }
    if (fixture.number->delegate()->property("doubleNumber").toDouble() < kActions)
        state.SkipWithError("the handler did not run");
}
BENCHMARK(BM_HandlerDirect)->Unit(benchmark::kMillisecond);

// ---- HTTP request block against a bare QNetworkAccessManager get: appended here ----

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
