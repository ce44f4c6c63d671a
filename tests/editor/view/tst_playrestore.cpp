/*
 * Checks, one table row at a time, that a change made during play is gone once play ends. For a
 * row, stage() builds a fresh page, an entry is added that ties a click on the page to the row's
 * action, and snapshots are taken of the saved project, the database rows and an optional run-time
 * value. Play then starts, the click is raised by hand, the effect is confirmed, and the same
 * snapshots are compared after play stops. The editor and the database file are set up once and
 * shared, so a row begins with what the rows before it left.
 */
#include "ViewFixture.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CDataTableWriter.h"
#include "CDatabasesModel.h"
#include "CEditorEventsFilter.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CScriptsModel.h"
#include "CSqlActionsProcessor.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUndoStack>
#include <QtTest>

namespace {

// The objects an entry of the table reaches, by name.
struct Stage
{
    // Plain pointers: a Stage deletes nothing when it goes out of scope.
    CPage* page = nullptr;
    // Keyed by block title, plus "project" for the magazine; the target column of the test data
    // has to use these same keys, as an unknown one gives a null pointer.
    QHash<QString, CBase*> objects;
};

// Each record becomes one string with its fields joined by "|", so fields 1 and a read "1|a".
// Sorting by the first column keeps the order steady between two readings. A failed query gives
// the single entry "unreadable" instead of an empty list, which would look like an empty table.
QStringList tableRows(const QString& database)
{
    QStringList rows;
    QSqlQuery query(CSqlActionsProcessor::instance()->getReadOnlyDatabase(database));
    if (!query.exec(QStringLiteral("SELECT * FROM data ORDER BY 1")))
        return {QStringLiteral("unreadable")};
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < query.record().count(); ++i)
            fields << query.value(i).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// The name ties three places together: the file written in initTestCase, the registered database
// info and the table block's property.
const QString kDatabase = QStringLiteral("played.sqlite");

} // namespace

// Play leaves the author's work as it was: whatever an entry made in the Actions panel changes
// while the project plays, the model saved after play is the model saved before it, the
// database holds the same rows, and the undo history and the unsaved mark are untouched.
class TestPlayRestore : public QObject
{
    Q_OBJECT

private:
    ViewFixture m_fixture;
    CEditor* editor() const { return m_fixture.editor.get(); }

    // A page with a text block, a controls block, a number and an array variable, a table on
    // a database of two rows, and a second page; made current in the editor.
    Stage stage()
    {
        Stage made;
        CMagazine* magazine = editor()->magazine();
        made.page = new CPage(QStringLiteral("Played"));
        magazine->insertChild(made.page, -1);
        magazine->insertChild(new CPage(QStringLiteral("Next")), -1);
        // The title serves as the lookup key too, so titles must differ within a stage. The block
        // is returned so that a caller can go on to set its properties.
        const auto add = [&made](CBlock::DelegateEnum kind, const QString& title) {
            auto* block = new CBlock(kind);
            block->setTitle(title);
            made.page->insertChild(block, -1);
            made.objects.insert(title, block);
            return block;
        };
        add(CBlock::DelegateArticle, QStringLiteral("Box"));
        add(CBlock::DelegateArticle, QStringLiteral("Headline"))->delegate()->setProperty("text", QStringLiteral("news"));
        add(CBlock::DelegateControls, QStringLiteral("Field"));
        add(CBlock::DelegateVarNumber, QStringLiteral("Score"));
        add(CBlock::DelegateVarArray, QStringLiteral("List"));
        add(CBlock::DelegateTable, QStringLiteral("Table"))->setProperty("database", kDatabase);
        made.objects.insert(QStringLiteral("project"), magazine);
        editor()->project()->updatePagesCount();
        CContentController::m_instance->showObjectById(made.page->id(), false);
        return made;
    }

    // Saves to the same temporary file on each call, overwriting the last one, and returns its
    // bytes. A failed save or open gives an empty array, so the test checks the first snapshot for
    // emptiness before relying on it.
    QByteArray savedModel()
    {
        const QString path = CAppPaths::tempPath() + QStringLiteral("/saved.mgp");
        if (!editor()->project()->saveToFile(path, false))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        ViewFixture::startCore();
        m_fixture.start(true);
        QVERIFY(QTest::qWaitForWindowExposed(editor()));
        QString error;
        QVERIFY2(CDataTableWriter::writeFile(CAppPaths::databasesPath() + kDatabase, {QStringLiteral("name")}, {},
                                             {{QStringLiteral("a")}, {QStringLiteral("b")}}, &error),
                 qPrintable(error));
        CDatabaseInfo info;
        info.name = QStringLiteral("Played");
        info.cachedFile = kDatabase;
        CSqlActionsProcessor::instance()->registerDatabase(info, nullptr);
    }

    void cleanupTestCase()
    {
        m_fixture.stop();
        CContentController::shutdown();
    }

    void everyChangeIsUndoneWhenPlayEnds_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QVariantList>("arguments");
        // A content value the action changes that no file keeps (a variable's run-time value).
        QTest::addColumn<QString>("readout");
        QTest::newRow("visibility") << "Box" << "actionHide" << QVariantList() << QString();
        QTest::newRow("opacity") << "Headline" << "actionSetOpacity" << QVariantList{0.25} << QString();
        QTest::newRow("colour") << "Box" << "actionSetColor" << QVariantList{QStringLiteral("#ff0000")} << QString();
        QTest::newRow("size") << "Box" << "actionSetSize" << QVariantList{40.0, 30.0} << QString();
        QTest::newRow("place") << "Box" << "actionSetX" << QVariantList{321.0} << QString();
        QTest::newRow("rotation") << "Box" << "actionRotate" << QVariantList{45.0} << QString();
        QTest::newRow("text of a text block") << "Headline" << "actionSetText" << QVariantList{QStringLiteral("played")} << QString();
        QTest::newRow("text of a control") << "Field" << "actionSetText" << QVariantList{QStringLiteral("typed")} << QString();
        QTest::newRow("a number variable") << "Score" << "actionSetNumber" << QVariantList{QStringLiteral("7")} << QString();
        QTest::newRow("a list value") << "List" << "actionAppend" << QVariantList{QStringLiteral("x")} << QStringLiteral("arrayLength");
        QTest::newRow("an SQL insert") << "Table" << "actionAddRowRaw" << QVariantList{QStringLiteral("c")} << QString();
        QTest::newRow("an SQL update") << "Table" << "actionUpdateRowRaw" << QVariantList{0, QStringLiteral("z"), false} << QString();
        QTest::newRow("an SQL delete") << "Table" << "actionRemoveRowByIndex" << QVariantList{0} << QString();
        QTest::newRow("a page change") << "project" << "actionShowObjectByNum" << QVariantList{2} << QString();
    }

    void everyChangeIsUndoneWhenPlayEnds()
    {
        QFETCH(QString, target);
        QFETCH(QString, action);
        QFETCH(QVariantList, arguments);
        const Stage made = stage();

        // The author's entry, made through the Actions panel's own model.
        CScriptsModel panel;
        // The panel hands out its commands as a signal, and the editor carries them out; the entry
        // count checked below shows that the entry really arrived.
        connect(&panel, &CScriptsModel::execCommand, editor(), &CEditor::execCommand);
        panel.setMagazine(editor()->magazine());
        panel.setBase(made.page);
        const int entriesBefore = made.page->scriptAdaptor()->entries().size();
        panel.addAction(made.page, QStringLiteral("eventItemClicked"), made.objects.value(target), action, arguments);
        QCOMPARE(made.page->scriptAdaptor()->entries().size(), entriesBefore + 1);
        // Building the entry may itself leave undo steps, so the clean mark is set only after it.
        // The index is kept as well, because isClean() only compares the index with a mark that
        // could itself move.
        editor()->undoStack()->setClean();
        const int undoIndex = editor()->undoStack()->index();

        const QByteArray before = savedModel();
        const QStringList rowsBefore = tableRows(kDatabase);
        const int pageBefore = CContentController::m_instance->currentPageNumber();
        QFETCH(QString, readout);
        CBlock* reached = qobject_cast<CBlock*>(made.objects.value(target));
        // Gives an invalid QVariant when the row names no readout or the target is not a block, as
        // with "project"; both readings are then equal and the value plays no part.
        const auto readValue = [&] {
            return reached && !readout.isEmpty() ? reached->delegate()->property(readout.toLatin1()) : QVariant();
        };
        const QVariant readoutBefore = readValue();
        QVERIFY(!before.isEmpty());

        editor()->setPlayMode(true);
        // Taken after play has begun, so that whatever starting play changes in the model is not
        // mistaken for the action's effect.
        const QByteArray started = savedModel();
        // Calls the event by the name the entry was bound to. The direct connection runs it before
        // the call returns, and processEvents() then delivers what it posted.
        QVERIFY(QMetaObject::invokeMethod(made.page->scriptAdaptor(), "eventItemClicked", Qt::DirectConnection));
        QCoreApplication::processEvents();
        // Guards against an empty success: an action that did nothing would pass every comparison
        // below. For the "a list value" row it is the third test that counts, with arrayLength
        // read before and after the append.
        const bool changed = savedModel() != started || tableRows(kDatabase) != rowsBefore
                             || readValue() != readoutBefore;
        // Has to be read before play is switched off, which may change the current page.
        const int pageInPlay = CContentController::m_instance->currentPageNumber();
        editor()->setPlayMode(false);

        // A page change shows in none of the three snapshots, so it is judged by the page number
        // instead.
        QVERIFY2(changed || action == QLatin1String("actionShowObjectByNum"), "the action changed nothing in play");
        if (action == QLatin1String("actionShowObjectByNum"))
            QVERIFY(pageInPlay != pageBefore);
        QCOMPARE(QString::fromUtf8(savedModel()), QString::fromUtf8(before));
        // Also keeps the rows of test data independent: after the delete row, the table must hold
        // both records again for whatever runs next.
        QCOMPARE(tableRows(kDatabase), rowsBefore);
        QCOMPARE(readValue(), readoutBefore);
        QCOMPARE(editor()->undoStack()->index(), undoIndex);
        QVERIFY(editor()->undoStack()->isClean());
    }
};

int main(int argc, char** argv)
{
    // Qt Quick picks its renderer when the first scene is set up, so this must come before any
    // window; the software renderer needs no GPU.
    qputenv("QT_QUICK_BACKEND", "software");
    QApplication app(argc, argv);
    TestPlayRestore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_playrestore.moc"
