// A selection change in the docked inspector: on a page of 1,000 blocks of mixed kinds the
// current object alternates between a text block and a video block. Measured from the emission
// of currentBaseChanged (the binding processor's scope slot, then the panel's, connected in the
// main window's order) to its return: the show rows are bound again and the tabs, database
// strip and pixel fields follow. The floor makes as many plain connections and property writes
// on the same fields, and drops them again. Counter ms_per_change; ratio = panel / floor.
// Run: bench/bench_editor_inspector

#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CEditorBinder.h"
#include "CEditorProperties.h"
#include "CEditorUtils.h"
#include "CInspector.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "FakeEditor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QMetaProperty>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int blockCount = 1000;

// Emits the current object the way the main window does.
class Selection : public QObject
{
    Q_OBJECT
signals:
    void currentBaseChanged(CBase* base);
};

struct Fixture
{
    Fixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        auto* page = new CPage(QStringLiteral("Crowded"));
        project->magazine()->insertChild(page, -1);
        const CBlock::DelegateEnum kinds[] = {CBlock::DelegateArticle, CBlock::DelegateVideo, CBlock::DelegateGallery,
                                              CBlock::DelegateControls, CBlock::DelegateTable};
        for (int i = 0; i < blockCount; ++i) {
            auto* block = new CBlock(kinds[i % 5], page);
            block->setGeometry(0.001 * (i % 900), 0.001 * (i % 700), 0.1, 0.1);
            blocks.push_back(block);
        }
        for (int kind = 0; kind < 27; ++kind)
            prototypes.append(new CBlock(CBlock::DelegateEnum(kind)));
        editor.processor = &processor;
        editor.magazineObject = project->magazine();
        editor.prototypes = &prototypes;
        editor.settings = &settings;
        IEditor::instance = &editor;
        CEditorBinder::editor = &editor;
        panel = std::make_unique<CInspector>(&editor, IInspector::AllInOne, nullptr);
        QObject::connect(&selection, &Selection::currentBaseChanged, &processor,
                         &CBindingProcessor::whenCurrentBaseChanged);
        QObject::connect(&selection, &Selection::currentBaseChanged, panel.get(), &CInspector::whenCurrentBaseChanged);
    }

    ~Fixture()
    {
        panel.reset();
        qDeleteAll(prototypes);
        IEditor::instance = nullptr;
        CEditorBinder::editor = nullptr;
    }

    void select(CBase* base)
    {
        editor.current = base;
        editor.selection = QStringList{base->path()};
        editor.selectedBlocks = editor.selection;
        emit selection.currentBaseChanged(base);
    }

    std::unique_ptr<CProject> project;
    std::vector<CBlock*> blocks;
    QList<CBlock*> prototypes;
    CBindingProcessor processor;
    CEditorProperties settings;
    FakeEditor editor;
    Selection selection;
    std::unique_ptr<CInspector> panel;
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void setCounters(benchmark::State& state)
{
    state.counters["ms_per_change"] = benchmark::Counter(double(state.iterations()) * 1e-3,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SelectionChange(benchmark::State& state)
{
    Fixture& f = fixture();
    CBlock* pair[] = {f.blocks[500], f.blocks[501]};
    f.select(pair[1]);
    int next = 0;
    for (auto _ : state) {
        f.select(pair[next]);
        next = 1 - next;
    }
    state.counters["rows"] = f.processor.binderCount(CBindingProcessor::CurrentBaseBinding);
    setCounters(state);
}
BENCHMARK(BM_SelectionChange)->Unit(benchmark::kMillisecond);

// As many connections and writes as the panel binds for one change, on the panel's own fields.
void BM_Floor(benchmark::State& state)
{
    Fixture& f = fixture();
    f.select(f.blocks[500]);
    const int rows = f.processor.binderCount(CBindingProcessor::CurrentBaseBinding);
    CBlock* block = f.blocks[500];
    std::vector<std::pair<CAbstractGeneratedClass*, int>> properties;
    for (CAbstractGeneratedClass* object : {static_cast<CAbstractGeneratedClass*>(block),
                                            static_cast<CAbstractGeneratedClass*>(block->style())}) {
        for (int index = 0; index < object->propertiesCount(); ++index) {
            const int type = object->propertyType(index);
            if (type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::Bool)
                properties.emplace_back(object, index);
        }
    }
    std::vector<QObject*> fields;
    for (QObject* field : f.panel->findChildren<QAbstractSpinBox*>())
        fields.push_back(field);
    std::vector<QMetaObject::Connection> connections(static_cast<size_t>(rows));
    for (auto _ : state) {
        for (int i = 0; i < rows; ++i) {
            const auto& [object, index] = properties[size_t(i) % properties.size()];
            QObject* field = fields[size_t(i) % fields.size()];
            const QByteArray name = object->propertyName(index).toLatin1();
            const QMetaObject* meta = object->metaObject();
            const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
            connections[size_t(i)] = QObject::connect(
                object, property.notifySignal(), field, field->metaObject()->method(field->metaObject()->indexOfSlot("update()")));
            field->setProperty(CEditorUtils::getObjectUserProperty(field), object->property(name.constData()));
        }
        for (QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }
    state.counters["rows"] = rows;
    setCounters(state);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Values outside a field's range are reported; the fixture's are expected.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

#include "bench_editor_inspector.moc"
