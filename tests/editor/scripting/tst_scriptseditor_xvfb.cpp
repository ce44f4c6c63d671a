#include "CScriptArgumentEditor.h"
#include "CScriptsEditor.h"
#include "ScriptsFixture.h"
#include "TestHelpers.h"
#include "ui_CScriptsEditor.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using TestHelpers::artefacts;

// The panel as a person sees it under Xvfb: an entry on Start made current, 0.2 typed into the
// opacity editor and "equal to (==)" chosen on the IF tab with the real mouse and keyboard;
// screenshots of the panel and of the "Generated script" box.
class ScriptsEditorXvfbTest : public QObject
{
    Q_OBJECT

private:
    static void xdotool(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        QVERIFY(process.waitForStarted());
        QVERIFY(QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; }, 20000));
        QCOMPARE(process.exitCode(), 0);
        QTest::qWait(200);
    }

    static void click(QWidget* widget, QPoint at = QPoint(-1, -1))
    {
        const QPoint local = at.x() < 0 ? widget->rect().center() : at;
        const QPoint global = widget->mapToGlobal(local);
        xdotool({"mousemove", QString::number(global.x()), QString::number(global.y()), "click", "1"});
    }

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        CIntrospection::registerMetaTypes();
        QDir().mkpath(artefacts());
    }

    void editThroughThePanel()
    {
        ScriptsFixture f;
        CScriptsEditor panel;
        QObject::connect(&panel, &CScriptsEditor::execCommand, [&f](CUndoCommand* command) { f.editor.execCommand(command); });
        panel.setGeometry(0, 0, 1900, 420);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.setBase(f.start);
        QVERIFY(panel.addRow() >= 0);
        CScriptsModel* model = panel.model();
        // Event, target and action as the cell delegates write them.
        QVERIFY(model->setData(model->index(0, 2), QStringLiteral("Click"), Qt::EditRole));
        QString boxText;
        for (const QString& text : model->possibleObjectTexts()) {
            if (text.contains(QStringLiteral("Box")))
                boxText = text;
        }
        QVERIFY(model->setData(model->index(0, 3), boxText, Qt::EditRole));
        QVERIFY(model->setData(model->index(0, 4), QStringLiteral("Set opacity"), Qt::EditRole));
        panel.setActiveIndex(panel.getModelIndex(0, 1));
        QTest::qWait(200);

        auto* value = qobject_cast<QDoubleSpinBox*>(panel.argumentEditors().at(0)->editorWidget());
        QVERIFY(value);
        click(value);
        xdotool({"key", "ctrl+a", "type", "0.2"});
        xdotool({"key", "Tab"});
        QTRY_COMPARE(f.start->scriptAdaptor()->entries().value(0).argument(0).getConstValue().toDouble(), 0.2);

        QTabBar* tabs = panel.form()->dataWidget->tabBar();
        click(tabs, tabs->tabRect(1).center());
        QTRY_COMPARE(panel.form()->dataWidget->currentIndex(), 1);
        QComboBox* op = panel.conditionEditors().at(1)->conditionOperatorWidget();
        QTRY_VERIFY(op->isVisible());
        click(op);
        xdotool({"key", "Down", "Return"});
        QTRY_COMPARE(f.start->scriptAdaptor()->entries().value(0).argument(2).getConstValue().toString(),
                     QStringLiteral("equal to (==)"));
        QTest::qWait(300);
        QVERIFY(panel.grab().save(artefacts() + QStringLiteral("/scriptseditor-panel.png")));

        bool shown = false;
        QTimer::singleShot(500, [&] {
            if (auto* box = panel.findChild<QMessageBox*>(QStringLiteral("generatedScriptBox"))) {
                shown = true;
                QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts() +
                                                                    QStringLiteral("/scriptseditor-generated.png"));
                box->accept();
            }
        });
        panel.copyScriptToClipboard();
        QVERIFY(shown);
    }
};

QTEST_MAIN(ScriptsEditorXvfbTest)
#include "tst_scriptseditor_xvfb.moc"
