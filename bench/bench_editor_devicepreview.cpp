// Serving a project to a device: a 500 MB package of random bytes downloaded by `curl` from the
// exporter's package server on loopback, against `cp` of the same file into the same folder
// (the floor), interleaved, three runs each, medians. Run: bench/bench_editor_devicepreview
// (QUILLORA_BENCH_MB changes the size). Counters: curl_ms, cp_ms and ratio (copy time over
// download time: the server's throughput as a share of the copy's). The same curl download from
// a bare sendfile(2) responder in this process, also interleaved, is what the transfer and curl
// cost with no server around them: bare_ms, and server_share (bare time over download time, 1.0
// when the package server adds nothing). curl_cpu_ms is curl's own CPU time per download.

#include "BareFileServer.h"
#include "BenchFiles.h"
#include "CDevicePreviewBlock.h"
#include "CNetworkExporter.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <csignal>

#include <sys/resource.h>

namespace {

QTemporaryDir* g_work = nullptr;

QString packagePath()
{
    return g_work->filePath(QStringLiteral("bench.vxa"));
}

using BenchFiles::writeRandomFile;

// Reads the file once so that both sides start from a warm page cache.
void warm(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    while (!file.read(1 << 22).isEmpty()) {
    }
}

// User and system time of the children waited for so far; the package server is still running
// and so is not among them.
qint64 childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& time) { return qint64(time.tv_sec) * 1000 + time.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Run
{
    qint64 wallMs = -1;
    qint64 cpuMs = 0;
};

Run timed(const QString& program, const QStringList& arguments)
{
    const qint64 cpu = childrenCpuMs();
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(-1);
    Run run;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return run;
    run.wallMs = clock.elapsed();
    run.cpuMs = childrenCpuMs() - cpu;
    return run;
}

qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void BM_ServeToDevice(benchmark::State& state)
{
    const QString curl = QStandardPaths::findExecutable(QStringLiteral("curl"));
    if (curl.isEmpty()) {
        state.SkipWithError("curl is not installed");
        return;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    CNetworkExporter::Config config;
    config.bindAddress = QHostAddress(QHostAddress::LocalHost);
    config.announceAddress = QHostAddress(QHostAddress::LocalHost);
    config.udpPort = 0;
    config.tcpPort = 0;
    config.httpPort = probe.serverPort();
    config.serverStartTimeout = 60000;
    probe.close();
    CNetworkExporter exporter(config);
    QAction action(QStringLiteral("Bench device"));
    QObject::connect(&exporter, &CNetworkExporter::foundNewDevice, &exporter,
                     [&exporter, &action] { exporter.addDeviceAction(&action); });
    QTcpSocket device;
    device.connectToHost(QHostAddress::LocalHost, exporter.tcpPort());
    device.waitForConnected(5000);
    device.write(CDevicePreviewBlock::encode(action.text()));
    QElapsedTimer clock;
    clock.start();
    while (!exporter.isConfirmed(&action) && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        exporter.confirmDevice(&action);
    }
    exporter.sendMsg(packagePath(), &action);
    QByteArray received;
    QString command;
    while (command.isEmpty() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        received += device.readAll();
        CDevicePreviewBlock::take(received, &command);
    }
    if (command.isEmpty()) {
        state.SkipWithError("the package server did not start");
        return;
    }
    const QString url = QStringLiteral("http://127.0.0.1:%1/bench.vxa").arg(config.httpPort);
    BareFileServer bare(packagePath());
    if (bare.port() == 0) {
        state.SkipWithError("the bare responder could not listen");
        return;
    }
    const QString bareUrl = QStringLiteral("http://127.0.0.1:%1/bench.vxa").arg(bare.port());
    const auto download = [&curl](const QString& address) {
        return timed(curl, {QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("/dev/null"), address});
    };
    const QString copy = g_work->filePath(QStringLiteral("copy"));
    QVector<qint64> downloads;
    QVector<qint64> downloadCpu;
    QVector<qint64> bareDownloads;
    QVector<qint64> copies;
    for (auto _ : state) {
        for (int run = 0; run < 3; ++run) {
            const Run served = download(url);
            downloads << served.wallMs;
            downloadCpu << served.cpuMs;
            bareDownloads << download(bareUrl).wallMs;
            copies << timed(QStringLiteral("cp"), {packagePath(), copy}).wallMs;
            QFile::remove(copy);
        }
    }
    if (downloads.contains(-1) || bareDownloads.contains(-1) || copies.contains(-1)) {
        state.SkipWithError("curl or cp failed");
        return;
    }
    const qint64 served = median(downloads);
    const qint64 floor = median(copies);
    const qint64 transfer = median(bareDownloads);
    state.counters["curl_ms"] = double(served);
    state.counters["cp_ms"] = double(floor);
    state.counters["ratio"] = served > 0 ? double(floor) / double(served) : 0.0;
    state.counters["bare_ms"] = double(transfer);
    state.counters["server_share"] = served > 0 ? double(transfer) / double(served) : 0.0;
    state.counters["curl_cpu_ms"] = double(median(downloadCpu));
}

BENCHMARK(BM_ServeToDevice)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/quillora-bench-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A download curl ends early must not end the bare responder's process.
    std::signal(SIGPIPE, SIG_IGN);
    g_work = &work;
    bool ok = false;
    const int megabytes = qEnvironmentVariableIntValue("QUILLORA_BENCH_MB", &ok);
    writeRandomFile(packagePath(), qint64(ok && megabytes > 0 ? megabytes : 500) << 20);
    warm(packagePath());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
