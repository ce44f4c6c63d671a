// The widget inspector form, built once per editor start: per iteration a fresh panel stand-in,
// setupUi and delete, in the application as the editor sets it up (offscreen, Fusion, the "#444"
// palette, the editor's style sheet; no translator). The floor builds, on the same host, a bare
// form derived from the same .ui at build time: the same widgets and layouts by name, class and
// place without any setting, text, item, icon or style sheet, the custom classes as their bases.
// A third form, every widget a plain QWidget, is shown for scale only.
// The floor headers are named apart from "ui_" so that AUTOUIC leaves them to the derivation.
// Run: bench/bench_editor_widgetinspectorform; compare BM_Form with BM_Floor.
#include "CIconProvider.h"
#include "EditorBench.h"
#include "EditorStartup.h"
#include "WidgetInspectorHost.h"
#include "ui_CInspectorWidget.h"
#include "WidgetInspectorFormBare.h"
#include "WidgetInspectorFormPlain.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

void styleApplication()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QPalette(QColor(QStringLiteral("#444"))));
    qApp->setStyleSheet(EditorStartup::applicationStyleSheet());
    CIconProvider::ensureResources();
}

template<typename Form, typename Host = WidgetInspectorHost>
void buildForm(benchmark::State& state)
{
    styleApplication();
    for (auto _ : state) {
        auto* host = new Host;
        Form form;
        form.setupUi(host);
        delete host;
    }
}

void BM_Form(benchmark::State& state)
{
    buildForm<Ui::CInspectorWidget>(state);
}
BENCHMARK(BM_Form)->Unit(benchmark::kMillisecond);

void BM_Floor(benchmark::State& state)
{
    buildForm<Ui::CInspectorWidgetBare>(state);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_PlainWidgets(benchmark::State& state)
{
    // A plain widget as host: the stand-in's slots would find no signals on plain widgets.
    buildForm<Ui::CInspectorWidgetPlain, QWidget>(state);
}
BENCHMARK(BM_PlainWidgets)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return EditorBench::run(argc, argv, [] {});
}
