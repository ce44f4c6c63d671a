/*
 * Calls the model's drag and drop functions directly, with no view or mouse. A drag is built with
 * mimeData() from row paths such as "1 1 0", checked as JSON, and handed back to canDropMimeData()
 * and dropMimeData(). The fixture's editor records the move requests that reach it and answers
 * them with a preset result, so the tests can tell a refused drop from a forwarded one. Every test
 * function builds its own fixture, so no requests carry over between data rows.
 */
#include "CImportContentModel.h"
#include "ContentTreeFixture.h"
#include "MimeType.h"

#include <QLoggingCategory>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QtTest>

#include <memory>

using Fixture = ContentTreeFixture;

namespace {

// Reads Qt's binary JSON form. Bytes that are not valid binary JSON give a null document and so an
// empty object, which makes the caller's comparison fail instead of crashing.
QJsonObject decodeBinary(const QMimeData* data, const QString& type)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QJsonDocument::fromBinaryData(data->data(type)).object();
    QT_WARNING_POP
}

// Packs any object as a content-tree drag, so a test can alter single fields of a real payload.
// The caller owns the result and puts it in a unique_ptr.
QMimeData* forged(const QJsonObject& object)
{
    auto* data = new QMimeData;
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    data->setData(MimeType::ContentTree, QJsonDocument(object).toBinaryData());
    QT_WARNING_POP
    return data;
}

} // namespace

class tst_ContentTreeDrag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The lines this test expects are off by default.
        QLoggingCategory::setFilterRules(QStringLiteral("quillora.editor.contenttree.debug=true"));
    }

    void dragDataListsWhatMoves_data();
    void dragDataListsWhatMoves();
    void dropsReachMoveItems_data();
    void dropsReachMoveItems();
    void foreignOrBrokenDataIsRefused_data();
    void foreignOrBrokenDataIsRefused();
    void dragsOfferCopiesOnly();
    void importTreeNamesItsProject();
};

// A row is left out when its direct parent is dragged too: "1 0" and "1 2" vanish behind "1", but
// "1 1 0" stays because its group "1 1" is not in the drag. The types are 1 for a page, 2 for a
// group and 3 for a block, each listed once in order of first appearance, so pages "2" and "3"
// followed by group "1 1" give {1, 2}.
void tst_ContentTreeDrag::dragDataListsWhatMoves_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("a page with two of its blocks writes the page")
        << QStringList{"1", "1 0", "1 2"} << QStringList{"1"} << QList<int>{1};
    QTest::newRow("a nested block without its group is written")
        << QStringList{"1", "1 1 0"} << QStringList{"1", "1 1 0"} << QList<int>{1, 3};
    QTest::newRow("two pages then a group") << QStringList{"2", "3", "1 1"} << QStringList{"2", "3", "1 1"}
                                            << QList<int>{1, 2};
    QTest::newRow("blocks of two pages") << QStringList{"1 0", "2 1"} << QStringList{"1 0", "2 1"}
                                         << QList<int>{3};
    QTest::newRow("a repeated row once") << QStringList{"2 1", "2 1"} << QStringList{"2 1"} << QList<int>{3};
}

void tst_ContentTreeDrag::dragDataListsWhatMoves()
{
    QFETCH(QStringList, dragged);
    QFETCH(QStringList, paths);
    QFETCH(QList<int>, types);
    Fixture f;
    QModelIndexList indexes;
    for (const QString& path : dragged)
        indexes << f.model->indexByPath(path);
    std::unique_ptr<QMimeData> data(f.model->mimeData(indexes));
    QVERIFY(data);
    // QMimeData lists formats in the order they were set, so this also fixes that the content-tree
    // form comes before the plain text.
    QCOMPARE(data->formats(), (QStringList{MimeType::ContentTree, MimeType::TextPlain}));
    const QJsonObject binary = decodeBinary(data.get(), MimeType::ContentTree);
    const QJsonObject text = QJsonDocument::fromJson(data->data(MimeType::TextPlain)).object();
    // Both forms must hold the same object, which lets the checks below read only the binary one.
    QCOMPARE(binary, text);
    QStringList written;
    for (const QJsonValue& value : binary.value("pathList").toArray())
        written << value.toString();
    QCOMPARE(written, paths);
    QList<int> writtenTypes;
    for (const QJsonValue& value : binary.value("typeList").toArray())
        writtenTypes << value.toInt();
    QCOMPARE(writtenTypes, types);
    // With no rows there is no drag, and the model returns null instead of an empty data object.
    QVERIFY(!f.model->mimeData({}));
}

// Row -1 means the drop is on the item itself, not between its children. A block cannot hold
// children, so a drop on it becomes an insert after it in its parent: onto "1 2" gives parent "1"
// and row 2 + 1 = 3, onto "1 0" gives row 1. For a group or the top level, parent and row pass
// through unchanged. In the refused rows the last two columns are placeholders that are not read.
void tst_ContentTreeDrag::dropsReachMoveItems_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("destRow");
    QTest::newRow("a block onto a block goes after it") << QStringList{"2 1"} << "1 2" << 0 << true << "1" << 3;
    QTest::newRow("a block onto a group") << QStringList{"2 1"} << "1 1" << -1 << true << "1 1" << -1;
    QTest::newRow("a block between rows of a group") << QStringList{"2 1"} << "1 1" << 1 << true << "1 1" << 1;
    QTest::newRow("a page onto a group is refused") << QStringList{"3"} << "1 1" << -1 << false << "" << 0;
    QTest::newRow("a page onto a block in a group is refused")
        << QStringList{"3"} << "1 1 0" << -1 << false << "" << 0;
    QTest::newRow("a page onto a block on a page") << QStringList{"3"} << "1 0" << -1 << true << "1" << 1;
    QTest::newRow("a page below the pages") << QStringList{"3"} << "" << -1 << true << "" << -1;
}

void tst_ContentTreeDrag::dropsReachMoveItems()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, onto);
    QFETCH(int, row);
    QFETCH(bool, accepted);
    QFETCH(QString, parent);
    QFETCH(int, destRow);
    Fixture f;
    QModelIndexList indexes;
    for (const QString& path : dragged)
        indexes << f.model->indexByPath(path);
    std::unique_ptr<QMimeData> data(f.model->mimeData(indexes));
    const QModelIndex target = f.model->indexByPath(onto);
    // The refusal has to come from canDropMimeData(), since a view asks it while the drag is still
    // hovering.
    QCOMPARE(f.model->canDropMimeData(data.get(), Qt::MoveAction, row, 0, target), accepted);
    if (!accepted)
        return;
    f.editor.moveResult = true;
    // The result is false even though the editor accepted the move. The recorded request, not the
    // return value, shows that the drop arrived.
    QVERIFY(!f.model->dropMimeData(data.get(), Qt::MoveAction, row, 0, target));
    QCOMPARE(f.editor.moveRequests.size(), 1);
    QCOMPARE(f.editor.moveRequests.at(0).paths, dragged);
    QCOMPARE(f.editor.moveRequests.at(0).newParent, parent);
    QCOMPARE(f.editor.moveRequests.at(0).firstDestRow, destRow);
    // A refused move is reported false as well.
    f.editor.moveResult = false;
    // ignoreMessage() must come before the call that logs, and it fails the test if the line never
    // appears. That is why initTestCase() turns the debug category on.
    QTest::ignoreMessage(QtDebugMsg, "Move operation is not valid");
    QVERIFY(!f.model->dropMimeData(data.get(), Qt::MoveAction, row, 0, target));
}

void tst_ContentTreeDrag::foreignOrBrokenDataIsRefused_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("another process's token") << 0;
    QTest::newRow("garbage bytes") << 1;
    QTest::newRow("a path list of numbers") << 2;
    QTest::newRow("no token") << 3;
    QTest::newRow("no content-tree type") << 4;
}

// Each kind breaks the data in one way, and every one must be refused by both the query and the
// drop, without a request to the editor.
void tst_ContentTreeDrag::foreignOrBrokenDataIsRefused()
{
    QFETCH(int, kind);
    Fixture f;
    std::unique_ptr<QMimeData> own(f.model->mimeData({f.model->indexByPath("2 1")}));
    // Starting from a payload the model wrote itself means a forged case differs from a good one
    // in a single field.
    QJsonObject payload = decodeBinary(own.get(), MimeType::ContentTree);
    std::unique_ptr<QMimeData> data;
    switch (kind) {
    case 0:
        payload.insert("sourceToken", QStringLiteral("0f0e0d0c-0000-4000-8000-000000000000"));
        data.reset(forged(payload));
        break;
    case 1:
        data.reset(new QMimeData);
        // The escape \x02 ends at the g, which is not a hex digit, so the literal holds 2 + 7 + 1
        // = 10 bytes.
        data->setData(MimeType::ContentTree, QByteArray("\x01\x02garbage\xff", 10));
        break;
    case 2:
        // QJsonValue::toString() quietly turns a number into an empty string, so wrong entry types
        // do not show up as a parse error.
        payload.insert("pathList", QJsonArray{1, 2});
        data.reset(forged(payload));
        break;
    case 3:
        payload.remove("sourceToken");
        data.reset(forged(payload));
        break;
    default:
        data.reset(new QMimeData);
        // The JSON text is intact here, but plain text alone does not count as a content-tree
        // drag.
        data->setText(QString::fromUtf8(own->data(MimeType::TextPlain)));
        break;
    }
    // Dropping "2 1" on this group is accepted in dropsReachMoveItems(), so a refusal here can
    // only be due to the data.
    const QModelIndex group = f.model->indexByPath("1 1");
    QVERIFY(!f.model->canDropMimeData(data.get(), Qt::MoveAction, -1, 0, group));
    QVERIFY(!f.model->dropMimeData(data.get(), Qt::MoveAction, -1, 0, group));
    QVERIFY(f.editor.moveRequests.isEmpty());
}

// Qt's item views remove the dragged rows themselves when a drag ends as a move. Offering only
// copies keeps that from happening, while drops still accept a move and pass it to the editor.
void tst_ContentTreeDrag::dragsOfferCopiesOnly()
{
    Fixture f;
    QCOMPARE(f.model->supportedDragActions(), Qt::CopyAction);
    QCOMPARE(f.model->supportedDropActions(), Qt::CopyAction | Qt::MoveAction);
}

void tst_ContentTreeDrag::importTreeNamesItsProject()
{
    Fixture f;
    // Declared after the fixture, so it is destroyed before the project it refers to.
    CImportContentModel imported(nullptr);
    imported.setProject(f.project.get());
    imported.setProjectFileName(QStringLiteral("/tmp/other.vxa"));
    QCOMPARE(imported.mimeTypes(), QStringList{MimeType::ImportContentTree});
    std::unique_ptr<QMimeData> data(imported.mimeData({imported.indexByPath("1 0")}));
    QVERIFY(data);
    const QJsonObject payload = decodeBinary(data.get(), MimeType::ImportContentTree);
    QCOMPARE(payload.value("projectPath").toString(), QStringLiteral("/tmp/other.vxa"));
    QCOMPARE(payload.value("pathList").toArray(), QJsonArray{"1 0"});
    // The editable tree accepts it, and moves nothing.
    QVERIFY(f.model->canDropMimeData(data.get(), Qt::CopyAction, -1, 0, f.model->indexByPath("2")));
    QVERIFY(!f.model->dropMimeData(data.get(), Qt::CopyAction, -1, 0, f.model->indexByPath("2")));
    QVERIFY(f.editor.moveRequests.isEmpty());
    // Creating a second model must not take over the static instance pointer, which still has to
    // name the editable tree's model.
    QCOMPARE(CContentModel::m_instance, f.model.get());
}

QTEST_MAIN(tst_ContentTreeDrag)
#include "tst_contenttreedrag.moc"
