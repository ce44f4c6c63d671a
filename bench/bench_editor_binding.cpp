// Rebinding after a selection change: the current object's scope is emptied and 150 fields
// (spin boxes, check boxes and choice boxes with value lists) are bound again to a block, its
// style, its body font and its content, each showing its value once. The floor makes the same
// 150 connections and property writes on the same fields by hand, and drops them again.
// BM_FirstBindings binds 252 fresh fields, catalogue preparation included. Counter
// us_per_binding: time per binding. Run: bench/bench_editor_binding

#include "CBindingProcessor.h"
#include "CBlock.h"
#include "CEditorUtils.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMetaProperty>
#include <QSpinBox>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int rebindCount = 150;
constexpr int firstBindingCount = 252;

struct Binding
{
    CAbstractGeneratedClass* object;
    int index;
};

// A text block and a table block on one page, and every number and flag property of them and
// of their styles, fonts and contents.
struct Fixture
{
    Fixture() : project(std::make_unique<CProject>(nullptr, true))
    {
        auto* page = new CPage(QStringLiteral("Cover"));
        project->magazine()->insertChild(page, -1);
        for (CBlock::DelegateEnum kind : {CBlock::DelegateArticle, CBlock::DelegateTable}) {
            auto* block = new CBlock(kind, page);
            for (CAbstractGeneratedClass* object : {static_cast<CAbstractGeneratedClass*>(block),
                                                    static_cast<CAbstractGeneratedClass*>(block->style()),
                                                    static_cast<CAbstractGeneratedClass*>(block->style()->font(0)),
                                                    static_cast<CAbstractGeneratedClass*>(block->delegate())}) {
                for (int index = 0; index < object->propertiesCount(); ++index) {
                    const int type = object->propertyType(index);
                    if (type == QMetaType::Int || type == QMetaType::Double || type == QMetaType::Bool)
                        bindings.push_back({object, index});
                }
            }
        }
    }

    // A field that fits the property: a choice box for an enumeration, else by type.
    static std::unique_ptr<QWidget> fieldFor(const Binding& binding)
    {
        const int type = binding.object->propertyType(binding.index);
        if (type == QMetaType::Bool)
            return std::make_unique<QCheckBox>();
        if (binding.object->propertyEnumType(binding.index)) {
            auto box = std::make_unique<QComboBox>();
            CEditorUtils::setupFillModeComboBox(box.get());
            return box;
        }
        if (type == QMetaType::Double) {
            auto box = std::make_unique<QDoubleSpinBox>();
            box->setRange(-100000, 100000);
            return box;
        }
        auto box = std::make_unique<QSpinBox>();
        box->setRange(-100000, 100000);
        return box;
    }

    std::vector<std::unique_ptr<QWidget>> fields(size_t count) const
    {
        std::vector<std::unique_ptr<QWidget>> made;
        for (size_t i = 0; i < count; ++i)
            made.push_back(fieldFor(bindings[i % bindings.size()]));
        return made;
    }

    std::unique_ptr<CProject> project;
    std::vector<Binding> bindings;
};

void BM_Floor(benchmark::State& state)
{
    Fixture fixture;
    const std::vector<std::unique_ptr<QWidget>> fields = fixture.fields(rebindCount);
    std::vector<QMetaObject::Connection> connections(rebindCount);
    for (auto _ : state) {
        for (int i = 0; i < rebindCount; ++i) {
            const Binding& binding = fixture.bindings[size_t(i) % fixture.bindings.size()];
            QObject* field = fields[size_t(i)].get();
            const QByteArray name = binding.object->propertyName(binding.index).toLatin1();
            const QMetaObject* meta = binding.object->metaObject();
            const QMetaProperty property = meta->property(meta->indexOfProperty(name.constData()));
            connections[size_t(i)] = QObject::connect(binding.object, property.notifySignal(), field,
                                                      field->metaObject()->method(
                                                          field->metaObject()->indexOfSlot("update()")));
            field->setProperty(CEditorUtils::getObjectUserProperty(field), binding.object->property(name.constData()));
        }
        for (QMetaObject::Connection& connection : connections)
            QObject::disconnect(connection);
    }
    state.counters["us_per_binding"] = benchmark::Counter(double(state.iterations()) * rebindCount * 1e-6,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);

void BM_Rebinding(benchmark::State& state)
{
    Fixture fixture;
    const std::vector<std::unique_ptr<QWidget>> fields = fixture.fields(rebindCount);
    CBindingProcessor processor;
    auto bindAll = [&] {
        for (int i = 0; i < rebindCount; ++i) {
            const Binding& binding = fixture.bindings[size_t(i) % fixture.bindings.size()];
            processor.bindGeneratedClassToUiComponent(binding.object, binding.index, fields[size_t(i)].get(),
                                                      CBindingProcessor::CurrentBaseBinding, nullptr);
        }
    };
    // The fields are prepared at their first binding; a rebinding meets them prepared.
    bindAll();
    for (auto _ : state) {
        processor.whenCurrentBaseChanged();
        bindAll();
    }
    if (processor.binderCount(CBindingProcessor::CurrentBaseBinding) != rebindCount)
        state.SkipWithError("bindings were refused");
    state.counters["us_per_binding"] = benchmark::Counter(double(state.iterations()) * rebindCount * 1e-6,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Rebinding)->Unit(benchmark::kMicrosecond);

void BM_FirstBindings(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<QWidget>> fields = fixture.fields(firstBindingCount);
        auto processor = std::make_unique<CBindingProcessor>();
        state.ResumeTiming();
        for (int i = 0; i < firstBindingCount; ++i) {
            const Binding& binding = fixture.bindings[size_t(i) % fixture.bindings.size()];
            processor->bindGeneratedClassToUiComponent(binding.object, binding.index, fields[size_t(i)].get(),
                                                       CBindingProcessor::CurrentBaseBinding, nullptr);
        }
        state.PauseTiming();
        processor.reset();
        fields.clear();
        state.ResumeTiming();
    }
    state.counters["us_per_binding"] = benchmark::Counter(
        double(state.iterations()) * firstBindingCount * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstBindings)->Unit(benchmark::kMillisecond);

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
