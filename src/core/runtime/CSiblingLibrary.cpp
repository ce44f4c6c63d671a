#include "CSiblingLibrary.h"

#include "CoreLogging.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace {

// A place inside the core library, to ask the loader which file holds it.
const char g_anchor = 0;

} // namespace

QString CSiblingLibrary::pathOf(const QString& baseName)
{
    // The folder of the loaded core library itself: the programs find it through their run path,
    // which a library loaded at run time by name would not be searched with.
    Dl_info info{};
    QString folder;
    if (dladdr(&g_anchor, &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QDir(folder).filePath(QStringLiteral("lib%1.so").arg(baseName));
}

QFunctionPointer CSiblingLibrary::resolve(const QString& baseName, const char* symbol)
{
    QLibrary library(pathOf(baseName));
    // Loaded once for the run: a second load of the same file only counts up, and it is never
    // unloaded (its objects live as long as the program).
    if (!library.load()) {
        qCWarning(lcController).noquote() << "Cannot load" << library.fileName() << ":" << library.errorString();
        return nullptr;
    }
    QFunctionPointer function = library.resolve(symbol);
    if (!function)
        qCWarning(lcController).noquote() << library.fileName() << "has no" << symbol;
    return function;
}
