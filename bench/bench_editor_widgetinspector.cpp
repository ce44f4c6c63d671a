// A selection change as the widget inspector meets it: on a page of 1,000 blocks of mixed kinds
// the current block alternates between a table block (102 bound controls, group lists, field
// table, layout visibility) and a form-control block (25 controls, kind visibility). Timed from
// the current-object signal through the binding processor's scope slot and the panel's refresh
// until the posted events are processed. The floor writes the same controls plainly
// (setValue, setChecked, setCurrentIndex, setPlainText, setText) and processes the same events.
// Counter per_switch: the time of one switch; the ratio is SelectionSwitch over Floor.
// Run: bench/bench_editor_widgetinspector

#include "../tests/common/FakeEditor.h"
#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CContentController.h"
#include "CEditorBinder.h"
#include "CInspectorWidget.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CWidgetBindingTable.h"
#include "EditorBench.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The editor's current-object signal, joined as the editor joins it: the processor first.
class CurrentObject : public QObject
{
    Q_OBJECT

signals:
    void currentBaseChanged();
};

struct Fixture
{
    Fixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        auto* page = new CPage(QStringLiteral("Cover"));
        project->magazine()->insertChild(page, -1);
        for (int i = 0; i < 1000; ++i) {
            int kind = i % 27;
            auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
            if (!table && kind == CBlock::DelegateTable)
                table = block;
            if (!controls && kind == CBlock::DelegateControls)
                controls = block;
        }
        editor.processor = &processor;
        IEditor::instance = &editor;
        CEditorBinder::editor = &editor;
        panel = std::make_unique<CInspectorWidget>(&editor, IInspector::Widget, nullptr);
        QObject::connect(&signal, &CurrentObject::currentBaseChanged, &processor,
                         &CBindingProcessor::whenCurrentBaseChanged);
        QObject::connect(&signal, &CurrentObject::currentBaseChanged, panel.get(),
                         &CInspectorWidget::whenCurrentBaseChanged);
    }

    ~Fixture()
    {
        panel.reset();
        IEditor::instance = nullptr;
        CEditorBinder::editor = nullptr;
    }

    void makeCurrent(CBlock* block)
    {
        editor.current = block;
        editor.selection = QStringList{block->path()};
        editor.selectedDelegates.clear();
        editor.selectedDelegates[int(block->delegateType())] = editor.selection;
        emit signal.currentBaseChanged();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CProject> project;
    CBindingProcessor processor;
    FakeEditor editor;
    CurrentObject signal;
    std::unique_ptr<CInspectorWidget> panel;
    CBlock* table = nullptr;
    CBlock* controls = nullptr;
};

// The controls the refresh binds for a kind, found once.
QList<QObject*> controlsOf(CInspectorWidget* panel, int kind)
{
    QList<QObject*> found;
    for (const auto* row = CWidgetBindingTable::begin(); row != CWidgetBindingTable::end(); ++row) {
        if (row->kind == kind)
            found << panel->findChild<QObject*>(QString::fromLatin1(row->control));
    }
    return found;
}

// The same controls as the refresh binds, each written once with a plain setter.
void writePlainly(const QList<QObject*>& controls, int round)
{
    for (QObject* control : controls) {
        if (auto* box = qobject_cast<QComboBox*>(control))
            box->setCurrentIndex(round % qMax(1, box->count()));
        else if (auto* spin = qobject_cast<QSpinBox*>(control))
            spin->setValue(round);
        else if (auto* number = qobject_cast<QDoubleSpinBox*>(control))
            number->setValue(round);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setChecked(round % 2);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
            plain->setPlainText(QString::number(round));
        else if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setText(QString::number(round));
    }
}

std::unique_ptr<Fixture> g_fixture;

Fixture& fixture()
{
    if (!g_fixture)
        g_fixture = std::make_unique<Fixture>();
    return *g_fixture;
}

void BM_Floor(benchmark::State& state)
{
    Fixture& f = fixture();
    // Found by name once, as the panel does from its table.
    const QList<QObject*> table = controlsOf(f.panel.get(), CBlock::DelegateTable);
    const QList<QObject*> controls = controlsOf(f.panel.get(), CBlock::DelegateControls);
    int round = 0;
    for (auto _ : state) {
        ++round;
        writePlainly(table, round);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        writePlainly(controls, round);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    state.counters["per_switch"] = benchmark::Counter(double(state.iterations()) * 2,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

void BM_SelectionSwitch(benchmark::State& state)
{
    Fixture& f = fixture();
    f.makeCurrent(f.table);
    f.makeCurrent(f.controls);
    for (auto _ : state) {
        f.makeCurrent(f.table);
        f.makeCurrent(f.controls);
    }
    if (!f.editor.stack.isClean() || f.editor.stack.count() != 0)
        state.SkipWithError("a refresh pushed a command");
    state.counters["per_switch"] = benchmark::Counter(double(state.iterations()) * 2,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SelectionSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    return EditorBench::run(argc, argv, [] { g_fixture.reset(); });
}

#include "bench_editor_widgetinspector.moc"
