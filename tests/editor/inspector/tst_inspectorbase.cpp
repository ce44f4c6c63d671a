/*
 * Tests the panel base class, the step that connects a panel to the editor, and the editor's own
 * bindings, on one main window kept for the whole run. A small test panel records what it sees
 * when the editor's signals arrive, which shows whether the processor has already dropped the old
 * binders. Other tests follow a command from a panel to the undo stack, and the panel kind from
 * the editor to C++ and QML listeners. As the window is shared, the tests use local panels and
 * settings and must leave no command behind that points to them.
 */
#include "CBindingProcessor.h"
#include "CContentController.h"
#include "CEditorBinder.h"
#include "CEditor.h"
#include "CEditorProperties.h"
#include "CGeneratedObjectPropertyCommand.h"
#include "CInspectorFactory.h"
#include "IInspector.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QSpinBox>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

#include <memory>

namespace {

// A panel as the factory joins it: it notes what the processor's scope held when it was told.
class TestPanel : public IInspector
{
    Q_OBJECT

public:
    TestPanel(CEditor* editor, IInspector::Type type) : IInspector(editor, type, nullptr), m_editor(editor) {}

    // -1 means the slot has not run, which keeps that case apart from the 0 binders expected.
    int baseScopeSeen = -1;
    int pageScopeSeen = -1;
    // X and y go into one list, so it also shows the order in which they arrived.
    QList<float> groupPositions;

public slots:
    // Reads the count at the moment of the call; reading it after the signal could not tell
    // whether the processor ran before or after the panel.
    void whenCurrentBaseChanged()
    {
        baseScopeSeen = m_editor->bindingProcessor()->binderCount(CBindingProcessor::CurrentBaseBinding);
    }
    void whenCurrentPagesContainerChanged() {}
    void whenCurrentPageChanged()
    {
        pageScopeSeen = m_editor->bindingProcessor()->binderCount(CBindingProcessor::CurrentPageBinding);
    }
    void whenGroupXChanged(float x) { groupPositions << x; }
    void whenGroupYChanged(float y) { groupPositions << y; }

private:
    CEditor* m_editor;
};

// Answers every text of one context with a marked text.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        // A null string means "no translation here", so texts of other contexts keep their usual
        // wording, while "AllInOne" of IInspector becomes "T:AllInOne".
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "IInspector") != 0)
            return QString();
        return QStringLiteral("T:") + QString::fromLatin1(source);
    }
    // No file is loaded, so the base class would report itself empty and installTranslator would
    // return false.
    bool isEmpty() const override { return false; }
};

} // namespace

// The panel base, the factory's connection step and the main window's side of the binding
// layer, on a main window built as the program builds it.
class tst_InspectorBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The spies keep the panel kind by value.
        qRegisterMetaType<IInspector::Type>();
        // The content controller is prepared and initialised before the main window is made; the
        // test accepts 0 as the result of a good start.
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        QSettings().setValue(QStringLiteral("firstRun"), true);
        m_editor = std::make_unique<CEditor>(nullptr);
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order: the window goes before the controller it was built on.
        m_editor.reset();
        CContentController::shutdown();
    }

    void inspectorName_data();
    void inspectorName();
    void inspectorNameIsTranslated();
    void closingEmitsClosedOnce();
    void panelSlotsRunAfterTheProcessor();
    void panelCommandIsPushedOnce();
    void qmlSelectionAnnouncesThePanelKind();
    void editorOffersItsProcessor();

private:
    std::unique_ptr<CEditor> m_editor;
};

void tst_InspectorBase::inspectorName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The position in this array is the panel kind's number, so the order must follow the
    // enumeration, and a new kind also moves the loop's limit and the "8" row.
    const char* const names[] = {"Widget", "Geometry",     "Appearance", "Interactive",
                                 "Page",   "Presentation", "Font",       "AllInOne"};
    for (int type = 0; type < 8; ++type)
        QTest::addRow("%d", type) << type << QString::fromLatin1(names[type]);
    // The values just outside either end of the range must give a name too, not an access beyond a
    // table.
    QTest::newRow("8") << 8 << "Invalid";
    QTest::newRow("-1") << -1 << "Invalid";
}

void tst_InspectorBase::inspectorName()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(IInspector::inspectorName(IInspector::Type(type)), name);
}

// The same names were asked for untranslated before, so this also shows that the text is looked up
// at each call and not kept from the first.
void tst_InspectorBase::inspectorNameIsTranslated()
{
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString allInOne = IInspector::inspectorName(IInspector::AllInOne);
    const QString invalid = IInspector::inspectorName(IInspector::Type(8));
    // Removed before the comparisons, because a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(allInOne, QStringLiteral("T:AllInOne"));
    QCOMPARE(invalid, QStringLiteral("T:Invalid"));
}

void tst_InspectorBase::closingEmitsClosedOnce()
{
    TestPanel panel(m_editor.get(), IInspector::Font);
    panel.show();
    QSignalSpy closed(&panel, &IInspector::closed);
    QVERIFY(panel.close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0).at(0).value<IInspector::Type>(), IInspector::Font);
    QVERIFY(!panel.isVisible());
}

// Qt calls slots in the order they were connected. The processor must therefore be connected
// before any panel, so that a panel filling itself anew does not have its fresh binders dropped
// afterwards.
void tst_InspectorBase::panelSlotsRunAfterTheProcessor()
{
    CBindingProcessor* processor = m_editor->bindingProcessor();
    CEditorProperties settings;
    QSpinBox shownBase;
    QSpinBox shownPage;
    shownBase.setRange(0, 100000);
    shownPage.setRange(0, 100000);
    const int width = settings.propertyIndex(QStringLiteral("deviceWidth"));
    // One binder in each of two scopes, so that dropping one scope can be told from dropping both.
    processor->bindGeneratedClassToUiComponent(&settings, width, &shownBase, CBindingProcessor::CurrentBaseBinding,
                                               nullptr);
    processor->bindGeneratedClassToUiComponent(&settings, width, &shownPage, CBindingProcessor::CurrentPageBinding,
                                               nullptr);
    TestPanel panel(m_editor.get(), IInspector::AllInOne);
    CInspectorFactory::connectPanel(m_editor.get(), &panel);

    // The signal is emitted by hand with the current value: the base scope must be empty when the
    // panel hears of it, while the page scope still holds its binder.
    emit m_editor->currentBaseChanged(m_editor->currentBase());
    QCOMPARE(panel.baseScopeSeen, 0);
    QCOMPARE(processor->binderCount(CBindingProcessor::CurrentPageBinding), 1);
    emit m_editor->currentPageChanged(m_editor->currentPage());
    QCOMPARE(panel.pageScopeSeen, 0);

    m_editor->setGroupX(0.25f);
    m_editor->setGroupY(0.5f);
    // 0.25 and 0.5 are exact in binary, so the lists can be compared without a tolerance.
    QCOMPARE(panel.groupPositions, (QList<float>{0.25f, 0.5f}));
}

// A panel does not push its commands itself: it emits them, and the connection made by the factory
// brings them to the stack. A doubled connection would push the same command twice.
void tst_InspectorBase::panelCommandIsPushedOnce()
{
    QUndoStack* stack = m_editor->undoStack();
    stack->clear();
    CEditorProperties settings;
    const int width = settings.propertyIndex(QStringLiteral("deviceWidth"));
    const int before = settings.deviceWidth();
    TestPanel panel(m_editor.get(), IInspector::Widget);
    CInspectorFactory::connectPanel(m_editor.get(), &panel);

    // Not deleted here, since a QUndoStack owns what is pushed onto it; the push also runs the
    // command, which is what changes the width.
    auto* command = new CGeneratedObjectPropertyCommand(&settings);
    command->setProperty(width, before + 7);
    emit panel.execCommand(command);
    QCOMPARE(stack->count(), 1);
    QCOMPARE(settings.deviceWidth(), before + 7);
    stack->undo();
    QCOMPARE(settings.deviceWidth(), before);
    // The undone command is still on the stack and refers to the local settings object, so the
    // stack is emptied before that object goes.
    stack->clear();
}

void tst_InspectorBase::qmlSelectionAnnouncesThePanelKind()
{
    QSignalSpy spy(m_editor.get(), &CEditor::currentQmlElementChanged);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("editorWindow"), m_editor.get());
    QQmlComponent component(&engine);
    // The handler notes type and value of the argument, so "number 1" proves that QML receives the
    // enumeration as a plain number it can use as an index.
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "  id: root\n"
                      "  property var received: []\n"
                      "  property Connections watch: Connections {\n"
                      "    target: editorWindow\n"
                      "    function onCurrentQmlElementChanged(newTabIndex) {\n"
                      "      root.received = root.received.concat([typeof newTabIndex + ' ' + newTabIndex])\n"
                      "    }\n"
                      "  }\n"
                      "}\n",
                      QUrl());
    // Declared after the engine, so the QML object is destroyed before the engine that made it.
    std::unique_ptr<QObject> handler(component.create());
    QVERIFY2(handler, qPrintable(component.errorString()));

    m_editor->selectQmlPageItemGeometry();
    m_editor->selectQmlBlockProperties();
    m_editor->selectQmlPage();
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).value<IInspector::Type>(), IInspector::Geometry);
    QCOMPARE(spy.at(1).at(0).value<IInspector::Type>(), IInspector::Widget);
    QCOMPARE(spy.at(2).at(0).value<IInspector::Type>(), IInspector::Page);
    QCOMPARE(handler->property("received").toStringList(),
             (QStringList{"number 1", "number 0", "number 4"}));
}

void tst_InspectorBase::editorOffersItsProcessor()
{
    CBindingProcessor* processor = m_editor->bindingProcessor();
    QVERIFY(processor);
    QCOMPARE(processor->parent(), m_editor.get());
    // The cast gives both sides the same pointer type, which QCOMPARE needs, and converts the
    // address to that of the IEditor part.
    QCOMPARE(CEditorBinder::editor, static_cast<IEditor*>(m_editor.get()));
    // The zoom box and the mobile action: shown from the settings, edited into them.
    QCOMPARE(processor->binderCount(CBindingProcessor::PermanentBinding), 2);
    // These counts hold although other tests ran on the same editor, because those bind in the
    // base and page scopes and not in these two.
    QCOMPARE(processor->binderCount(CBindingProcessor::UiBinding), 2);
}

QTEST_MAIN(tst_InspectorBase)
#include "tst_inspectorbase.moc"
