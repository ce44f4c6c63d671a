/*
 * Drives one editor window, started in initTestCase and stopped in cleanupTestCase, through the
 * wizard and the code panel, and writes PNG shots into the artefacts folder. Both tests build
 * their own project in that shared fixture. The panel test also writes a QML file, gives its name
 * to a new block and checks that the text arrives in the code view unchanged.
 */
#include "CAceCodeEditor.h"
#include "CBlock.h"
#include "CFormTemplates.h"
#include "CQmlEditor.h"
#include "ProjectFilesFixture.h"
#include "TestHelpers.h"

#include <QAction>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>
#include <QtWebEngine/qtwebengineglobal.h>

// What a person sees: the new-project wizard on Templates and on Recents, and the main window
// with the code panel open on a block whose script holds quotes and backslashes.

namespace {

// A constant at namespace scope is initialised before main runs, so Qt WebEngine is set up before
// QTEST_MAIN creates the application object, as it requires.
const bool g_webEngine = [] {
    QtWebEngine::initialize();
    return true;
}();

// The pixels come from the screen, so the window has to be shown by then. A failing QVERIFY
// returns from this helper alone: the test counts as failed, yet its caller goes on.
void save(QWidget* widget, const QString& name)
{
    const QPixmap shot = widget->screen()->grabWindow(widget->winId());
    QVERIFY(!shot.isNull());
    QVERIFY(shot.save(TestHelpers::artefacts() + QLatin1Char('/') + name));
}

} // namespace

class CodeViewsXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(g_webEngine);
        f.start();
        f.editor->resize(1920, 1040);
    }
    void cleanupTestCase() { f.stop(); }

    void wizardTabs()
    {
        // One recent project, so that the Recents tab has something to show.
        f.build(2);
        QVERIFY(f.saveAs(f.path(QStringLiteral("Travel guide.vxa"))));
        f.editor->showTemplatesWizard();
        CFormTemplates* wizard = f.editor->templatesWizard();
        QVERIFY(QTest::qWaitForWindowExposed(wizard));
        auto* tabs = wizard->findChild<QTabWidget*>(QStringLiteral("tab"));
        tabs->setCurrentIndex(1);
        QTest::qWait(200);
        const QList<QPushButton*> pictures =
            wizard->findChild<QWidget*>(QStringLiteral("templateViewWidgetContents"))->findChildren<QPushButton*>();
        QVERIFY(pictures.size() >= 4);
        save(wizard, QStringLiteral("wizard-templates.png"));
        tabs->setCurrentIndex(0);
        QTest::qWait(200);
        save(wizard, QStringLiteral("wizard-recents.png"));
        wizard->close();
    }

    void codePanel()
    {
        const QString script = QStringLiteral("import QtQuick 2.15\nItem {\n    Component.onCompleted: "
                                              "console.log(\"hi \\\"x\\\" \\\\d\")\n}");
        // The file has to be complete on disk before the block is given its name.
        QFile file(CAppPaths::cachePath() + QStringLiteral("hello.qml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        file.close();
        f.build(2);
        auto* block = new CBlock(CBlock::DelegateArticle, qobject_cast<CPage*>(f.editor->magazine()->childAt(1)));
        block->setUserQml(QStringLiteral("hello.qml"));
        f.editor->contentModel()->updateIds();
        f.editor->contentModel()->reset();
        // The reset schedules a selection of its own; let it pass before selecting the block.
        QTest::qWait(100);
        QVERIFY(f.editor->setCurrentPath(block->path()));
        f.editor->findChild<QAction*>(QStringLiteral("actionCode"))->setChecked(true);
        CQmlEditor* code = f.editor->qmlEditor();
        QVERIFY(code);
        QQuickItem* root = code->codeView()->quickView()->rootObject();
        // The page loads asynchronously, so its flag is polled for up to 20 seconds before the
        // text is compared.
        QTRY_VERIFY_WITH_TIMEOUT(root->property("pageReady").toBool(), 20000);
        QCOMPARE(code->codeView()->text(), script);
        QVERIFY(code->isEnabledForCode());
        QVERIFY(code->codeView()->isVisible());
        QTest::qWait(1000);
        save(f.editor.get(), QStringLiteral("code-panel.png"));
        // Compared again after the pause, so that a late change to a quote or backslash is noticed
        // too.
        QCOMPARE(code->codeView()->text(), script);
    }

private:
    ProjectFilesFixture f;
};

QTEST_MAIN(CodeViewsXvfbTest)
#include "tst_codeviews_xvfb.moc"
