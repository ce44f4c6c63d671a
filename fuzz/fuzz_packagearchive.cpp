// The package reader on arbitrary bytes taken as a ZIP archive: listing, unpacking into a
// fresh folder, and reading the model member.

#include "CPackageArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {
// Set by LLVMFuzzerInitialize, which libFuzzer calls once before the first input.
QTemporaryDir* g_dir = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    static QCoreApplication app(*argc, *argv);
    // Static, so the folder serves all inputs and is removed when the process exits normally.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/quillora-fuzz-XXXXXX"));
    g_dir = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString package = g_dir->filePath(QStringLiteral("input.vxa"));
    const QString folder = g_dir->filePath(QStringLiteral("cache"));
    {
        // The inner scope closes the file, so its bytes are flushed before the archive code opens
        // it by name.
        QFile file(package);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Removes what the previous input unpacked, so a result depends on the current bytes alone.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QList<CPackageArchive::Member> members;
    QString error;
    QStringList skipped;
    // The three calls run whatever the earlier ones report, so an input that fails listing still
    // reaches unpacking and member reading.
    CPackageArchive::list(package, &members, &error);
    CPackageArchive::unpack(package, folder, {}, &skipped, &error);
    CPackageArchive::readMember(package, QStringLiteral("magazine.mgp"), 1 << 20, &error);
    return 0;
}
