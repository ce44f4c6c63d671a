/*
 * Checks the undo command that converts blocks from one kind to another: which content and map
 * points it carries over, and that undo brings back what was there. A test adds a block to the
 * page made by init(), fills it with setContent() and addPoints(), keeps its stateOf() and pushes
 * a CTransformBlockCommand on a local QUndoStack, where the push itself runs the first redo.
 * Blocks have to exist before the command is created, and setNewType() has to come before the
 * push. States taken around undo and redo are then compared as a whole.
 */
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "CTransformBlockCommand.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QUndoStack>
#include <QtTest>

#include <memory>

using Values = QMap<QString, QString>;
// Lets the map travel through a test table, as addColumn() and QFETCH need a type known to the
// meta-type system. The macro gets the alias because the comma in QMap<QString, QString> would
// split its argument.
Q_DECLARE_METATYPE(Values)

namespace {
// Indexed values of the block's content and the files of its map points: all that undo must
// give back.
struct BlockState
{
    // Compared as well, since two kinds with equal value lists would otherwise pass for the same
    // state.
    CBlock::DelegateEnum kind;
    QStringList values;
    // In row order, so a point restored at another row counts as a difference. The other data of a
    // point is not compared.
    QStringList files;

    bool operator==(const BlockState& other) const
    {
        return kind == other.kind && values == other.values && files == other.files;
    }
};

// Gives one entry per point, from row 0 up. A point without a file adds an empty string and is not
// left out, so the points "a.png", "" and "c.png" give three entries.
QStringList pointFiles(const CBlock* block)
{
    QStringList files;
    const CGenericMapModel* model = block->processor()->mapModel();
    for (int row = 0; row < model->count(); ++row)
        files << model->getData(row, CGenericMapModel::ColumnFile).toString();
    return files;
}

// Copies everything out of the block, so a state stays usable after the block has changed its
// kind. The number of values comes from the current delegate, and the lists of two kinds may
// differ in length.
BlockState stateOf(const CBlock* block)
{
    BlockState state{block->delegateType(), {}, pointFiles(block)};
    for (int i = 0; i < block->delegate()->propertiesCount(); ++i)
        state.values << block->delegate()->getProperty(i);
    return state;
}

// Reads by name where stateOf() reads by index. The cast makes the call go to QObject::property()
// even if the delegate's class has a member of that name. A name the delegate lacks gives an
// invalid QVariant, which reads as "" or 0.
QVariant contentValue(const CBlock* block, const QString& name)
{
    return static_cast<const QObject*>(block->delegate())->property(name.toLatin1().constData());
}

// QVERIFY fails the test when a table names a property the delegate does not declare, but it
// returns from this helper only: the calling test runs on with the failure recorded.
void setContent(CBlock* block, const Values& values)
{
    // The map runs in key order, whatever order a row lists its values in: "buttonImage" is
    // written before "buttonSelectedImage".
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY(static_cast<QObject*>(block->delegate())->setProperty(it.key().toLatin1().constData(), it.value()));
}

// The points differ in their file alone, which is all that pointFiles() reads back. An empty name
// still makes a point.
void addPoints(CBlock* block, const QStringList& files)
{
    for (const QString& file : files)
        block->processor()->mapModel()->addData(0.25, 0.5, QStringLiteral("k"), QStringLiteral("t"), file);
}

// The folder must exist already, as QImage::save() creates none and returns false.
bool writePng(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; the fill gives the file defined content.
    image.fill(Qt::red);
    return image.save(path, "PNG");
}
} // namespace

// init() and cleanup() run around each row of a test table too, so no block is left over from one
// row to the next and the first block added has the path "0 0".
class TransformCommandTest : public QObject
{
    Q_OBJECT

private:
    // Owns the page and, through it, the blocks; pointers to them are good only until cleanup().
    std::unique_ptr<CProject> m_project;
    CPage* m_page = nullptr;

    // The page takes the block as its last child and owns it, so a test deletes a block only after
    // taking it out with takeChild().
    CBlock* addBlock(CBlock::DelegateEnum kind) { return new CBlock(kind, m_page); }

private slots:
    void init()
    {
        m_project = std::make_unique<CProject>(nullptr, true);
        m_page = new CPage(QStringLiteral("Page"));
        // Row -1 appends. The page has to be in the tree before a test asks a block for its path,
        // as commands address blocks by path.
        QVERIFY(m_project->magazine()->insertChild(m_page, -1));
    }

    // The undo stacks are local to the tests, so their commands are gone before the project is.
    void cleanup() { m_project.reset(); }

    void identity()
    {
        // No path is needed to read the id, the text and the initial kind, which stays
        // DelegateNone until setNewType() is called.
        CTransformBlockCommand command({});
        QCOMPARE(command.id(), 22);
        QCOMPARE(command.text(), QStringLiteral("Convert"));
        QCOMPARE(command.newType(), CBlock::DelegateNone);
    }

    // Every pair of the carry table and one pair it does not list: what the first redo writes,
    // that undo restores the old kind, every old value and the map points, and that redo
    // after undo carries the same again.
    void carry_data()
    {
        // Kinds are stored as int, which needs no registration as a meta type; carry() casts them
        // back.
        QTest::addColumn<int>("from");
        QTest::addColumn<Values>("content");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<int>("to");
        // Lists only the properties to check after the redo. A row without values checks the kind
        // and the points alone.
        QTest::addColumn<Values>("expected");
        // The complete list after the redo: an empty one means that the conversion took the points
        // off the block.
        QTest::addColumn<QStringList>("expectedPoints");
        // Written as text because carry() compares values through toString().
        const QString image = QStringLiteral("10");
        // The first point gives buttonImage and the second buttonSelectedImage, which stays empty
        // here for want of a second point.
        QTest::newRow("gallery of one image to form control")
            << int(CBlock::DelegateGallery) << Values() << QStringList{"a.png"} << int(CBlock::DelegateControls)
            << Values{{"buttonImage", "a.png"}, {"buttonSelectedImage", ""}, {"controlType", image}}
            << QStringList();
        // Only two images find a place. "c.png" goes away with the points, so undo has to bring it
        // back from the command's record.
        QTest::newRow("gallery of three images to form control")
            << int(CBlock::DelegateGallery) << Values() << QStringList{"a.png", "b.png", "c.png"}
            << int(CBlock::DelegateControls)
            << Values{{"buttonImage", "a.png"}, {"buttonSelectedImage", "b.png"}, {"controlType", image}}
            << QStringList();
        // The control type is set even when there is no image to carry.
        QTest::newRow("empty gallery to form control")
            << int(CBlock::DelegateGallery) << Values() << QStringList() << int(CBlock::DelegateControls)
            << Values{{"buttonImage", ""}, {"controlType", image}} << QStringList();
        QTest::newRow("form control to gallery")
            << int(CBlock::DelegateControls) << Values{{"buttonImage", "a.png"}, {"buttonSelectedImage", "b.png"}}
            << QStringList() << int(CBlock::DelegateGallery) << Values() << QStringList{"a.png", "b.png"};
        // An empty buttonImage makes no point, so the result is "b.png" alone and not an empty
        // point followed by "b.png".
        QTest::newRow("form control with a selected image only to gallery")
            << int(CBlock::DelegateControls) << Values{{"buttonSelectedImage", "b.png"}} << QStringList()
            << int(CBlock::DelegateGallery) << Values() << QStringList{"b.png"};
        QTest::newRow("text to form control")
            << int(CBlock::DelegateArticle) << Values{{"text", "Go"}} << QStringList()
            << int(CBlock::DelegateControls) << Values{{"label", "Go"}, {"controlType", "0"}} << QStringList();
        QTest::newRow("empty text to form control")
            << int(CBlock::DelegateArticle) << Values{{"text", ""}} << QStringList()
            << int(CBlock::DelegateControls) << Values{{"label", ""}} << QStringList();
        QTest::newRow("text to web")
            << int(CBlock::DelegateArticle) << Values{{"text", "https://example.org/"}} << QStringList()
            << int(CBlock::DelegateWeb) << Values{{"webUrl", "https://example.org/"}} << QStringList();
        QTest::newRow("text to web video")
            << int(CBlock::DelegateArticle) << Values{{"text", "https://example.org/v"}} << QStringList()
            << int(CBlock::DelegateYouTube) << Values{{"webVideoUrl", "https://example.org/v"}} << QStringList();
        QTest::newRow("form control to text")
            << int(CBlock::DelegateControls) << Values{{"label", "Go"}} << QStringList()
            << int(CBlock::DelegateArticle) << Values{{"text", "Go"}} << QStringList();
        QTest::newRow("web to text")
            << int(CBlock::DelegateWeb) << Values{{"webUrl", "https://example.org/"}} << QStringList()
            << int(CBlock::DelegateArticle) << Values{{"text", "https://example.org/"}} << QStringList();
        QTest::newRow("web video to text")
            << int(CBlock::DelegateYouTube) << Values{{"webVideoUrl", "https://example.org/v"}} << QStringList()
            << int(CBlock::DelegateArticle) << Values{{"text", "https://example.org/v"}} << QStringList();
        QTest::newRow("diorama to gallery")
            << int(CBlock::DelegateDiorama) << Values{{"backgroundImage", "bg.png"}} << QStringList()
            << int(CBlock::DelegateGallery) << Values() << QStringList{"bg.png"};
        // The files are joined by line breaks, and an empty name in the middle is kept as an empty
        // line.
        QTest::newRow("gallery to animation")
            << int(CBlock::DelegateGallery) << Values() << QStringList{"a.png", "", "c.png"}
            << int(CBlock::DelegateAnimation) << Values{{"imagesList", "a.png\n\nc.png"}} << QStringList();
        // The first file decides: if it is empty, nothing is carried and both points stay on the
        // block.
        QTest::newRow("gallery with an empty first image to animation")
            << int(CBlock::DelegateGallery) << Values() << QStringList{"", "b.png"}
            << int(CBlock::DelegateAnimation) << Values{{"imagesList", ""}} << QStringList{"", "b.png"};
        // The split keeps empty lines, so three lines give three points and the positions hold in
        // both directions.
        QTest::newRow("animation with an empty line to gallery")
            << int(CBlock::DelegateAnimation) << Values{{"imagesList", "a\n\nb"}} << QStringList()
            << int(CBlock::DelegateGallery) << Values() << QStringList{"a", "", "b"};
        // An empty first line stops the carry here too: no point is made, although "b" follows.
        QTest::newRow("animation starting with an empty line to gallery")
            << int(CBlock::DelegateAnimation) << Values{{"imagesList", "\nb"}} << QStringList()
            << int(CBlock::DelegateGallery) << Values() << QStringList();
        QTest::newRow("pair not in the table")
            << int(CBlock::DelegateAudio) << Values() << QStringList{"x.png"} << int(CBlock::DelegateCamera)
            << Values() << QStringList{"x.png"};
    }

    void carry()
    {
        QFETCH(int, from);
        QFETCH(Values, content);
        QFETCH(QStringList, points);
        QFETCH(int, to);
        QFETCH(Values, expected);
        QFETCH(QStringList, expectedPoints);
        CBlock* block = addBlock(CBlock::DelegateEnum(from));
        setContent(block, content);
        addPoints(block, points);
        // Taken once content and points are in place and before the command exists, as this is the
        // state both undos must reach.
        const BlockState before = stateOf(block);

        QUndoStack stack;
        auto* command = new CTransformBlockCommand({block->path()});
        command->setNewType(CBlock::DelegateEnum(to));
        stack.push(command);
        QCOMPARE(int(block->delegateType()), to);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(contentValue(block, it.key()).toString(), it.value());
        QCOMPARE(pointFiles(block), expectedPoints);
        // Covers the whole block, including values the row does not list, and is the measure for
        // the second redo.
        const BlockState converted = stateOf(block);

        stack.undo();
        QVERIFY(stateOf(block) == before);
        stack.redo();
        QVERIFY(stateOf(block) == converted);
        // A second undo shows that the record is still complete after it has been used once.
        stack.undo();
        QVERIFY(stateOf(block) == before);
    }

    // Blocks of different kinds convert in one step; a path without a block is left out and
    // does not stop the others, on redo or undo.
    void pathWithoutBlockIsSkipped()
    {
        CBlock* first = addBlock(CBlock::DelegateArticle);
        CBlock* second = addBlock(CBlock::DelegateYouTube);
        setContent(first, {{"text", "https://example.org/a"}});
        setContent(second, {{"webVideoUrl", "https://example.org/b"}});
        const BlockState firstBefore = stateOf(first);
        const BlockState secondBefore = stateOf(second);

        QUndoStack stack;
        // The page has only "0 0" and "0 1". The path that names nothing stands between them, so a
        // loop ending at it would leave the second block unconverted.
        auto* command = new CTransformBlockCommand({first->path(), QStringLiteral("0 7"), second->path()});
        command->setNewType(CBlock::DelegateWeb);
        stack.push(command);
        QCOMPARE(first->delegateType(), CBlock::DelegateWeb);
        QCOMPARE(second->delegateType(), CBlock::DelegateWeb);
        QCOMPARE(contentValue(first, "webUrl").toString(), QStringLiteral("https://example.org/a"));
        // Web video to web carries nothing, so the address is absent after the redo and has to
        // come back on undo.
        QCOMPARE(contentValue(second, "webUrl").toString(), QString());
        stack.undo();
        QVERIFY(stateOf(first) == firstBefore);
        QVERIFY(stateOf(second) == secondBefore);

        // The last block disappears outside the stack: the first still converts and restores.
        delete m_page->takeChild(second->row());
        // From here `second` points to a deleted block, so only `first` is looked at. Its path is
        // still "0 0", as the removed block stood after it.
        stack.redo();
        QCOMPARE(first->delegateType(), CBlock::DelegateWeb);
        stack.undo();
        QVERIFY(stateOf(first) == firstBefore);
    }

    // Gallery to diorama reads the image size inside the cache folder only. An image without
    // a size, a missing one, or a name that leaves the folder writes neither size nor
    // background and keeps the points.
    void galleryToDiorama_data()
    {
        // The name as the map point holds it. "ABSOLUTE" is a placeholder, since the home folder
        // is known only when the test runs.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("written"); // "png", "junk" or "" (nothing), relative to the cache
        QTest::addColumn<bool>("converted");
        QTest::newRow("readable image") << "img.png" << "png" << true;
        QTest::newRow("readable image in a subfolder") << "sub/img.png" << "png" << true;
        QTest::newRow("unreadable image") << "broken.png" << "junk" << false;
        QTest::newRow("missing image") << "missing.png" << "" << false;
        // The image exists and can be read, here and in the next row, so what stops the conversion
        // is its place and not its content.
        QTest::newRow("outside the cache") << "../x.png" << "png" << false;
        QTest::newRow("absolute path") << "ABSOLUTE" << "png" << false;
    }

    void galleryToDiorama()
    {
        QFETCH(QString, file);
        QFETCH(QString, written);
        QFETCH(bool, converted);
        // File names are appended directly, so the path is expected to end with a slash.
        const QString cache = CAppPaths::cachePath();
        QString onDisk = cache + file;
        if (file == QLatin1String("ABSOLUTE")) {
            onDisk = QDir::homePath() + QStringLiteral("/abs.png");
            // The point must hold the absolute path itself, not the placeholder.
            file = onDisk;
        }
        // Neither QImage::save() nor QFile::open() creates folders, and "sub/img.png" needs one
        // below the cache.
        QDir().mkpath(QFileInfo(onDisk).absolutePath());
        if (written == QLatin1String("png")) {
            // Width and height differ, so a mix-up of the two would show.
            QVERIFY(writePng(onDisk, QSize(40, 30)));
        } else if (written == QLatin1String("junk")) {
            QFile junk(onDisk);
            QVERIFY(junk.open(QIODevice::WriteOnly));
            junk.write("not an image");
        }

        CBlock* block = addBlock(CBlock::DelegateGallery);
        addPoints(block, {file, QStringLiteral("second.png")});
        const BlockState before = stateOf(block);
        QUndoStack stack;
        auto* command = new CTransformBlockCommand({block->path()});
        command->setNewType(CBlock::DelegateDiorama);
        stack.push(command);
        QCOMPARE(block->delegateType(), CBlock::DelegateDiorama);
        QCOMPARE(contentValue(block, "imageWidth").toInt(), converted ? 40 : 0);
        QCOMPARE(contentValue(block, "imageHeight").toInt(), converted ? 30 : 0);
        QCOMPARE(contentValue(block, "backgroundImage").toString(), converted ? file : QString());
        const QStringList kept{file, QStringLiteral("second.png")};
        // A conversion that succeeds removes both points, "second.png" included; otherwise both
        // stay in their order.
        QCOMPARE(pointFiles(block), converted ? QStringList() : kept);
        stack.undo();
        QVERIFY(stateOf(block) == before);
    }

    // A record is made only for paths that name a block; a block that appears later is not
    // converted, as nothing could bring it back.
    void blockWithoutRecordIsLeftAlone()
    {
        // Created while the page is still empty, so "0 0" names nothing yet.
        auto* command = new CTransformBlockCommand({QStringLiteral("0 0")});
        command->setNewType(CBlock::DelegateWeb);
        CBlock* late = addBlock(CBlock::DelegateArticle);
        setContent(late, {{"text", "kept"}});
        const BlockState before = stateOf(late);
        QUndoStack stack;
        stack.push(command);
        QVERIFY(stateOf(late) == before);
        // Undo has to pass over the path as well, having no record to put back.
        stack.undo();
        QVERIFY(stateOf(late) == before);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TransformCommandTest)
#include "tst_transformcommand.moc"
