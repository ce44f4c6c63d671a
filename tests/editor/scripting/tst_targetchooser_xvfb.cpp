#include "CChoicePopup.h"
#include "CScriptAdaptor.h"
#include "CScriptArgument.h"
#include "CScriptArgumentEditor.h"
#include "CScriptsModel.h"
#include "CScriptsEditor.h"
#include "DuplicatedPages.h"
#include "ui_CScriptsEditor.h"
#include "XdoTool.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

using TestHelpers::artefacts;

// The Target cell's chooser as a person meets it under Xvfb: the window fills the screen, the
// Actions panel sits at its first height at the bottom, and the project has 101 pages named
// "Page 1" made with Duplicate. A double click on the cell opens the chooser on the screen; the
// author types the page's number, steps with the arrow keys and takes the page with Return.
// Screenshots of the open chooser, whole and filtered.
class TargetChooserXvfbTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settings;
    std::unique_ptr<CEditor> m_editor;

    static void shoot(const QString& name)
    {
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(artefacts() + QLatin1Char('/') + name));
    }

private slots:
    void initTestCase()
    {
        if (!XdoTool::present())
            QFAIL("xdotool is missing: run scripts/setup-deps.sh");
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "this test runs under Xvfb");
        const QString error = DuplicatedPages::startShown(m_settings, &m_editor, 101);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QTRY_VERIFY(m_editor->scriptsEditor()->isVisible());
    }

    void cleanupTestCase() { SelectionFixture::stopEditor(m_editor); }

    void chooseThePageByItsNumber()
    {
        const QModelIndex cell = DuplicatedPages::newTargetCell(m_editor.get());
        QVERIFY(cell.isValid());
        CScriptsEditor* panel = m_editor->scriptsEditor();
        QTableView* table = panel->form()->scriptTable;
        QTRY_VERIFY(table->viewport()->rect().contains(table->visualRect(cell)));
        const QPoint at = table->viewport()->mapToGlobal(table->visualRect(cell).center());
        // The panel at its first height sits low in the screen: the chooser has more room over the cell.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(at.y() > screen.center().y(), qPrintable(QString::number(at.y())));
        XdoTool::run({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2", "1"});
        QPointer<CChoicePopup> popup;
        QTRY_VERIFY((popup = qobject_cast<CChoicePopup*>(QApplication::activePopupWidget())) != nullptr);
        QTRY_VERIFY2(popup->isVisible() && popup->filterLine()->hasFocus(),
                     qPrintable(QStringLiteral("shown %1, focus on %2, active popup %3")
                                    .arg(popup->isVisible())
                                    .arg(QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing")
                                    .arg(QApplication::activePopupWidget() == popup)));
        QVERIFY2(screen.contains(popup->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(popup->x()).arg(popup->y()).arg(popup->width()).arg(popup->height())));
        QVERIFY(popup->geometry().bottom() < at.y());
        QCOMPARE(popup->list()->model()->rowCount(), 1 + 1 + 101);
        shoot(QStringLiteral("targetchooser-101pages.png"));

        CPage* page57 = m_editor->magazine()->pageAtAbs(57);
        XdoTool::run({"type", "(57)"});
        QTRY_COMPARE(popup->shownCount(), 2);
        QTRY_COMPARE(popup->currentValue(), QVariant(uint(page57->id())));
        XdoTool::run({"key", "Down"});
        QTRY_COMPARE(popup->currentValue(), QVariant(uint(DuplicatedPages::start(m_editor.get(), 57)->id())));
        XdoTool::run({"key", "Up"});
        QTRY_COMPARE(popup->currentValue(), QVariant(uint(page57->id())));
        QTRY_VERIFY(popup->list()->visualRect(popup->list()->currentIndex()).isValid());
        shoot(QStringLiteral("targetchooser-filtered.png"));
        XdoTool::run({"key", "Return"});
        // The popup goes with its editor once the choice is written.
        QTRY_VERIFY(!popup || !popup->isVisible());
        QTRY_COMPARE(DuplicatedPages::start(m_editor.get(), 1)->scriptAdaptor()->entries().value(0).target().id(), page57->id());
        QTRY_COMPARE(cell.data().toString(), QStringLiteral("Page 1 (57)"));
    }

    // "Go to page" lists the pages as the reader counts them, as the chooser names them: the
    // first page after the master page is 1, and "57 - Page 1" is the chooser's "Page 1 (57)",
    // the page "Go to page by number" 57 opens. Screenshot of the open list.
    void goToPageNumbersPagesAsTheReaderDoes()
    {
        CBlock* first = DuplicatedPages::start(m_editor.get(), 1);
        QVERIFY(first && m_editor->setCurrentPath(first->path()));
        CScriptsEditor* panel = m_editor->scriptsEditor();
        CScriptsModel* model = panel->model();
        const int row = panel->addRow();
        QVERIFY(row >= 0);
        QString project;
        for (const QString& text : model->possibleObjectTexts()) {
            if (text.contains(QLatin1String("Project")))
                project = text;
        }
        QVERIFY(model->setData(model->index(row, 2), QStringLiteral("Click"), Qt::EditRole));
        QVERIFY(model->setData(model->index(row, 3), project, Qt::EditRole));
        QVERIFY(model->setData(model->index(row, 4), QStringLiteral("Go to page"), Qt::EditRole));
        const QModelIndex view = panel->getModelIndex(row, 1);
        panel->form()->scriptTable->setCurrentIndex(view);
        panel->setActiveIndex(view);
        QVERIFY(!panel->argumentEditors().isEmpty());
        auto* pages = qobject_cast<QComboBox*>(panel->argumentEditors().at(0)->editorWidget());
        QVERIFY(pages);
        QTRY_VERIFY(pages->isVisible());
        QCOMPARE(pages->count(), 101);
        QCOMPARE(pages->itemText(0), QStringLiteral("1 - Page 1"));
        for (int number : {1, 2, 57, 101}) {
            const int at = pages->findText(QStringLiteral("%1 - Page 1").arg(number));
            QVERIFY2(at >= 0, qPrintable(QString::number(number)));
            const CScriptArgument value = CScriptArgument::fromString(pages->itemData(at).toString());
            QCOMPARE(value.getConstValue().toUInt(), m_editor->magazine()->pageAtAbs(number)->id());
        }
        pages->showPopup();
        QTRY_VERIFY(pages->view()->isVisible());
        pages->view()->scrollTo(pages->model()->index(pages->findText(QStringLiteral("57 - Page 1")), 0));
        pages->view()->setCurrentIndex(pages->model()->index(pages->findText(QStringLiteral("57 - Page 1")), 0));
        QVERIFY(QTest::qWaitForWindowExposed(pages->view()->window()));
        shoot(QStringLiteral("gotopage-list.png"));
        XdoTool::run({"key", "Return"});
        QTRY_VERIFY(!pages->view()->isVisible());
        const auto chosenPage = [first] {
            for (const CScriptEntry& entry : first->scriptAdaptor()->entries()) {
                if (entry.action().name() == QLatin1String("actionShowObjectById"))
                    return entry.argument(0).getConstValue().toUInt();
            }
            return 0u;
        };
        QTRY_COMPARE(chosenPage(), m_editor->magazine()->pageAtAbs(57)->id());
        QCOMPARE(pages->currentText(), QStringLiteral("57 - Page 1"));
    }
};

QTEST_MAIN(TargetChooserXvfbTest)
#include "tst_targetchooser_xvfb.moc"
