// Script actions against their floors, medians of repeated runs: what an entry costs on top of
// the action's own work, and an HTTP request block against a bare network get.

#include "../tests/core/LoopbackHttp.h"

#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptActions.h"
#include "CScriptAdaptor.h"
#include "CScriptEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One benchmark iteration makes this many calls, so a reported 1 ms means 10 ns per action.
constexpr int kActions = 100000;

// A page with one number variable and the entry that adds 1 to it.
struct NumberProject
{
    // The entry names the page and the block by id rather than by pointer, so both must stay in
    // the project for as long as the entry is run.
    NumberProject()
    {
        auto* page = new CPage(QStringLiteral("Page"));
        project.magazine()->insertChild(page, -1);
        number = new CBlock(CBlock::DelegateVarNumber);
        number->setTitle(QStringLiteral("Counter"));
        page->insertChild(number, -1);

        // Serves as the entry's target and as the action's spec, so the two agree on object type,
        // delegate kind and sub-object.
        const CScriptObjectSpec target(CEnums::ObjectTypeBlock, unsigned(CBlock::DelegateVarNumber),
                                       CEnums::SubObjectDelegate);
        // The event is part of a complete entry but is not raised in this benchmark, which hands
        // the entry straight to runEntry().
        entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypePage, CEnums::SubObjectSelf), page->id()));
        CScriptMethod event;
        event.setName(QStringLiteral("eventEntered"));
        entry.setEvent(event);
        entry.setTarget(CScriptObject(target, number->id()));
        CScriptMethod action;
        action.setName(QStringLiteral("actionArithmetic"));
        action.setSpec(target);
        // Types and arguments pair up by position, six of each. The third argument, "1", is the
        // amount added.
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
    // Built outside the timed loop, so creating the project does not count.
    NumberProject fixture;
    CScriptEngine* engine = fixture.project.scriptEngine();
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i)
            engine->runEntry(fixture.entry);
    }
    // The counter grows across iterations, 300000 after three, so only a lower bound holds for
    // whatever iteration count the library picks.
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
    // Looked up once here, because a lookup inside the loop would raise the floor.
    context.adaptor = context.delegate->getPluggedObject(QStringLiteral("scriptAdaptor"));
    context.scope = CScriptActions::Content;
    context.kind = CBlock::DelegateVarNumber;
    context.action = QStringLiteral("actionArithmetic");
    // Finding the handler by name is part of what the dispatch benchmark measures, so here it
    // happens before timing starts.
    const CScriptActions::Handler handler =
        CScriptActions::handler(CScriptActions::Content, CBlock::DelegateVarNumber, context.action);
    // Ready-made values in the same order as the entry's first three arguments; nothing is
    // evaluated per call.
    const QVariantList arguments = {QString(), 0, QStringLiteral("1")};
    for (auto _ : state) {
        for (int i = 0; i < kActions; ++i)
            handler(context, arguments);
    }
    if (fixture.number->delegate()->property("doubleNumber").toDouble() < kActions)
        state.SkipWithError("the handler did not run");
}
BENCHMARK(BM_HandlerDirect)->Unit(benchmark::kMillisecond);

// ---- HTTP request block ----------------------------------------------------------------------
// A 1 MiB answer from a loopback server through an HTTP request block (the script action, the
// block's settings, the result rows and events) against a bare QNetworkAccessManager get of the
// same address.

struct HttpBench
{
    LoopbackHttp server;
    CBlock* block = nullptr;
    QObject* adaptor = nullptr;
    QString url;

    HttpBench()
    {
        // 1 << 20 is 1048576 bytes. They are all ASCII, so the decoded text has as many characters
        // as the body has bytes and both benchmarks can check the size against the same number.
        server.routes.insert("/large", LoopbackRoute{200, QByteArray(1 << 20, 'x'), {}});
        url = server.url(QStringLiteral("/large"));
        // Needs the application object, and must come before m_instance is used on the next line.
        CContentController::init(CContentController::Player, qApp, nullptr);
        CProject* project = CContentController::m_instance->project();
        auto* page = new CPage(QStringLiteral("Page"));
        project->magazine()->insertChild(page, -1);
        block = new CBlock(CBlock::DelegateHttpRequest);
        page->insertChild(block, -1);
        block->delegate()->setProperty("httpCacheSave", false);
        block->delegate()->setProperty("httpCacheLoad", 0);
        adaptor = block->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    }
};

// The benchmarks are registered before main() runs, when no application exists yet, so they reach
// the fixture through this pointer. main() sets it before running them.
HttpBench* g_http = nullptr;

void BM_HttpRequestBlock(benchmark::State& state)
{
    for (auto _ : state) {
        // A new loop each time: its connection to the adaptor ends with it, so connections do not
        // pile up over the iterations.
        QEventLoop loop;
        // The adaptor is known only as a QObject, so signal and action are found by name at run
        // time. A renamed signal would still compile, but nothing would end the loop.
        QObject::connect(g_http->adaptor, SIGNAL(eventHttpEnd()), &loop, SLOT(quit()));
        QMetaObject::invokeMethod(g_http->adaptor, "actionHttpGet", Q_ARG(QString, g_http->url));
        loop.exec();
        if (g_http->block->delegate()->property("httpBody").toString().size() != (1 << 20))
            state.SkipWithError("the answer did not arrive whole");
    }
}

void BM_BareNetworkGet(benchmark::State& state)
{
    // Shared by all iterations, so creating the manager is not timed.
    QNetworkAccessManager network;
    for (auto _ : state) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(g_http->url)));
        QEventLoop loop;
        // An HTTP reply finishes from the event loop, so connecting after get() does not miss the
        // signal.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        // The block delivers its body as a QString, so the floor pays for the same decoding.
        benchmark::DoNotOptimize(QString::fromUtf8(body));
        if (body.size() != (1 << 20))
            state.SkipWithError("the answer did not arrive whole");
        // The deletion is deferred until an event loop runs again, normally the next iteration's.
        reply->deleteLater();
    }
}

// Most of the time is spent waiting in an event loop, which CPU time would hardly show, so wall
// time is used. Of nine repetitions only the aggregates are printed; the median is the fifth value
// in order.
BENCHMARK(BM_HttpRequestBlock)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareNetworkGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Everything happens in a temporary folder, never in the user's cache.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    // QStandardPaths reads these variables on Linux, so they must be set before anything asks for
    // a cache or data folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-data"))));
    // A platform chosen by the caller is kept. The variable has to be set before QGuiApplication,
    // which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    // Created after the application and its names are set, and destroyed before the application
    // because it is declared later.
    HttpBench http;
    g_http = &http;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
