#pragma once

// What the editor benchmarks share: a script entry between two blocks, and a main that runs the
// benchmarks in a widget application and lets the editor go before the core shuts down.

#include "CContentController.h"
#include "CEnums.h"
#include "CScriptEntry.h"
#include "CScriptObject.h"
#include "CScriptObjectSpec.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>

namespace EditorBench {

inline CScriptEntry blockEntry(quint32 source, quint32 target, uint delay)
{
    CScriptEntry e;
    e.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), source));
    e.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), target));
    e.setDelay(delay);
    return e;
}

// `releaseEditor` drops the benchmarks' editor before the core is shut down.
inline int run(int argc, char** argv, const std::function<void()>& releaseEditor)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    releaseEditor();
    CContentController::shutdown();
    return 0;
}

} // namespace EditorBench
