#include "ProjectFilesFixture.h"

#include "CBlock.h"
#include "CEditorDataProcessor.h"

#include <QAbstractButton>
#include <QTreeView>
#include <QtTest>

#include <memory>

// Looking at the blocks of a saved project, in the project tree, leaves it saved: no mark in the
// caption, nothing asked at the close. A chart is made with its sample database, which the
// chart's views set up on their own; that is none of the author's changes either.
class LookingAtABlockTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { f.stop(); }
    void lookingAtTheBlocksOfAnOpenedProjectChangesNothing_data();
    void lookingAtTheBlocksOfAnOpenedProjectChangesNothing();

private:
    QTreeView* tree() const { return f.editor->findChild<QTreeView*>(QStringLiteral("contentsTree")); }
    bool click(const char* button);
    bool waitForData() const
    {
        return QTest::qWaitFor([this] { return !f.editor->dataProcessor()->isBusy(); }, 60000);
    }
    // Returns once a call posted now has run, and with it every call and event posted before it
    // (the inspector shows a block's database details on a turn of their own).
    static bool postedCallsRan()
    {
        const auto ran = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(QCoreApplication::instance(), [ran] { *ran = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([ran] { return *ran; }, 5000);
    }
    // Selects the row of `path` in the project tree as a click there does.
    bool selectInTree(const QString& path);

    ProjectFilesFixture f;
    QString m_file;
};

void LookingAtABlockTest::initTestCase()
{
    f.start();
    f.build(1);
    QVERIFY(
        QTest::qWaitFor([this] { return f.editor->selectedPaths() == QStringList{QStringLiteral("0")}; }));
    QVERIFY(click("pushButtonBlockText"));
    QVERIFY(click("pushButtonBlockChart"));
    QVERIFY(waitForData());
    const CBlock* chart = qobject_cast<CBlock*>(f.editor->project()->baseByPath(QStringLiteral("0 1")));
    QVERIFY(chart && chart->delegateType() == CBlock::DelegateCharts);
    QVERIFY2(!chart->database().isEmpty(), "the new chart has its sample database");
    m_file = f.path(QStringLiteral("Weather.vxa"));
    QVERIFY(f.saveAs(m_file));
}

bool LookingAtABlockTest::click(const char* button)
{
    auto* found = f.editor->findChild<QAbstractButton*>(QLatin1String(button));
    if (!found)
        return false;
    QTest::mouseClick(found, Qt::LeftButton);
    return true;
}

bool LookingAtABlockTest::selectInTree(const QString& path)
{
    const QModelIndex index = f.editor->contentModel()->indexByPath(path);
    if (!index.isValid())
        return false;
    tree()->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    return QTest::qWaitFor([this, path] { return f.editor->currentPath() == path; }, 5000);
}

void LookingAtABlockTest::lookingAtTheBlocksOfAnOpenedProjectChangesNothing_data()
{
    QTest::addColumn<QStringList>("looks");
    QTest::newRow("the chart") << QStringList{"0 1"};
    QTest::newRow("the text, then the chart, then the page") << QStringList{"0 0", "0 1", "0"};
}

void LookingAtABlockTest::lookingAtTheBlocksOfAnOpenedProjectChangesNothing()
{
    QFETCH(QStringList, looks);
    const auto seen = f.open(m_file);
    QVERIFY2(seen.isEmpty(), seen.isEmpty() ? "" : qPrintable(seen.first().text));
    QVERIFY(f.editor->undoStack()->isClean());
    QVERIFY(!f.editor->isWindowModified());
    for (const QString& path : looks)
        QVERIFY2(selectInTree(path), qPrintable(path));
    // The chart's views draw and its inspector fills after the selection: all of it settles first,
    // and what the selection and the models' change signals posted has had its turn.
    QVERIFY(waitForData());
    QVERIFY(postedCallsRan());
    QVERIFY(f.editor->undoStack()->isClean());
    QCOMPARE(f.editor->undoStack()->count(), 0);
    QVERIFY(!f.editor->isWindowModified());

    ModalAnswerer answerer;
    f.editor->close();
    QVERIFY(f.waitIdle());
    QTest::qWait(50);
    const bool closed = !f.editor->isVisible();
    if (closed) {
        f.recoverFromQuit();
        f.editor->show();
    }
    QVERIFY2(answerer.seen.isEmpty(), answerer.seen.isEmpty() ? "" : qPrintable(answerer.seen.first().text));
    QVERIFY(closed);
}

QTEST_MAIN(LookingAtABlockTest)
#include "tst_lookingatablock.moc"
