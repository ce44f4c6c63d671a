// Script actions against their floors, medians of repeated runs. Run: bench/bench_script_actions

#include "../tests/core/LoopbackHttp.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// ---- HTTP request block ----------------------------------------------------------------------
// A 1 MiB answer from a loopback server through an HTTP request block (the script action, the
// block's settings, the result rows and events) against a bare QNetworkAccessManager get of the
// same address.

#include "CBlock.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace {

struct HttpBench
{
    LoopbackHttp server;
    CBlock* block = nullptr;
    QObject* adaptor = nullptr;
    QString url;

    HttpBench()
    {
        server.routes.insert("/large", LoopbackRoute{200, QByteArray(1 << 20, 'x'), {}});
        url = server.url(QStringLiteral("/large"));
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

HttpBench* g_http = nullptr;

void BM_HttpRequestBlock(benchmark::State& state)
{
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(g_http->adaptor, SIGNAL(eventHttpEnd()), &loop, SLOT(quit()));
        QMetaObject::invokeMethod(g_http->adaptor, "actionHttpGet", Q_ARG(QString, g_http->url));
        loop.exec();
        if (g_http->block->delegate()->property("httpBody").toString().size() != (1 << 20))
            state.SkipWithError("the answer did not arrive whole");
    }
}

void BM_BareNetworkGet(benchmark::State& state)
{
    QNetworkAccessManager network;
    for (auto _ : state) {
        QNetworkReply* reply = network.get(QNetworkRequest(QUrl(g_http->url)));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray body = reply->readAll();
        benchmark::DoNotOptimize(QString::fromUtf8(body));
        if (body.size() != (1 << 20))
            state.SkipWithError("the answer did not arrive whole");
        reply->deleteLater();
    }
}

BENCHMARK(BM_HttpRequestBlock)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareNetworkGet)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Everything happens in a temporary folder, never in the user's cache.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-cache"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("xdg-data"))));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("QuilloraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("QuilloraBench"));
    HttpBench http;
    g_http = &http;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
