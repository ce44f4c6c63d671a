/*
 * Checks what QML can do with the editor window from two sides: the scene's own QML, which has it
 * as `editor`, and a project's QML, which must not reach it. One hidden window is started for the
 * whole run and put into the engine's root context. The tests then compile small items from
 * strings on that engine, call a function in them or read their properties, and compare the result
 * with the window's own getters. The core has to start before the window and shut down after it,
 * because it owns the engine.
 */
#include "ViewFixture.h"

#include "CBlock.h"
#include "CDataType.h"
#include "CMagazine.h"
#include "IEditor.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUndoStack>
#include <QtTest>

// Takes the addresses that the desktop would open.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList opened;

public slots:
    // QDesktopServices calls this by the name "open" through the meta-object, so it has to stay a
    // slot that takes one QUrl.
    void open(const QUrl& url) { opened << url.toString(); }
};

// The window as the scene's "editor" on the core's engine, and what project QML sees of it.
class TestEditorQml : public QObject
{
    Q_OBJECT

private:
    ViewFixture m_fixture;

    CEditor* editor() const { return m_fixture.editor.get(); }
    QQmlEngine* engine() const { return CContentController::m_instance->qmlEngine(); }

    // Runs `body` in an Item on the engine's root context and returns the created object.
    QObject* create(const QString& body)
    {
        // The component is a child of the test and outlives the object it makes; the object itself
        // belongs to the caller, which holds it in a QScopedPointer.
        auto* component = new QQmlComponent(engine(), this);
        component->setData(("import QtQuick 2.15\nItem {\n" + body + "\n}\n").toUtf8(), QUrl());
        QObject* object = component->create();
        if (!object)
            qWarning() << component->errorString();
        return object;
    }

private slots:
    void initTestCase()
    {
        ViewFixture::startCore();
        m_fixture.start(false);
        engine()->rootContext()->setContextProperty(QStringLiteral("editor"), editor());
    }

    void cleanupTestCase()
    {
        // The name is set to null while the window still exists, so that no QML is left with a
        // pointer to it after stop().
        engine()->rootContext()->setContextProperty(QStringLiteral("editor"), QVariant());
        m_fixture.stop();
        CContentController::shutdown();
    }

    // Each row is a JavaScript statement that replaces %1 in readOnlyProperties(). The values
    // differ from the idle state (false, false, empty list), so an assignment that got through
    // would show in the getters.
    void readOnlyProperties_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::newRow("playMode") << "editor.playMode = true";
        QTest::newRow("busy") << "editor.busy = true";
        QTest::newRow("selectedPaths") << "editor.selectedPaths = [\"1\"]";
    }

    // The scene cannot assign what only the editor changes.
    void readOnlyProperties()
    {
        QFETCH(QString, assignment);
        // In QML JavaScript, assigning to a read-only property throws. run() turns the exception
        // into true, and returns false if the statement went through.
        QScopedPointer<QObject> item(create(QStringLiteral("function run() { try { %1; return false } catch (e) { return true } }")
                                                .arg(assignment)));
        QVERIFY(item);
        QVariant threw;
        QVERIFY(QMetaObject::invokeMethod(item.get(), "run", Q_RETURN_ARG(QVariant, threw)));
        QVERIFY(threw.toBool());
        QVERIFY(!editor()->playMode());
        QVERIFY(!editor()->busy());
        QVERIFY(editor()->selectedPaths().isEmpty());
    }

    void sceneReachesTheWindow()
    {
        // The script assigns groupX its own current value and one signal is still expected, so the
        // notification must not depend on the value being new.
        QSignalSpy groupX(editor(), &CEditor::groupXChanged);
        QScopedPointer<QObject> item(create(QStringLiteral(
            "property var seen: []\n"
            "property var constants: [editor.cacheController, editor.pageItemEditor, editor.properties, editor.mapModelEditor]\n"
            "Connections { target: editor; function onSelectedPathsChanged(newPaths) { seen = newPaths } }\n"
            "function run() { editor.scale = 0.5; editor.groupX = editor.groupX;\n"
            "    return constants[0] === editor.cacheController && constants[1] === editor.pageItemEditor\n"
            "        && constants[2] === editor.properties && constants[3] === editor.mapModelEditor }")));
        QVERIFY(item);
        QVariant same;
        QVERIFY(QMetaObject::invokeMethod(item.get(), "run", Q_RETURN_ARG(QVariant, same)));
        QVERIFY(same.toBool());
        QCOMPARE(editor()->scale(), 0.5);
        QCOMPARE(groupX.count(), 1);
        // The test emits the signal itself, so the selection stays as it is. What is checked is
        // that the list reaches the QML handler under the parameter name `newPaths`.
        emit editor()->selectedPathsChanged({QStringLiteral("1"), QStringLiteral("2")});
        QCOMPARE(item->property("seen").toStringList(), QStringList({"1", "2"}));
        editor()->setScale(1.0);
    }

    // An interface may lie at another address than the QObject it is cast from, so the way back to
    // the window is checked with dynamic_cast and not by comparing raw addresses.
    void interfaceCastGivesTheWindow()
    {
        QObject* object = editor();
        IEditor* services = qobject_cast<IEditor*>(object);
        QVERIFY(services);
        QCOMPARE(dynamic_cast<CEditor*>(services), editor());
        QCOMPARE(services->editorWidget(), static_cast<QWidget*>(editor()));
    }

    // The actual texts are computed here, while the translator is installed. russianTexts() runs
    // after it has been removed and just compares strings.
    void russianTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTranslator* translator = new QTranslator(qApp);
        const QString folder = qEnvironmentVariable("QUILLORA_BIN");
        if (!translator->load(QStringLiteral("magazine_ru"), folder))
            QSKIP("the Russian translation is not built");
        QCoreApplication::installTranslator(translator);
        // section(…, 1, 1) takes what follows the first "<p>" up to the next one, which is why the
        // expected text still ends with "</p>".
        QTest::newRow("a locked cache")
            << CContentController::getErrorText(CContentController::CacheLocked).section(QStringLiteral("<p>"), 1, 1)
            << QStringLiteral("Кэш проекта занят другой запущенной копией Quillora. Закройте её и повторите попытку.</p>");
        QTest::newRow("the scene's wait")
            << QCoreApplication::translate("editor", "Please wait…") << QStringLiteral("Пожалуйста, подождите…");
        QTest::newRow("the form kind") << CBlock::typeStrHuman(14) << QStringLiteral("форма");
        QTest::newRow("every file") << CDataType::dataTypeFilter(0).value(0) << QStringLiteral("Все файлы (*)");
        QCoreApplication::removeTranslator(translator);
    }

    void russianTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // Project QML runs where "editor" and "controller" are null: it can save, delete or open nothing.
    void projectQmlCannotReachTheWindow()
    {
        QTemporaryDir folder;
        const QString userFile = folder.filePath(QStringLiteral("user.qml"));
        QFile file(userFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // `attempt` counts exceptions: with `editor` null each of the three calls throws before it
        // reaches a method, so `refused` ends at 3.
        file.write("import QtQuick 2.15\n"
                   "Item {\n"
                   "    property bool editorIsNull: editor === null\n"
                   "    property bool controllerIsNull: controller === null && contentController === null\n"
                   "    property int refused: 0\n"
                   "    function attempt(call) { try { call() } catch (e) { refused += 1 } }\n"
                   "    Component.onCompleted: {\n"
                   "        attempt(function() { editor.saveMagazine() })\n"
                   "        attempt(function() { editor.requestPathsToBeDeleted([\"1\"]) })\n"
                   "        attempt(function() { editor.showHelpUrl(\"file:///etc/passwd\") })\n"
                   "    }\n"
                   "}\n");
        file.close();
        UrlRecorder handler;
        const QStringList& opened = handler.opened;
        // A file address that got through would land in the recorder and not in a program on the
        // machine that runs the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &handler, "open");
        // Taken before the user item exists, because its Component.onCompleted makes the three
        // calls while the item is being created.
        const int pagesBefore = editor()->magazine()->pagesCount();
        QSignalSpy deleted(editor()->undoStack(), &QUndoStack::indexChanged);

        auto* component = new QQmlComponent(engine(), this);
        component->setData(QStringLiteral("import QtQuick 2.15\nimport Quillora.Runtime 1.0\n"
                                          "Item {\n"
                                          "    property bool sceneSeesEditor: editor !== null\n"
                                          "    property alias user: loader.item\n"
                                          "    UserQml { id: loader; source: \"%1\" }\n"
                                          "}\n")
                               .arg(QUrl::fromLocalFile(userFile).toString())
                               .toUtf8(),
                           QUrl());
        QScopedPointer<QObject> root(component->create());
        QVERIFY2(root, qPrintable(component->errorString()));
        // The outer item does see the editor, so the nulls found below come from the context given
        // to the user file and not from a missing property.
        QVERIFY(root->property("sceneSeesEditor").toBool());
        QObject* user = qvariant_cast<QObject*>(root->property("user"));
        QVERIFY(user);
        QVERIFY(user->property("editorIsNull").toBool());
        QVERIFY(user->property("controllerIsNull").toBool());
        QCOMPARE(user->property("refused").toInt(), 3);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(opened.isEmpty());
        QCOMPARE(deleted.count(), 0);
        QCOMPARE(editor()->magazine()->pagesCount(), pagesBefore);

        // No object up the user item's chains offers the window through a property.
        QList<QObject*> chain;
        // Two chains are walked because the visual parent of a QQuickItem need not be its QObject
        // parent. An object found on both is checked twice, which does no harm.
        for (QObject* object = user; object; object = object->parent())
            chain << object;
        if (auto* item = qobject_cast<QQuickItem*>(user)) {
            for (QQuickItem* parent = item->parentItem(); parent; parent = parent->parentItem())
                chain << parent;
        }
        for (QObject* object : qAsConst(chain)) {
            const QMetaObject* meta = object->metaObject();
            // Counting from 0 includes inherited properties. A property that holds no object
            // converts to a null pointer, which is not equal to the window.
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QVariant value = meta->property(i).read(object);
                QVERIFY2(value.value<QObject*>() != editor(), meta->property(i).name());
            }
        }
        // The recorder is a local object, so the scheme is released before it goes out of scope.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
};

int main(int argc, char** argv)
{
    // Qt Quick reads this when it sets up rendering, so it is set before the application exists;
    // the software backend needs no GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    TestEditorQml test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorqml.moc"
