// String encryption of scripts: actionEncryptString's cipher on 1 KiB of text, and decryption
// of the result. Nearly all of it is the key derivation (PBKDF2-HMAC-SHA256, 100,000 rounds),
// so the floor is that derivation alone, with the same salt size; the ratio shows what the
// cipher itself adds. Run: bench/bench_script_crypto

#include "CStringCipher.h"

#include <QPasswordDigestor>
#include <benchmark/benchmark.h>

namespace {

const QString kSecret = QStringLiteral("bench secret");

QString kibibyteText() { return QString(1024, QLatin1Char('x')); }

void encrypt1KiB(benchmark::State& state)
{
    const QString text = kibibyteText();
    for (auto _ : state)
        benchmark::DoNotOptimize(CStringCipher::encrypt(text, kSecret));
}
BENCHMARK(encrypt1KiB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void decrypt1KiB(benchmark::State& state)
{
    const QString encrypted = CStringCipher::encrypt(kibibyteText(), kSecret);
    bool ok = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(CStringCipher::decrypt(encrypted, kSecret, &ok));
    if (!ok)
        state.SkipWithError("the round trip failed");
}
BENCHMARK(decrypt1KiB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor: the key derivation that every encryption and decryption needs.
void floorKeyDerivation(benchmark::State& state)
{
    const QByteArray salt(CStringCipher::saltSize, '\x5a');
    for (auto _ : state)
        benchmark::DoNotOptimize(QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kSecret.toUtf8(), salt,
                                                                    CStringCipher::iterations, CStringCipher::keySize));
}
BENCHMARK(floorKeyDerivation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
