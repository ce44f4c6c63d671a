/*
 * Runs one real editor with its QML engine and checks that edits coming from QML end up as
 * commands on the editor's undo stack. The content controller is prepared and initialised before
 * the editor is built, and the editor is published to the root context before a scene is loaded.
 * The tests share this one editor, so the pages they insert and the commands they push stay behind
 * for the tests that follow.
 */
#include "CBlock.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CMagazine.h"
#include "CMapModelEditor.h"
#include "CGenericMapModel.h"
#include "CBlockProcessor.h"
#include "CPage.h"
#include "CPageItemEditor.h"
#include "CProject.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// The real main window with the live view's scene and the item editor types it registers.
class TestEditorLiveView : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CEditor> m_editor;

private slots:
    void initTestCase()
    {
        CContentController::prepare(qApp, CContentController::Editor);
        QCOMPARE(CContentController::init(CContentController::Editor, qApp, nullptr), 0);
        QSettings().setValue(QStringLiteral("firstRun"), true);
        m_editor = std::make_unique<CEditor>(nullptr);
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      m_editor.get());
    }

    void cleanupTestCase()
    {
        // The editor goes first, while the controller and its engine have not been shut down yet.
        m_editor.reset();
        CContentController::shutdown();
    }

    void sceneLoads()
    {
        // The view borrows the controller's engine, so the scene sees the "editor" context
        // property set in initTestCase(). A qrc URL loads synchronously, which lets the status be
        // checked at once.
        QQuickView view(CContentController::m_instance->qmlEngine(), nullptr);
        view.setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
        QVERIFY2(view.status() == QQuickView::Ready, qPrintable(view.errors().value(0).toString()));
        QCOMPARE(view.rootObject()->property("geometryEditor").value<QObject*>(),
                 static_cast<QObject*>(m_editor->pageItemEditor()));
        QCOMPARE(view.rootObject()->property("deviceSettings").value<QObject*>(),
                 static_cast<QObject*>(m_editor->properties()));
    }

    // A BlockEditor made by QML has no receiver of its own: its writes reach the editor's stack.
    void qmlBlockEditorWrites()
    {
        auto* page = new CPage(QStringLiteral("Test page"));
        m_editor->magazine()->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateArticle, page);
        block->setGeometry(0.1, 0.1, 0.3, 0.3);
        const QString path = block->path();
        QVERIFY(!path.isEmpty());

        QQmlComponent component(CContentController::m_instance->qmlEngine());
        component.setData("import BlockEditor 1.0\nBlockEditor {}", QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // itemPaths comes before x, because it names the block that the write to x is meant for.
        // setProperty() returns true only for a declared property, so the QVERIFY on x also
        // catches a missing one.
        object->setProperty("itemPaths", QStringList{path});
        QVERIFY(object->setProperty("x", 0.25));

        QUndoStack* stack = m_editor->undoStack();
        // Geometry set directly on the block earlier bypasses the stack, so the write from QML is
        // the only command on it.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), QStringLiteral("Change item x position"));
        QCOMPARE(block->x(), 0.25);
        stack->undo();
        QCOMPARE(block->x(), 0.1);
    }

    // The scene reaches the map points of any block through the editor's table model by name.
    void mapModelEditorSlots()
    {
        auto* table = qobject_cast<CMapModelEditor*>(m_editor->property("mapModelEditor").value<QObject*>());
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 0);
        auto* page = new CPage(QStringLiteral("Map page"));
        m_editor->magazine()->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateGoogleMap, page);
        QUndoStack* stack = m_editor->undoStack();
        // Undoing left the earlier test's command on the stack; clearing it makes the count of 1
        // below stand for addText alone.
        stack->clear();
        // Invoked by name, as from QML: the call returns false when the method is not exposed to
        // the meta-object system or the argument types do not match. The block is named by the
        // path argument, so the table need not be set to it beforehand.
        QVERIFY(QMetaObject::invokeMethod(table, "addText", Q_ARG(QString, block->path()), Q_ARG(double, 0.5),
                                          Q_ARG(double, 0.25), Q_ARG(QString, QStringLiteral("here"))));
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), QStringLiteral("Add text item on delegate"));
        QCOMPARE(block->processor()->mapModel()->item(0).text, QStringLiteral("here"));
        stack->undo();
        QCOMPARE(block->processor()->mapModel()->count(), 0);
    }
};

QTEST_MAIN(TestEditorLiveView)
#include "tst_editorliveview.moc"
