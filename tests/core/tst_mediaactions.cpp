/*
 * Runs script actions against the blocks of a small project and checks what they change, which
 * events they emit and when they are refused. One project with a block per kind is built once and
 * shared by all the tests; the gallery, video and component blocks get their two map points back
 * before each data row. Each action goes through the script engine as an entry that names its
 * target block, and refusals are read from the engine's actionRefused signal. Other tests compare
 * the items a scene would show with the author's points and the saved project, and match the
 * action catalogue against the implemented handlers.
 */
#include "ActionEntry.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CBlockProcessor.h"
#include "CContentController.h"
#include "CGeneratedClass.h"
#include "CGenericMapModel.h"
#include "CMagazine.h"
#include "CModelWriter.h"
#include "CPage.h"
#include "CProject.h"
#include "CSceneItemInfo.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"
#include "CScriptEntry.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// One action run on the content of a block of `kind`, with the rows and events it should give.
struct Step
{
    // Must be one of the kinds that initTestCase() makes a block for, because the lookup result is
    // used without a null check.
    int kind;
    QString action;
    QStringList arguments;
    QString row;       // a content row to read afterwards (empty: none)
    // The type picks the comparison in contentActions(): a double is compared as a number, a
    // string ending in a comma is taken as a prefix, and anything else is compared as text.
    QVariant expected; // its value
    // Checked as the complete set of events, in any order, so an event that fires without being
    // listed here fails the row.
    QStringList events;
    QString reason; // part of the refusal, empty when the action runs
};

} // namespace

// Lets Step travel in a QVariant, which addColumn and QFETCH rely on. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class MediaActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest calls this before every test function and again before each of its data rows, so a
    // row does not depend on the map points or index left by the previous one.
    void init();
    void contentActions_data();
    void contentActions();
    void scriptListsNeverReachTheMapPoints();
    void pdfViewerOpensDownloadedFiles_data();
    void pdfViewerOpensDownloadedFiles();
    void everyRowOfTheseGroupsHasAHandler_data();
    void everyRowOfTheseGroupsHasAHandler();

private:
    // A failed check in here returns only from run(); the calling test is marked as failed but
    // carries on with its next statement.
    void run(CBlock* block, const QString& action, const QStringList& arguments);
    // Gives nullptr for a kind that initTestCase() did not create.
    CBlock* block(int kind) const { return m_blocks.value(kind); }

    CProject* m_project = nullptr;
    // Filled once and kept for the whole run, so properties set on a delegate last into later rows
    // unless init() or the test sets them again.
    QHash<int, CBlock*> m_blocks;
};

void MediaActionsTest::initTestCase()
{
    // Has to come before the controller starts, so that standard paths already point to the test
    // locations when they are first looked up.
    QStandardPaths::setTestModeEnabled(true);
    QCOMPARE(CContentController::init(CContentController::Player, qApp, nullptr), 0);
    m_project = CContentController::m_instance->project();
    auto* page = new CPage(QStringLiteral("Page"));
    QVERIFY(m_project->magazine()->insertChild(page, -1));
    // A kind used by a new row in contentActions_data() must be added here too, or block() finds
    // nothing for it.
    for (int kind : {CBlock::DelegateGallery, CBlock::DelegateAudio, CBlock::DelegateWeb, CBlock::DelegateYouTube,
                     CBlock::DelegateGoogleMap, CBlock::DelegateVideo, CBlock::DelegateAnimation, CBlock::DelegateCamera,
                     CBlock::DelegateDiorama, CBlock::DelegateModel3D, CBlock::DelegateRecord, CBlock::DelegateCustom,
                     CBlock::DelegatePdfViewer}) {
        auto* block = new CBlock(CBlock::DelegateEnum(kind));
        block->setTitle(QStringLiteral("Kind %1").arg(kind));
        page->insertChild(block, -1);
        m_blocks.insert(kind, block);
    }
    // A real, readable image is needed because the gallery row that converts to base64 loads it.
    // No b.png is written, and the row about a missing image depends on that.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(QDir(m_project->mediaPath()).filePath(QStringLiteral("red.png"))));
    // Gives the PDF viewer a file that belongs to the project; the header line is its whole
    // content.
    QFile pdf(QDir(m_project->mediaPath()).filePath(QStringLiteral("doc.pdf")));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n");
    pdf.close();
}

void MediaActionsTest::init()
{
    // The author's items: two images, two videos, two component rows.
    for (int kind : {CBlock::DelegateGallery, CBlock::DelegateVideo, CBlock::DelegateCustom}) {
        CGenericMapModel* points = block(kind)->processor()->mapModel();
        // The blocks outlive each test, so without emptying the model first the two points would
        // pile up: four after the second call, six after the third. Removing index 0 works until
        // the count reaches zero, as the rest move up.
        while (points->count() > 0)
            points->removeItem(0);
        points->addData(0.1, 0.1, QStringLiteral("first"), QStringLiteral("One"), QStringLiteral("red.png"));
        points->addData(0.2, 0.2, QStringLiteral("second"), QStringLiteral("Two"), QStringLiteral("b.png"));
        // Set after the points exist, so that index 0 refers to the item with key "first".
        block(kind)->delegate()->setProperty("itemIndex", 0);
    }
}

void MediaActionsTest::run(CBlock* target, const QString& action, const QStringList& arguments)
{
    // The action addresses its target by block type, delegate sub-object and id, not by pointer,
    // so the engine has to find the block itself.
    const CScriptObject object(CScriptObjectSpec(CEnums::ObjectTypeBlock, unsigned(target->delegateType()),
                                                 CEnums::SubObjectDelegate),
                               target->id());
    // Refused actions pass through here as well, so a true result does not mean that the action
    // took effect. Callers learn of a refusal from the actionRefused signal.
    QVERIFY2(m_project->scriptEngine()->runEntry(actionEntry(object, action, arguments)), qPrintable(action));
}

void MediaActionsTest::contentActions_data()
{
    QTest::addColumn<Step>("step");
    const int gallery = CBlock::DelegateGallery;
    const int video = CBlock::DelegateVideo;
    const int component = CBlock::DelegateCustom;
    // With two items and a start at index 0, both forward and backward end at index 1, the latter
    // by wrapping round. Index 5 is refused and leaves itemIndex at 0. The rows that expect "not
    // shown" use blocks that nothing in this test puts on screen. An empty reason means that the
    // action has to run without any refusal.
    const QList<QPair<const char*, Step>> rows = {
        {"the gallery moves forward", {gallery, "actionListForward", {}, "itemIndex", 1, {"eventListedForward", "eventItemIndex"}, ""}},
        {"the gallery wraps backward", {gallery, "actionListBackward", {}, "itemIndex", 1, {"eventListedBackward", "eventItemIndex"}, ""}},
        {"the gallery opens an index", {gallery, "actionItemIndex", {"1"}, "itemIndex", 1, {"eventItemIndex"}, ""}},
        {"the gallery has no such index", {gallery, "actionItemIndex", {"5"}, "itemIndex", 0, {}, "no item at that index"}},
        {"the gallery converts its image", {gallery, "actionConvertToBase64", {}, "base64ImageDataUrl",
                                            "data:image/png;base64,", {"eventConvertedBase64"}, ""}},
        {"a missing image is not converted", {gallery, "actionConvertToBase64", {}, "base64Image", QString(), {}, "cannot be read"}},
        {"an image needs a name", {gallery, "actionAddImage", {" "}, "", {}, {}, "no file name"}},
        {"the video playlist moves", {video, "actionListForward", {}, "itemIndex", 1, {"eventListedForward", "eventItemIndex"}, ""}},
        {"an animation's frame rate", {CBlock::DelegateAnimation, "actionSetFrameRate", {"50"}, "frameRate", 50.0, {}, ""}},
        {"a frame rate out of range", {CBlock::DelegateAnimation, "actionSetFrameRate", {"0"}, "", {}, {}, "1 to 360"}},
        {"a 3D model turns", {CBlock::DelegateModel3D, "actionSetYRotation", {"45"}, "yRotation", 45.0, {}, ""}},
        {"a 3D model moves", {CBlock::DelegateModel3D, "actionSetZPosition", {"-2.5"}, "zPosition", -2.5, {}, ""}},
        {"a PDF of the project opens", {CBlock::DelegatePdfViewer, "actionOpenFile", {"doc.pdf"}, "pdfFile", "doc.pdf", {}, ""}},
        {"a PDF outside the project is refused", {CBlock::DelegatePdfViewer, "actionOpenFile", {"../../etc/passwd"}, "pdfFile",
                                                  "doc.pdf", {}, "not a file of the project"}},
        {"base64 data is not written into the project", {CBlock::DelegatePdfViewer, "actionOpenBase64", {"JVBERg=="}, "", {}, {}, "files of the project"}},
        {"a component starts", {component, "actionStart", {}, "", {}, {"eventStart"}, ""}},
        {"a component saves", {component, "actionSave", {}, "", {}, {"eventSave"}, ""}},
        {"a component has no such key", {component, "actionRemoveRow", {"third"}, "", {}, {}, "no item has that key"}},
        {"audio plays in its view", {CBlock::DelegateAudio, "actionPlay", {}, "", {}, {}, "not shown"}},
        {"a page runs script in its view", {CBlock::DelegateWeb, "actionRunJavaScript", {"1+1"}, "", {}, {}, "not shown"}},
        {"a camera captures in its view", {CBlock::DelegateCamera, "actionCapture", {}, "", {}, {}, "not shown"}},
        {"the recorder records in its view", {CBlock::DelegateRecord, "actionRecordStart", {}, "", {}, {}, "not shown"}},
        {"a diorama item is clicked in its view", {CBlock::DelegateDiorama, "actionClickItem", {"0"}, "", {}, {}, "not shown"}},
        {"a web video plays in its view", {CBlock::DelegateYouTube, "actionPlayAt", {"2"}, "", {}, {}, "not shown"}},
        {"the user's city is not looked up", {CBlock::DelegateGoogleMap, "actionRetrieveUserCity", {}, "", {}, {}, "location"}},
    };
    for (const auto& row : rows)
        QTest::newRow(row.first) << row.second;
}

void MediaActionsTest::contentActions()
{
    QFETCH(Step, step);
    CBlock* target = block(step.kind);
    // Index 0 makes the backward step wrap. Index 1 selects b.png, which is not on disk, so the
    // conversion has something it cannot read.
    if (step.action == QLatin1String("actionListBackward") || step.reason == QLatin1String("cannot be read"))
        target->delegate()->setProperty("itemIndex", step.reason.isEmpty() ? 0 : 1);
    // Clears what an earlier successful conversion may have left on the shared block, so an empty
    // value afterwards shows that the refused one stored nothing.
    if (step.row == QLatin1String("base64Image"))
        target->delegate()->setProperty("base64Image", QString());
    // Gives the refused row a known value to keep; the row that opens doc.pdf starts from the same
    // value.
    if (step.row == QLatin1String("pdfFile"))
        target->delegate()->setProperty("pdfFile", QStringLiteral("doc.pdf"));
    QObject* adaptor = target->delegate()->getPluggedObject(QStringLiteral("scriptAdaptor"));
    QStringList events;
    const QMetaObject* meta = adaptor->metaObject();
    QList<std::shared_ptr<QSignalSpy>> spies;
    QStringList names;
    // Starting at methodOffset() leaves out inherited methods, so only signals declared by the
    // adaptor's own class are watched.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal && meta->method(i).name().startsWith("event")) {
            // The leading "2" is the code that the SIGNAL() macro puts before a signature, and
            // QSignalSpy's string constructor expects it. The spies are held by shared pointer
            // because a QObject cannot be copied into a list.
            spies.append(std::make_shared<QSignalSpy>(adaptor, QByteArray("2") + meta->method(i).methodSignature()));
            // Appended in step with the spies, so the same index in both lists means the same
            // signal.
            names.append(QString::fromLatin1(meta->method(i).name()));
        }
    }
    // Created before the action runs, since a spy records only what is emitted after it connects.
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);

    run(target, step.action, step.arguments);

    // A signal adds its name once however often it fired, so repeated events are not told apart
    // from single ones.
    for (int i = 0; i < spies.size(); ++i) {
        if (!spies.at(i)->isEmpty())
            events.append(names.at(i));
    }
    // The names come in declaration order while a row lists them freely, for example
    // eventListedForward before eventItemIndex. Sorting both sides compares them as sets.
    std::sort(events.begin(), events.end());
    QStringList expectedEvents = step.events;
    std::sort(expectedEvents.begin(), expectedEvents.end());
    QCOMPARE(events, expectedEvents);
    if (step.reason.isEmpty()) {
        QCOMPARE(refusals.count(), 0);
    } else {
        // Also guards the next lines: a failed QCOMPARE returns, so first() is not called on an
        // empty list. Argument 1 of the signal is the action's name and argument 2 the reason, of
        // which a row gives only a part.
        QCOMPARE(refusals.count(), 1);
        QVERIFY2(refusals.first().at(2).toString().contains(step.reason), qPrintable(refusals.first().at(2).toString()));
        QCOMPARE(refusals.first().at(1).toString(), step.action);
    }
    if (step.row.isEmpty())
        return;
    const QVariant value = target->delegate()->property(step.row.toLatin1().constData());
    // The prefix "data:image/png;base64," has 22 characters, so a size above 30 proves that at
    // least nine characters of image data follow, without fixing the exact encoding. The failure
    // message is cut to 40 characters to keep it readable.
    if (step.expected.type() == QVariant::String && step.expected.toString().endsWith(QLatin1Char(',')))
        QVERIFY2(value.toString().startsWith(step.expected.toString()) && value.toString().size() > 30,
                 qPrintable(value.toString().left(40)));
    else if (step.expected.type() == QVariant::Double)
        QCOMPARE(value.toDouble(), step.expected.toDouble());
    else
        QCOMPARE(value.toString(), step.expected.toString());
}

// Scripts change what a gallery, a video and a component show while the project plays; the
// author's map points, and so the saved project, stay as they were.
void MediaActionsTest::scriptListsNeverReachTheMapPoints()
{
    // The infos are attached before any action, so they show what a scene would get from the
    // running project, apart from the map points.
    CSceneItemInfo galleryInfo;
    galleryInfo.setTarget(block(CBlock::DelegateGallery));
    CSceneItemInfo componentInfo;
    componentInfo.setTarget(block(CBlock::DelegateCustom));
    QSignalSpy galleryChanges(&galleryInfo, &CSceneItemInfo::filesChanged);

    run(block(CBlock::DelegateGallery), QStringLiteral("actionClearImages"), {});
    QCOMPARE(galleryInfo.files(), QStringList());
    run(block(CBlock::DelegateGallery), QStringLiteral("actionAddImage"), {QStringLiteral("new.png")});
    QCOMPARE(galleryInfo.files(), QStringList({"new.png"}));
    // One change for clearing and one for adding.
    QCOMPARE(galleryChanges.count(), 2);
    // The video's own list is not read back; this action is covered by the checks on the map
    // points and the saved project below.
    run(block(CBlock::DelegateVideo), QStringLiteral("actionSetVideo"), {QStringLiteral("clip.ogv")});
    // From the keys first and second, the removal leaves second, the next action changes its text,
    // and the last one appends third. Two rows remain, with second at 0 and third at 1.
    run(block(CBlock::DelegateCustom), QStringLiteral("actionRemoveRow"), {QStringLiteral("first")});
    run(block(CBlock::DelegateCustom), QStringLiteral("actionSetValueByKey"), {QStringLiteral("second"), QStringLiteral("Changed")});
    run(block(CBlock::DelegateCustom), QStringLiteral("actionAddRow"), {QStringLiteral("third"), QStringLiteral("Three")});
    QCOMPARE(componentInfo.items().size(), 2);
    QCOMPARE(componentInfo.items().at(0).toMap().value("text").toString(), QStringLiteral("Changed"));
    QCOMPARE(componentInfo.items().at(1).toMap().value("key").toString(), QStringLiteral("third"));

    // Checks values that the actions above would have altered: the gallery was cleared, and the
    // component lost its first row and had its second text changed.
    for (int kind : {CBlock::DelegateGallery, CBlock::DelegateVideo, CBlock::DelegateCustom}) {
        CGenericMapModel* points = block(kind)->processor()->mapModel();
        QCOMPARE(points->count(), 2);
        QCOMPARE(points->item(0).file, QStringLiteral("red.png"));
        QCOMPARE(points->item(1).text, QStringLiteral("Two"));
    }
    bool ok = false;
    const QByteArray saved = CModelWriter::write(m_project, false, &ok);
    QVERIFY(ok);
    // Finding the author's file names first shows that the points were really written, so the
    // absence of the script's values below means something.
    QVERIFY(saved.contains("red.png"));
    QVERIFY(saved.contains("b.png"));
    QVERIFY(!saved.contains("new.png"));
    QVERIFY(!saved.contains("clip.ogv"));
    QVERIFY(!saved.contains("Changed"));
    QVERIFY(!saved.contains("Three"));
}

// A PDF viewer opens a file that the project downloaded, by base name or by the path that
// `downloadedFile` gives, for the run only: the author's file stays in the document. Names that
// leave the downloads folder, links out of it and missing files are refused.
void MediaActionsTest::pdfViewerOpensDownloadedFiles_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opens");

    // Only argument strings are built here; the files and the link are created by the test
    // function for each row.
    const QString downloads = CAppPaths::downloadsPath();
    QTest::newRow("by base name") << "paper.pdf" << true;
    QTest::newRow("by its path") << downloads + "/paper.pdf" << true;
    // Resolves to the same file as the plain path, so it is accepted: what counts is where a path
    // ends, not whether it contains "..". The row needs the last part of the downloads path to be
    // "downloads".
    QTest::newRow("a path round through the folder") << downloads + "/../downloads/paper.pdf" << true;
    QTest::newRow("a relative way out") << "../outside.pdf" << false;
    QTest::newRow("a path outside the folder") << QFileInfo(downloads).absolutePath() + "/outside.pdf" << false;
    // The link itself lies in the folder but its target, outside.pdf, lies next to it, so a check
    // of the link's own path would not be enough.
    QTest::newRow("a link out of the folder") << downloads + "/link.pdf" << false;
    QTest::newRow("a link out by base name") << "link.pdf" << false;
    QTest::newRow("a missing file") << "missing.pdf" << false;
}

void MediaActionsTest::pdfViewerOpensDownloadedFiles()
{
    QFETCH(QString, argument);
    QFETCH(bool, opens);

    const QDir downloads(CAppPaths::downloadsPath());
    // paper.pdf goes inside the downloads folder and outside.pdf into its parent. Both exist, so
    // outside.pdf is refused for its place and not for being absent.
    for (const QString& path : {downloads.filePath(QStringLiteral("paper.pdf")),
                                QFileInfo(downloads.absolutePath()).absolutePath() + QStringLiteral("/outside.pdf")}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
    }
    // QFile::link does not replace an existing file, so the link from the previous row has to go
    // first.
    QFile::remove(downloads.filePath(QStringLiteral("link.pdf")));
    QVERIFY(QFile::link(QFileInfo(downloads.absolutePath()).absolutePath() + QStringLiteral("/outside.pdf"),
                        downloads.filePath(QStringLiteral("link.pdf"))));

    CBlock* viewer = block(CBlock::DelegatePdfViewer);
    // The author's value, which the checks below expect to find unchanged whether or not the
    // download opens.
    viewer->delegate()->setProperty("pdfFile", QStringLiteral("doc.pdf"));
    CSceneItemInfo info;
    info.setTarget(viewer);
    QSignalSpy refusals(m_project->scriptEngine(), &CScriptEngine::actionRefused);

    run(viewer, QStringLiteral("actionOpenFile"), {argument});
    QCOMPARE(refusals.count(), opens ? 0 : 1);
    // The three accepted spellings must all give this one canonical path. A refused argument
    // leaves the list empty, which also relies on the previous row having ended with doc.pdf.
    QCOMPARE(info.files(), opens ? QStringList{downloads.canonicalPath() + QStringLiteral("/paper.pdf")} : QStringList());
    QCOMPARE(viewer->delegate()->property("pdfFile").toString(), QStringLiteral("doc.pdf"));
    bool ok = false;
    // The downloaded file must not reach the saved project even while the viewer is showing it.
    QVERIFY(!CModelWriter::write(m_project, false, &ok).contains("paper.pdf"));
    QVERIFY(ok);

    // A file of the project takes the viewer back from the downloaded one.
    run(viewer, QStringLiteral("actionOpenFile"), {QStringLiteral("doc.pdf")});
    QCOMPARE(info.files(), QStringList());
    // The count is the same as before, so opening the project's file added no refusal.
    QCOMPARE(refusals.count(), opens ? 0 : 1);
}

void MediaActionsTest::everyRowOfTheseGroupsHasAHandler_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // QFINDTESTDATA looks the path up relative to the test's source and build folders, so the test
    // does not depend on the working directory.
    QFile file(QFINDTESTDATA("../../src/core/catalogue/actions.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Compared with the third cell of a catalogue line. A cell that is not a number converts to 0,
    // which is not in the list, so such a line is skipped.
    const QList<int> kinds = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 16, 17, 18, 19};
    while (!file.atEnd()) {
        const QStringList cells = QString::fromUtf8(file.readLine()).trimmed().split(QLatin1Char('\t'));
        // The size test comes first because the later conditions read cells up to index 3 and the
        // row uses index 4. Blank lines and comment lines drop out here too.
        if (cells.size() < 5 || cells.at(0).startsWith(QLatin1Char('#')) || cells.at(1) != QLatin1String("3")
            || cells.at(3) != QLatin1String("4") || !kinds.contains(cells.at(2).toInt()))
            continue;
        // The tag joins kind and action name, so a failure names the catalogue line that lacks a
        // handler.
        QTest::addRow("%s %s", qPrintable(cells.at(2)), qPrintable(cells.at(4))) << cells.at(2).toInt() << cells.at(4);
    }
}

void MediaActionsTest::everyRowOfTheseGroupsHasAHandler()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    // Only asks whether a handler exists; the action is not run, so its behaviour has to be
    // covered by contentActions() or the other tests.
    QVERIFY(CScriptActions::isImplemented(CScriptActions::Content, kind, name));
}

// Creates the application object before the tests start, which initTestCase() passes on as qApp.
// The moc file is included below because the Q_OBJECT class is declared in a source file, not in a
// header.
QTEST_MAIN(MediaActionsTest)
#include "tst_mediaactions.moc"
