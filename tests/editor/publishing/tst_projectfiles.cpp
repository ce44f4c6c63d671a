#include "ProjectFilesFixture.h"

#include "CBlock.h"
#include "CEditorUtils.h"
#include "CGeneratedClass.h"
#include "CRecentFiles.h"
#include "CSaveWorker.h"
#include "CTemplateCopy.h"
#include "CAutosaver.h"
#include "CPackageArchive.h"
#include "CVariables.h"
#include "CXmlData.h"
#include "CModelWriter.h"
#include "CScriptsModel.h"
#include "HostileModels.h"
#include "ItemModelExtensions.h"
#include "ProcessCost.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QPushButton>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTranslator>
#include <QtTest>

#include <atomic>

namespace {

// Returns once the autosave thread has run everything queued on it before: a write under way ends.
void settleAutosave(CSaveWorker* worker)
{
    QMetaObject::invokeMethod(worker->autosaver(), [] {}, Qt::BlockingQueuedConnection);
}

// Starts a write of `content` on the autosave thread and returns as soon as the thread has
// taken it up: a large content keeps it writing for a second or so, whatever the machine's load.
bool startAutosave(CSaveWorker* worker, const QByteArray& content)
{
    std::atomic<bool> started{false};
    QMetaObject::invokeMethod(worker->autosaver(), [&started] { started = true; }, Qt::QueuedConnection);
    const bool queued =
        QMetaObject::invokeMethod(worker->autosaver(), "autosave", Qt::QueuedConnection, Q_ARG(QByteArray, content));
    // The flag lives here: it is waited for whatever became of the write, and a thread that
    // never takes it up fails the test (ten seconds) rather than hanging it.
    QElapsedTimer waited;
    waited.start();
    while (!started && waited.elapsed() < 10000)
        QThread::yieldCurrentThread();
    if (!started)
        qFatal("the autosave thread took nothing up in ten seconds");
    return queued;
}

} // namespace

// The project-file roads on the real main window and core: open, save, the save and close
// questions, the caption, settings, templates, the cache progress and autosave.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture f;
    QString m_shop;
    // The shop as first saved; every test starts from it.
    QString m_pristine;

    QAction* action(const char* name) { return f.editor->findChild<QAction*>(QLatin1String(name)); }

    QAction* recentAction(const QString& path)
    {
        for (QAction* entry : f.editor->findChildren<QAction*>()) {
            if (entry->data().toString() == path && entry->isVisible())
                return entry;
        }
        return nullptr;
    }

    // Writes `megabytes` of incompressible media into the cache, so packing takes a while.
    static void addMedia(int megabytes)
    {
        QFile media(CAppPaths::cachePath() + QStringLiteral("media.bin"));
        QVERIFY(media.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        for (int i = 0; i < megabytes; ++i) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()), chunk.size() / 4);
            media.write(chunk);
        }
    }

    // The bytes this thread has read so far, from files and the page cache alike.
    static qint64 threadBytesRead() { return ProcessCost::ioCount("rchar", true); }

    // Opens the four-page shop and checks that it is the clean, titled project.
    void openShop()
    {
        const auto seen = f.open(m_shop);
        QVERIFY2(seen.isEmpty(), seen.isEmpty() ? "" : qPrintable(seen.first().title));
        QCOMPARE(f.editor->projectFileName(), m_shop);
        QCOMPARE(f.editor->magazine()->pagesCount(), 4);
        QVERIFY(f.editor->undoStack()->isClean());
    }

    // The editor untitled with a two-page project, as after a new empty project.
    void newProject()
    {
        f.build(0);
        f.editor->newMagazinePart2();
        f.editor->undoStack()->clear();
        QVERIFY(f.editor->projectFileName().isEmpty());
    }

    // An entry made in the Actions panel's model with `source` current: on `event`, `action`
    // with `argument` on the object titled `target`, after `delay` ms, `repeats` times every 10 ms.
    static bool addEntry(CScriptsModel* model, CBase* source, const QString& event, const QString& target,
                         const QString& action, const QString& argument, uint delay, uint repeats)
    {
        model->setBase(source);
        model->reset();
        if (model->addRow() < 0 || model->rowCount() != 1)
            return false;
        const auto cell = [model](int column) { return model->index(0, column); };
        const QStringList values = cell(2).data(ItemModelExtensions::EditDataListRole).toStringList();
        QString picked;
        for (const QString& value : values) {
            if (CScriptMethod::fromString(value).name() == event)
                picked = value;
        }
        QString targetText;
        for (const QString& text : model->possibleObjectTexts()) {
            if (text.contains(target))
                targetText = text;
        }
        return model->setData(cell(2), picked, CScriptsModel::EditDataRole)
               && model->setData(cell(3), targetText, Qt::EditRole) && model->setData(cell(4), action, Qt::EditRole)
               && model->setData(cell(CScriptsModel::FirstArgumentColumn),
                                 CScriptArgument::createConstArg(argument).toString(), CScriptsModel::EditDataRole)
               && model->setData(cell(5), delay, Qt::EditRole)
               && model->setData(cell(6), repeats, CScriptsModel::EditDataRole)
               && model->setData(cell(7), 10, CScriptsModel::EditDataRole);
    }

private slots:
    void initTestCase()
    {
        f.start();
        m_shop = f.path(QStringLiteral("Shop.vxa"));
        f.build(4);
        QVERIFY(f.saveAs(m_shop));
        QVERIFY(QFileInfo(m_shop).isFile());
        m_pristine = f.path(QStringLiteral("pristine.bin"));
        QVERIFY(QFile::copy(m_shop, m_pristine));
    }

    void cleanupTestCase() { f.stop(); }

    void init()
    {
        if (!f.editor->isVisible())
            f.editor->show();
        QVERIFY(f.idle());
        if (ProjectFilesFixture::sha256(m_shop) != ProjectFilesFixture::sha256(m_pristine)) {
            QFile::remove(m_shop);
            QVERIFY(QFile::copy(m_pristine, m_shop));
        }
    }

    // Opening a project runs none of its entries in the editor, whatever their delay and
    // repeats: the model right after the open is the one the file holds.
    void openingRunsNoEntry()
    {
        f.build(2);
        CPage* page = f.editor->magazine()->pageAt(1);
        QVERIFY(page);
        auto* headline = new CBlock(CBlock::DelegateArticle);
        headline->setTitle(QStringLiteral("Headline"));
        QVERIFY(page->insertChild(headline, -1));
        f.editor->contentModel()->updateIds();
        headline->delegate()->setProperty("text", QStringLiteral("as written"));
        CScriptsModel model;
        connect(&model, &CScriptsModel::execCommand, f.editor.get(), &CEditor::execCommand);
        model.setMagazine(f.editor->magazine());
        QVERIFY(addEntry(&model, page, QStringLiteral("eventEntered"), QStringLiteral("Headline"),
                         QStringLiteral("Set text"), QStringLiteral("changed"), 30, 1));
        QVERIFY(addEntry(&model, f.editor->magazine(), QStringLiteral("eventEnteredPage"), QStringLiteral("Headline"),
                         QStringLiteral("Append text"), QStringLiteral("+"), 0, 3));
        const QString file = f.path(QStringLiteral("Timed.vxa"));
        QVERIFY(f.saveAs(file));
        QString error;
        const QByteArray written = CXmlData::generateXmlContentFromFileContent(
            CPackageArchive::readMember(file, CVariables::magazineFilename(), CXmlData::maxModelSize, &error));
        QVERIFY2(written.contains("eventEntered"), qPrintable(error));

        const auto seen = f.open(file);
        QVERIFY(seen.isEmpty());
        QCOMPARE(f.editor->projectFileName(), file);
        QCOMPARE(CContentController::m_instance->currentPageNumber(), 1);
        // Longer than the delayed entry and the repeats would have taken.
        QTest::qWait(200);
        QCOMPARE(CModelWriter::write(f.editor->project(), false), written);
        QVERIFY(f.editor->undoStack()->isClean());
    }

    void openShowsFirstPageAndTitle()
    {
        f.build(1);
        openShop();
        QCOMPARE(CContentController::m_instance->currentPageNumber(), 1);
        QCOMPARE(CRecentFiles::list().value(0), m_shop);
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(m_shop));
        QVERIFY(!f.editor->isWindowModified());
        QVERIFY(!f.editor->resetInProgress());
        QVERIFY(!f.editor->busy());
    }

    // While the open project goes, the box says so; the title names the new file only once its
    // project shows, never over the old pages or an empty tree.
    void openTellsWhatRunsAndNamesTheFileOnceShown()
    {
        newProject();
        f.build(7);
        QStringList labels;
        const auto reset = connect(f.editor->project(), &CProject::resetInProgressChanged, this, [&labels, this] {
            labels << f.editor->cacheProgressDialog()->labelText();
        });
        QStringList titledWhile;
        const auto titled = connect(f.editor.get(), &QWidget::windowTitleChanged, this, [&titledWhile, this] {
            if (f.editor->windowTitle().contains(m_shop))
                titledWhile << QStringLiteral("%1 pages%2").arg(f.editor->magazine()->pagesCount())
                                   .arg(f.editor->project()->isResetInProgress() ? QStringLiteral(", resetting")
                                                                                : QString());
        });
        openShop();
        disconnect(reset);
        disconnect(titled);
        QCOMPARE(labels.value(0), QStringLiteral("Closing the open project"));
        // The model is read once the package is unpacked, at the end of the load.
        QVERIFY2(labels.constLast() == QLatin1String("Loading") || labels.constLast() == QLatin1String("Starting"),
                 qPrintable(labels.join(QLatin1String(", "))));
        QCOMPARE(titledWhile, QStringList{QStringLiteral("4 pages")});
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(m_shop));
    }

    // Whatever the file turns out to be, the open project stays as it was: the file is checked
    // before anything of the project is let go.
    void openFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("member"); // set: the content is packed as this member
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("updateAdvice");
        const QString box = QStringLiteral("Unable to open project file");
        const QString model = QStringLiteral("magazine.mgp");
        QTest::newRow("a text file named as a project") << "Notes.vxa" << QString()
                                                        << QByteArray("Shopping list\nmilk\n") << box << false;
        QTest::newRow("a damaged package") << "Corrupt.vxa" << QString()
                                           << QByteArray("PK\x03\x04 not really a package") << box << false;
        QTest::newRow("a package without a model") << "Other.vxa" << "readme.txt" << QByteArray("hello") << box
                                                   << false;
        QTest::newRow("a model that is no model") << "Garbage.vxa" << model << QByteArray("\x01\x02garbage") << box
                                                  << false;
        QTest::newRow("a zlib bomb of zeros as the model")
            << "Bomb.vxa" << model << HostileModels::zeroBomb(quint32(CXmlData::maxModelSize), 1024) << box << false;
        QTest::newRow("random bytes as the model") << "Random.vxa" << model << HostileModels::randomStream() << box
                                                   << false;
        QTest::newRow("a model of a newer version: advice to update")
            << "Newer.vxa" << model << QByteArray("<?xml version=\"1.0\"?><quillora format=\"999\"/>") << box << true;
        QTest::newRow("not a project file: nothing happens") << "Project.zip" << QString() << QByteArray("zip")
                                                            << QString() << false;
        QTest::newRow("missing file") << "Missing.vxa" << QString() << QByteArray() << box << false;
    }
    void openFailure()
    {
        QFETCH(QString, name);
        QFETCH(QString, member);
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        QFETCH(bool, updateAdvice);
        openShop();
        const QString file = f.path(name);
        QFile::remove(file);
        if (!member.isEmpty()) {
            const QString folder = f.path(QStringLiteral("packed/") + name);
            QVERIFY(QDir().mkpath(folder));
            QFile out(folder + QLatin1Char('/') + member);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
            out.close();
            QString error;
            QVERIFY2(CPackageArchive::pack(folder, {{member, 0}}, file, CPackageArchive::Control(), &error),
                     qPrintable(error));
        } else if (!content.isEmpty()) {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        CRecentFiles::add(file);
        const QByteArray before = ProjectFilesFixture::sha256(file);

        const auto seen = f.open(file);
        QCOMPARE(seen.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(seen.first().title, box);
            QCOMPARE(seen.first().informative.contains(QStringLiteral("update")), updateAdvice);
            QVERIFY(!CRecentFiles::list().contains(file));
        }
        QCOMPARE(ProjectFilesFixture::sha256(file), before);
        QCOMPARE(f.editor->projectFileName(), m_shop);
        QCOMPARE(f.editor->magazine()->pagesCount(), 4);
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(m_shop));
        QVERIFY(!f.editor->busy());
        QVERIFY(!f.editor->resetInProgress());
        QFile::remove(file);
    }

    void readingErrors_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("pages");
        QTest::newRow("Open loads what could be read") << "Open" << 3;
        QTest::newRow("Cancel ends as a failed open") << "Cancel" << 0;
    }
    // A package whose member climbs out of the cache: the member is skipped and reported.
    void readingErrors()
    {
        QFETCH(QString, answer);
        QFETCH(int, pages);
        openShop();
        f.build(3);
        const QString folder = f.path(QStringLiteral("unsafe/pkg"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(f.editor->project()->saveToFile(folder + QStringLiteral("/magazine.mgp"), false));
        QFile evil(f.path(QStringLiteral("unsafe/evil")));
        QVERIFY(evil.open(QIODevice::WriteOnly));
        evil.write("outside");
        evil.close();
        const QString file = f.path(QStringLiteral("Unsafe.vxa"));
        QFile::remove(file);
        QString error;
        QVERIFY2(CPackageArchive::pack(folder, {{QStringLiteral("magazine.mgp"), 0}, {QStringLiteral("../evil"), 0}},
                                       file, CPackageArchive::Control(), &error),
                 qPrintable(error));
        openShop();

        const auto seen = f.open(file, {answer});
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().title, QStringLiteral("Reading errors"));
        QVERIFY(seen.first().text.contains(QStringLiteral("../evil")));
        QCOMPARE(f.editor->magazine()->pagesCount(), pages);
        QCOMPARE(f.editor->projectFileName(), pages ? file : QString());
        QCOMPARE(CRecentFiles::list().contains(file), pages != 0);
        QVERIFY(!QFileInfo::exists(CAppPaths::cacheDir().absoluteFilePath(QStringLiteral("../evil"))));
    }

    void openUpperCaseWithBackslashes()
    {
        const QString upper = f.path(QStringLiteral("Project.VXA"));
        QFile::remove(upper);
        QVERIFY(QFile::copy(m_shop, upper));
        QString written = upper;
        written.replace(QLatin1Char('/'), QLatin1Char('\\'));
        const auto seen = f.open(written);
        QVERIFY(seen.isEmpty());
        QCOMPARE(f.editor->projectFileName(), upper);
        QCOMPARE(CRecentFiles::list().value(0), upper);
        QCOMPARE(f.editor->magazine()->pagesCount(), 4);
    }

    // Another editor (on another cache folder) saved the open file since it was opened: a save
    // asks before it writes over that, and does what the author chose.
    void saveOverChangedFile_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("asks");
        // Whose work the shop's file holds at the end: "theirs" or "ours".
        QTest::addColumn<QString>("shopHolds");
        QTest::addColumn<bool>("savedAsCopy");
        const QString saveAs = QStringLiteral("Save As...");
        QTest::newRow("Cancel keeps the other editor's save and the work unsaved")
            << "saved by another editor" << QStringList{"Cancel"} << true << "theirs" << false;
        QTest::newRow("Overwrite writes the work over it")
            << "saved by another editor" << QStringList{"Overwrite"} << true << "ours" << false;
        QTest::newRow("Save As writes the work elsewhere and keeps the other's")
            << "saved by another editor" << QStringList{saveAs, f.path(QStringLiteral("Mine.vxa"))} << true
            << "theirs" << true;
        QTest::newRow("a file only touched asks nothing")
            << "touched" << QStringList() << false << "ours" << false;
    }

    void saveOverChangedFile()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, answers);
        QFETCH(bool, asks);
        QFETCH(QString, shopHolds);
        QFETCH(bool, savedAsCopy);
        // The other editor's save, made as this one saves: the shop with a page more.
        const QString theirsFile = f.path(QStringLiteral("theirs.bin"));
        const QString copy = f.path(QStringLiteral("Mine.vxa"));
        openShop();
        f.edit();
        QVERIFY(f.saveAs(f.path(QStringLiteral("Theirs.vxa"))));
        QFile::remove(theirsFile);
        QVERIFY(QFile::rename(f.path(QStringLiteral("Theirs.vxa")), theirsFile));
        openShop();
        const QByteArray pristine = ProjectFilesFixture::sha256(m_shop);
        const QByteArray theirs = ProjectFilesFixture::sha256(theirsFile);
        if (change == QLatin1String("touched")) {
            QFile file(m_shop);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                                     QFileDevice::FileModificationTime));
        } else {
            // A package is written beside the file and renamed over it.
            QVERIFY(QFile::remove(m_shop));
            QVERIFY(QFile::copy(theirsFile, m_shop));
        }

        f.edit();
        f.edit();
        ModalAnswerer answerer(answers);
        // What Return and Escape answer: a key pressed in passing writes over nothing.
        QString onReturn;
        QString onEscape;
        answerer.onShown = [&](QWidget* widget) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !answerer.seen.isEmpty())
                return;
            onReturn = box->defaultButton() ? box->defaultButton()->text() : QString();
            onEscape = box->escapeButton() ? box->escapeButton()->text() : QString();
        };
        // The file is held against its stamp on the save's worker: the question follows the save.
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(f.waitIdle());
        const bool saved = shopHolds == QLatin1String("ours") || savedAsCopy;
        if (asks) {
            QVERIFY(!answerer.seen.isEmpty());
            QCOMPARE(answerer.seen.first().text,
                     QStringLiteral("<h3>The project file has been changed by another program</h3>"));
            QVERIFY(answerer.seen.first().informative.contains(m_shop));
            QCOMPARE(onReturn, QStringLiteral("Cancel"));
            QCOMPARE(onEscape, QStringLiteral("Cancel"));
        } else {
            QVERIFY(answerer.seen.isEmpty());
        }
        const QByteArray shopNow = ProjectFilesFixture::sha256(m_shop);
        if (shopHolds == QLatin1String("theirs"))
            QCOMPARE(shopNow, theirs);
        else
            QVERIFY(shopNow != theirs && shopNow != pristine);
        QCOMPARE(f.editor->projectFileName(), savedAsCopy ? copy : m_shop);
        QCOMPARE(QFileInfo::exists(copy), savedAsCopy);
        QCOMPARE(f.editor->undoStack()->isClean(), saved);

        if (saved) {
            // The editor's own save is no change by another: the next one asks nothing.
            f.edit();
            ModalAnswerer again;
            QVERIFY(f.editor->saveMagazine());
            QVERIFY(f.waitIdle());
            QVERIFY(f.editor->undoStack()->isClean());
            QVERIFY(again.seen.isEmpty());
        }
        QFile::remove(copy);
        QFile::remove(theirsFile);
    }

    // A project with its media runs to hundreds of megabytes: the window's thread reads none of
    // its file, neither after an open nor after a save, where the file was read or written
    // anyway. The stamps made there still tell the editor's own save from another program's,
    // also one of the same size at the same time.
    void projectFileIsNotReadOnTheWindowsThread()
    {
        const QString big = f.path(QStringLiteral("Big.vxa"));
        openShop();
        // Larger than a package that is read whole to be listed before it is unpacked.
        addMedia(80);
        f.edit();
        qint64 before = threadBytesRead();
        QVERIFY(f.saveAs(big));
        const qint64 size = QFileInfo(big).size();
        QVERIFY(size > qint64(80) << 20);
        QVERIFY2(threadBytesRead() - before < size / 2,
                 qPrintable(QStringLiteral("the save read %1 bytes").arg(threadBytesRead() - before)));

        before = threadBytesRead();
        const auto seen = f.open(big);
        QVERIFY(seen.isEmpty());
        QCOMPARE(f.editor->projectFileName(), big);
        QVERIFY2(threadBytesRead() - before < size / 2,
                 qPrintable(QStringLiteral("the open read %1 bytes").arg(threadBytesRead() - before)));

        f.edit();
        {
            ModalAnswerer none;
            QVERIFY(f.editor->saveMagazine());
            QVERIFY(f.waitIdle());
            QVERIFY(none.seen.isEmpty());
            QVERIFY(f.editor->undoStack()->isClean());
        }

        // Another program changes a byte of the media and puts the time back (a coarse clock, a
        // copy that keeps it): the size and the time are the stamp's, the bytes are not.
        const QDateTime time = QFileInfo(big).lastModified();
        const qint64 savedSize = QFileInfo(big).size();
        {
            QFile file(big);
            QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            QVERIFY(file.seek(savedSize / 2));
            char byte = 0;
            QVERIFY(file.getChar(&byte));
            QVERIFY(file.seek(savedSize / 2));
            QVERIFY(file.putChar(char(~byte)));
            file.close();
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
        }
        QCOMPARE(QFileInfo(big).size(), savedSize);
        QCOMPARE(QFileInfo(big).lastModified(), time);
        const QByteArray theirs = ProjectFilesFixture::sha256(big);
        f.edit();
        ModalAnswerer cancel({QStringLiteral("Cancel")});
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(f.waitIdle());
        QCOMPARE(cancel.seen.size(), 1);
        QCOMPARE(cancel.seen.first().text,
                 QStringLiteral("<h3>The project file has been changed by another program</h3>"));
        QCOMPARE(ProjectFilesFixture::sha256(big), theirs);
        QVERIFY(!f.editor->undoStack()->isClean());

        openShop();
        QFile::remove(big);
    }

    // A Save As whose file cannot be written (not even by root: its folder is a plain file)
    // leaves the project as it was: its name, title, recent list and the target of the next Save.
    void failedSaveAsKeepsTheProject_data()
    {
        QTest::addColumn<bool>("titled");
        QTest::newRow("a project with a file keeps it") << true;
        QTest::newRow("an untitled project stays untitled") << false;
    }

    void failedSaveAsKeepsTheProject()
    {
        QFETCH(bool, titled);
        if (titled)
            openShop();
        else
            newProject();
        f.edit();
        const QString plain = f.path(QStringLiteral("plain.txt"));
        {
            QFile file(plain);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a folder");
        }
        const QString unwritable = plain + QStringLiteral("/Copy.vxa");
        const QString title = f.editor->windowTitle();
        const QStringList recent = CRecentFiles::list();
        {
            ModalAnswerer answerer({unwritable});
            QSignalSpy saved(f.editor.get(), &CEditor::saveFinished);
            f.editor->saveAsMagazine();
            QVERIFY(f.waitIdle());
            QTRY_COMPARE(saved.count(), 1);
            QCOMPARE(saved.first().at(0).toBool(), false);
            QCOMPARE(answerer.seen.size(), 2);
            QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Unable to save project file"));
        }
        QVERIFY(!QFileInfo::exists(unwritable));
        QCOMPARE(f.editor->projectFileName(), titled ? m_shop : QString());
        QCOMPARE(f.editor->windowTitle(), title);
        QCOMPARE(CRecentFiles::list(), recent);
        QVERIFY(!recentAction(unwritable));
        QVERIFY(!f.editor->undoStack()->isClean());

        // Save aims where it aimed before: the shop, or a Save As for untitled work.
        ModalAnswerer answerer;
        action("actionSave")->trigger();
        QVERIFY(f.waitIdle());
        if (titled) {
            QVERIFY(answerer.seen.isEmpty());
            QVERIFY(f.editor->undoStack()->isClean());
            QVERIFY(ProjectFilesFixture::sha256(m_shop) != ProjectFilesFixture::sha256(m_pristine));
        } else {
            QTRY_COMPARE(answerer.seen.size(), 1);
            QVERIFY(answerer.seen.first().fileDialog);
            QVERIFY(f.editor->projectFileName().isEmpty());
        }
        QFile::remove(plain);
    }

    void saveAsAppendsExtension()
    {
        newProject();
        f.edit();
        const QString name = f.path(QStringLiteral("MyApp"));
        QVERIFY(f.saveAs(name));
        QCOMPARE(f.editor->projectFileName(), name + QStringLiteral(".vxa"));
        QVERIFY(QFileInfo(name + QStringLiteral(".vxa")).isFile());
        QVERIFY(!QFileInfo::exists(name));
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(name + QStringLiteral(".vxa")));
        QVERIFY(!f.editor->isWindowModified());

        // An unchanged project writes nothing.
        QVERIFY(QFile::remove(name + QStringLiteral(".vxa")));
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(f.idle());
        QVERIFY(!QFileInfo::exists(name + QStringLiteral(".vxa")));
    }

    // A packing that fails keeps the work unsaved and forgets the close that waited for it.
    void failedSaveAfterCloseQuestion()
    {
        QDir(f.work.path()).mkpath(QStringLiteral("sub"));
        const QString file = f.path(QStringLiteral("sub/Gone.vxa"));
        f.build(2);
        QVERIFY(f.saveAs(file));
        f.edit();
        QVERIFY(QDir(f.path(QStringLiteral("sub"))).removeRecursively());

        ModalAnswerer answerer({QStringLiteral("Yes")});
        QSignalSpy saved(f.editor.get(), &CEditor::saveFinished);
        f.editor->close();
        QVERIFY(f.waitIdle());
        QTRY_COMPARE(answerer.seen.size(), 2);
        QCOMPARE(answerer.seen.at(1).title, QStringLiteral("Unable to save project file"));
        // Whoever waits for the save (a device preview) hears that it failed.
        QTRY_COMPARE(saved.count(), 1);
        QCOMPARE(saved.takeFirst().at(0).toBool(), false);
        QVERIFY(f.editor->isVisible());
        QVERIFY(!f.editor->undoStack()->isClean());
        QCOMPARE(f.editor->actionOnSaved(), 0);

        // A later save succeeds and closes nothing.
        QDir(f.work.path()).mkpath(QStringLiteral("sub"));
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(f.waitIdle());
        QVERIFY(f.editor->undoStack()->isClean());
        QTest::qWait(20);
        QVERIFY(f.editor->isVisible());
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.takeFirst().at(0).toBool(), true);
    }

    // An export of an untitled project whose Save As is declined leaves no export waiting for a later save.
    void declinedExportLeavesNothingWaiting()
    {
        newProject();
        f.edit();
        {
            ModalAnswerer answerer({QString()});
            f.editor->exportMagazineWindows();
            QTRY_COMPARE(answerer.seen.size(), 1);
        }
        QCOMPARE(f.editor->actionOnSaved(), 0);
        QVERIFY(f.editor->projectFileName().isEmpty());

        // The next ordinary save packs the project file, not an export package.
        const QString file = f.path(QStringLiteral("Later.vxa"));
        QVERIFY(f.saveAs(file));
        QVERIFY(QFileInfo(file).isFile());
        QVERIFY(!QFileInfo::exists(CAppPaths::tempDir().filePath(QStringLiteral("Later.vxa"))));
    }

    void closeQuestion_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("shopWritten");
        QTest::newRow("clean with file: closes") << "shop" << QStringList() << false << true << false;
        QTest::newRow("new project, clean and untitled: asks, Cancel stays")
            << "new" << QStringList{QStringLiteral("Cancel")} << true << false << false;
        QTest::newRow("untitled under another caption: still asks")
            << "new-foreign" << QStringList{QStringLiteral("Cancel")} << true << false << false;
        QTest::newRow("fresh start without pages: closes") << "empty" << QStringList() << false << true << false;
        QTest::newRow("edited, No: closes, nothing written")
            << "shop-edited" << QStringList{QStringLiteral("No")} << true << true << false;
        QTest::newRow("edited, Yes: closes after the packing")
            << "shop-edited" << QStringList{QStringLiteral("Yes")} << true << true << true;
        QTest::newRow("untitled, Yes, Save As cancelled: stays")
            << "new" << QStringList{QStringLiteral("Yes"), QString()} << true << false << false;
    }
    void closeQuestion()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, answers);
        QFETCH(bool, asks);
        QFETCH(bool, closes);
        QFETCH(bool, shopWritten);
        openShop();
        if (state.startsWith(QLatin1String("new")))
            newProject();
        if (state == QLatin1String("new-foreign"))
            f.editor->setWindowTitle(QStringLiteral("Безымянный проект"));
        if (state == QLatin1String("empty")) {
            newProject();
            f.build(0);
        }
        if (state == QLatin1String("shop-edited"))
            f.edit();
        const QByteArray before = ProjectFilesFixture::sha256(m_shop);

        ModalAnswerer answerer(answers);
        f.editor->close();
        QVERIFY(f.waitIdle());
        QTest::qWait(50);
        const bool closed = !f.editor->isVisible();
        if (closed)
            f.recoverFromQuit();
        QCOMPARE(answerer.seen.isEmpty(), !asks);
        QCOMPARE(closed, closes);
        QCOMPARE(ProjectFilesFixture::sha256(m_shop) != before, shopWritten);
        QCOMPARE(f.editor->actionOnSaved(), 0);
        if (shopWritten)
            QVERIFY(f.editor->undoStack()->isClean());
    }

    // After Yes the open dialog comes only once the file is completely written.
    void openAfterYesWaitsForTheSave()
    {
        openShop();
        f.edit();
        const QByteArray before = ProjectFilesFixture::sha256(m_shop);
        bool savedWhenAsked = false;
        ModalAnswerer answerer({QStringLiteral("Yes"), QString()});
        answerer.onShown = [&](QWidget* widget) {
            if (qobject_cast<QFileDialog*>(widget))
                savedWhenAsked = f.idle() && ProjectFilesFixture::sha256(m_shop) != before
                                 && f.editor->undoStack()->isClean();
        };
        action("actionOpen")->trigger();
        QTRY_COMPARE(answerer.seen.size(), 2);
        QVERIFY(answerer.seen.at(1).fileDialog);
        QVERIFY(savedWhenAsked);
        QVERIFY(!f.editor->hasPendingDispatch());
        QCOMPARE(f.editor->projectFileName(), m_shop);
    }

    void escapeAbortsSave()
    {
        openShop();
        addMedia(150);
        f.edit();
        const QByteArray before = ProjectFilesFixture::sha256(m_shop);
        ModalAnswerer answerer;
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(QTest::qWaitFor(
            [this] { return f.editor->cacheController()->currentOperation() == CCacheController::Saving; }, 30000));
        QVERIFY(f.editor->cacheProgressDialog()->isVisible());
        QTest::keyClick(f.editor->cacheProgressDialog(), Qt::Key_Escape);
        QVERIFY(f.waitIdle());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Unable to save project file"));
        QVERIFY(answerer.seen.first().text.contains(QStringLiteral("Aborted")));
        QCOMPARE(ProjectFilesFixture::sha256(m_shop), before);
        QVERIFY(!f.editor->undoStack()->isClean());
        QVERIFY(f.editor->isVisible());
        QCOMPARE(f.editor->actionOnSaved(), 0);
        QVERIFY(!f.editor->hasPendingDispatch());
        // No half-written package is left beside the file.
        QCOMPARE(QDir(f.work.path()).entryList({QStringLiteral("Shop.vxa*")}, QDir::Files),
                 QStringList{QStringLiteral("Shop.vxa")});
    }

    // While the cache controller saves, editing is blocked and scripts are quiet; a busy state that an outside
    // caller set before the save outlives it.
    void busyDuringSave()
    {
        openShop();
        addMedia(40);
        f.edit();
        const bool scriptingBefore = f.editor->scriptingDisabled();
        f.editor->setEditorBusy(true);
        struct Seen
        {
            bool busy = false, blocked = false, scriptingOff = false;
        };
        QList<Seen> atStart;
        const QMetaObject::Connection watch =
            connect(f.editor.get(), &CEditor::resetInProgressChanged, this, [&](bool running) {
                if (running)
                    atStart << Seen{f.editor->busy(), f.editor->isUiBlocked(), f.editor->scriptingDisabled()};
            });
        QVERIFY(f.editor->saveMagazine());
        QVERIFY(f.waitIdle());
        disconnect(watch);
        QCOMPARE(atStart.size(), 1);
        QVERIFY(atStart.first().busy && atStart.first().blocked && atStart.first().scriptingOff);
        QVERIFY(!f.editor->resetInProgress());
        QVERIFY(f.editor->undoStack()->isClean());
        QVERIFY(f.editor->busy());
        QVERIFY(f.editor->isUiBlocked());

        f.editor->setEditorBusy(false);
        QVERIFY(!f.editor->busy());
        QVERIFY(!f.editor->isUiBlocked());
        QCOMPARE(f.editor->scriptingDisabled(), scriptingBefore);
        QFile::remove(CAppPaths::cachePath() + QStringLiteral("media.bin"));
    }

    void escapeAbortsOpen()
    {
        // A large file to unpack: the shop with the media, saved under another name.
        openShop();
        addMedia(40);
        f.edit();
        const QString big = f.path(QStringLiteral("Big.vxa"));
        QVERIFY(f.saveAs(big));
        QFile::remove(CAppPaths::cachePath() + QStringLiteral("media.bin"));
        openShop();
        const QByteArray before = ProjectFilesFixture::sha256(big);

        ModalAnswerer answerer;
        f.editor->openMagazine(big);
        QVERIFY(QTest::qWaitFor(
            [this] { return f.editor->cacheController()->currentOperation() == CCacheController::Loading; }, 30000));
        QTest::keyClick(f.editor->cacheProgressDialog(), Qt::Key_Escape);
        QVERIFY(f.waitIdle());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().title, QStringLiteral("Unable to open project file"));
        QVERIFY(answerer.seen.first().text.contains(QStringLiteral("Aborted")));
        QCOMPARE(ProjectFilesFixture::sha256(big), before);
        QVERIFY(f.editor->projectFileName().isEmpty());
        QVERIFY(!CRecentFiles::list().contains(big));
        QFile::remove(big);
    }

    // The box's values as the cache controller reports progress; its steps' labels (a load turning
    // to Starting when whole) are tst_cacheprogress's.
    void progressValues()
    {
        QProgressDialog* dialog = f.editor->cacheProgressDialog();
        f.editor->setTotalCacheSize(250000);
        f.editor->setProgressDialogValue(25000);
        QCOMPARE(dialog->value(), 10);
        f.editor->setProgressDialogValue(250000);
        QCOMPARE(dialog->value(), 100);
        f.editor->setProgressDialogValue(260000);
        QCOMPARE(dialog->value(), 100);

        // A total under 1000 has no scale: the dialog only shows activity until a real one comes.
        f.editor->setTotalCacheSize(999);
        f.editor->setProgressDialogValue(500);
        QCOMPARE(dialog->minimum(), 0);
        QCOMPARE(dialog->maximum(), 0);
        f.editor->setTotalCacheSize(1000);
        QCOMPARE(dialog->maximum(), 100);
        dialog->close();
    }

    void captionForms()
    {
        newProject();
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(QStringLiteral("Untitled project")));
        QVERIFY(f.editor->isWindowModified());
        openShop();
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(m_shop));
        f.edit();
        QVERIFY(f.editor->isWindowModified());
        f.editor->undoStack()->undo();
        QVERIFY(!f.editor->isWindowModified());
        f.editor->whenCustomCaptionRequired(QStringLiteral("Preview"));
        QCOMPARE(f.editor->windowTitle(), QStringLiteral("Preview ") + QChar(0x2013) + QStringLiteral(" Quillora"));
        f.editor->whenCustomCaptionRequired(QString());
        QCOMPARE(f.editor->windowTitle(), ProjectFilesFixture::caption(m_shop));
    }

    void newEmptyProject()
    {
        f.build(0);
        f.editor->newMagazinePart2();
        QCOMPARE(f.editor->magazine()->pagesCount(), 2);
        QCOMPARE(f.editor->project()->baseByPath(QStringLiteral("0"))->title(), QStringLiteral("Navigation"));
        QCOMPARE(f.editor->project()->baseByPath(QStringLiteral("1"))->title(), QStringLiteral("Page 1"));
        QVERIFY(f.editor->projectFileName().isEmpty());
        QVERIFY(!f.editor->resetInProgress());
        QTRY_COMPARE(f.editor->selectedPaths(), QStringList{QStringLiteral("1")});
    }

    void settingsAndVideoBackend()
    {
        auto* showPlaceholders = f.editor->findChild<QAbstractButton*>(QStringLiteral("checkBoxHidePlaceHolder"));
        showPlaceholders->setChecked(true);
        f.editor->saveSettings();
        QCOMPARE(QSettings().value(QStringLiteral("HidePlaceHolder")).toBool(), false);
        showPlaceholders->setChecked(false);
        f.editor->saveSettings();
        QCOMPARE(QSettings().value(QStringLiteral("HidePlaceHolder")).toBool(), true);

        qputenv("QT_MULTIMEDIA_PREFERRED_PLUGINS", "wmf");
        {
            ModalAnswerer answerer;
            action("actionVideoDXVA")->trigger();
            QTest::qWait(50);
            QVERIFY(answerer.seen.isEmpty());
            QCOMPARE(f.editor->videoRenderer(), QStringLiteral("DXVA"));
            QVERIFY(action("actionVideoDXVA")->isChecked());
            QVERIFY(!action("actionVideoWmf")->isChecked());
        }
        {
            ModalAnswerer answerer;
            action("actionVideoDirectshow")->trigger();
            QCOMPARE(answerer.seen.size(), 1);
            QCOMPARE(answerer.seen.first().text,
                     QStringLiteral("You may need to restart application to apply these changes."));
            QCOMPARE(QSettings().value(QStringLiteral("videoBackend")).toString(), QStringLiteral("DirectShow"));
        }
        qunsetenv("QT_MULTIMEDIA_PREFERRED_PLUGINS");

        QAction* convert = action("actionConvert");
        convert->setChecked(false);
        convert->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("mp4")).toBool(), true);
        convert->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("mp4")).toBool(), false);
    }

    void templateCopy_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("kept");
        QTest::newRow("unchanged, another file opened: deleted") << "other" << false;
        QTest::newRow("saved edit: kept") << "saved-edit" << true;
        QTest::newRow("Open cancelled: kept") << "cancelled-open" << true;
        QTest::newRow("reopened: kept") << "reopen" << true;
    }
    void templateCopy()
    {
        QFETCH(QString, step);
        QFETCH(bool, kept);
        const QString copy = CEditorUtils::getTemplateLocalCopy(QStringLiteral("Basic.vxa"));
        QVERIFY(!copy.isEmpty());
        // The built-in template is written by this version: opening it asks nothing.
        const auto opened = f.open(copy);
        QCOMPARE(opened.size(), 0);
        QCOMPARE(f.editor->projectFileName(), copy);
        CRecentFiles::add(m_shop);
        CRecentFiles::add(copy);
        f.editor->updateRecentFileActions();
        if (step == QLatin1String("saved-edit")) {
            f.edit();
            QVERIFY(f.editor->saveMagazine());
            QVERIFY(f.waitIdle());
        }
        if (step == QLatin1String("cancelled-open")) {
            ModalAnswerer answerer({QString()});
            action("actionOpen")->trigger();
            QCOMPARE(answerer.seen.size(), 1);
        } else {
            QAction* entry = recentAction(step == QLatin1String("reopen") ? copy : m_shop);
            QVERIFY(entry);
            ModalAnswerer answerer({QStringLiteral("OK")});
            entry->trigger();
            QVERIFY(f.waitIdle());
            QTest::qWait(50);
            for (const auto& box : answerer.seen)
                QVERIFY2(box.text.contains(QStringLiteral("older version")), qPrintable(box.text));
        }
        QCOMPARE(QFileInfo::exists(copy), kept);
        QCOMPARE(CRecentFiles::list().contains(copy), kept);
        QFile::remove(copy);
    }

    // In Russian a template just chosen reads in Russian, its master page too, with nothing to
    // save, and its file stays the template's.
    void templateSpeaksTheAuthorsLanguage()
    {
        QTranslator russian;
        const QString file = qEnvironmentVariable("QUILLORA_BIN") + QStringLiteral("/magazine_ru.qm");
        QVERIFY2(russian.load(file), qPrintable(file));
        QCoreApplication::installTranslator(&russian);
        const auto removeTranslator = qScopeGuard([&russian] { QCoreApplication::removeTranslator(&russian); });
        const QString copy = CEditorUtils::getTemplateLocalCopy(QStringLiteral("Article.vxa"));
        QVERIFY(!copy.isEmpty());
        QCOMPARE(f.open(copy).size(), 0);
        CMagazine* magazine = f.editor->magazine();
        QCOMPARE(magazine->childAt(0)->title(), QString::fromUtf8("Навигация"));
        QCOMPARE(magazine->childAt(1)->title(), QString::fromUtf8("Статья"));
        const CBase* headline = magazine->childAt(1)->childAt(0);
        QCOMPARE(headline->title(), QString::fromUtf8("Заголовок статьи"));
        const auto* block = qobject_cast<const CBlock*>(headline);
        QVERIFY(block && block->delegate());
        QVERIFY2(block->delegate()->QObject::property("text").toString().contains(QString::fromUtf8("Заголовок статьи")),
                 qPrintable(block->delegate()->QObject::property("text").toString()));
        QVERIFY(f.editor->undoStack()->isClean());
        // The words are the project's in memory; the file is the template's, so that it goes
        // unchanged when the author moves on.
        QVERIFY(CTemplateCopy::isUntouched(copy));
        openShop();
        QFile::remove(copy);
    }

    // A project begun from a template and saved under the author's name is exported under that
    // name, not the template's.
    void exportCarriesTheProjectsName_data()
    {
        QTest::addColumn<QString>("templateFile");
        QTest::newRow("Cover") << "Cover.vxa";
        QTest::newRow("Article") << "Article.vxa";
    }
    void exportCarriesTheProjectsName()
    {
        QFETCH(QString, templateFile);
        const QString copy = CEditorUtils::getTemplateLocalCopy(templateFile);
        QVERIFY(!copy.isEmpty());
        QCOMPARE(f.open(copy).size(), 0);
        f.edit();
        QVERIFY(f.saveAs(f.path(QStringLiteral("museum.vxa"))));
        QFile::remove(copy);
        const QString folder = f.path(QStringLiteral("info/"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(f.editor->exportProjectSettings(folder, {QString(), QString(), QString(), QString(), QString()}));
        QFile info(folder + QStringLiteral("project.info"));
        QVERIFY(info.open(QIODevice::ReadOnly));
        const QList<QByteArray> fields = info.readAll().split(':');
        QCOMPARE(fields.size(), 7);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(fields.at(4))), QStringLiteral("museum"));
    }

    void versionCheckAndBackup()
    {
        f.build(2);
        f.editor->magazine()->setSavedFormat(QStringLiteral("1.0"));
        const QString old = f.path(QStringLiteral("Old.vxa"));
        QVERIFY(f.saveAs(old));
        f.editor->setBackupClock([] { return qint64(1700000000); });

        auto seen = f.open(old, {QStringLiteral("Make copy")});
        QCOMPARE(seen.size(), 1);
        QVERIFY2(seen.first().text.contains(QStringLiteral("older version")), qPrintable(seen.first().title + seen.first().text));
        const QString backup = f.path(QStringLiteral("Old_backup1700000000.vxa"));
        QCOMPARE(ProjectFilesFixture::sha256(backup), ProjectFilesFixture::sha256(old));
        QCOMPARE(f.editor->magazine()->savedFormat(), QCoreApplication::applicationVersion());

        // The same second again: the copy exists, and the author is told.
        seen = f.open(old, {QStringLiteral("Make copy"), QStringLiteral("Ok")});
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(1).text.contains(QStringLiteral("Unable to make a copy")));
    }

    void autosaveGathersBursts()
    {
        openShop();
        f.edit();
        CSaveWorker* worker = f.editor->saveWorker();
        QVERIFY(worker);
        QVERIFY(worker->isEnabled());
        QTRY_VERIFY(!worker->isScheduled());
        QSignalSpy saved(worker->autosaver(), &CAutosaver::saved);
        settleAutosave(worker);
        saved.clear();

        // Each write is awaited; once it has ended with nothing scheduled, no further write can
        // come without a further edit.
        for (int i = 0; i < 10; ++i)
            f.edit();
        QTRY_COMPARE(saved.count(), 1);
        settleAutosave(worker);
        QVERIFY(!worker->isScheduled());
        QCOMPARE(saved.count(), 1);
        f.edit();
        QTRY_COMPARE(saved.count(), 2);
        QVERIFY(CProject::testModelFile(CAppPaths::cachePath() + CVariables::autosaveFilename()));

        // An undo back to the saved state keeps nothing.
        f.editor->undoStack()->setClean();
        f.edit();
        QTRY_COMPARE(saved.count(), 3);
        f.editor->undoStack()->undo();
        QVERIFY(f.editor->undoStack()->isClean());
        QVERIFY(!worker->isScheduled());
        settleAutosave(worker);
        QCOMPARE(saved.count(), 3);
    }

    // Undo and redo of a page's duplicate pressed at an author's pace (quicker than the pause the
    // autosave waits for, slower than a tenth of a second) build the whole project's XML once for
    // the run, at any size; that autosave holds the run's last step. A run that goes on is still
    // autosaved while it goes on, at the step where the longest wait ends. The worker's clock is
    // the test's: a step that takes long on a busy machine moves no wait on.
    void autosaveWaitsForThePause_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("savedDuringTheRun");
        QTest::newRow("a short run on 10 pages: one autosave after it") << 10 << 4 << false;
        QTest::newRow("a short run on 60 pages: one autosave after it") << 60 << 4 << false;
        QTest::newRow("a run of 30 steps on 10 pages: autosaved while it goes on") << 10 << 30 << true;
    }
    void autosaveWaitsForThePause()
    {
        QFETCH(int, pages);
        QFETCH(int, steps);
        QFETCH(bool, savedDuringTheRun);
        openShop();
        f.build(pages);
        f.editor->setSelectedPath(QStringLiteral("1"));
        f.editor->duplicateItem();
        QCOMPARE(f.editor->magazine()->childCount(), pages + 1);
        CSaveWorker* worker = f.editor->saveWorker();
        QVERIFY(worker);
        QTRY_VERIFY(!worker->isScheduled());
        settleAutosave(worker);
        QSignalSpy saved(worker->autosaver(), &CAutosaver::saved);
        qint64 clock = 0;
        worker->setClock([&clock] { return clock; });
        const auto steadyAgain = qScopeGuard([worker] { worker->setClock({}); });

        constexpr int authorPaceMs = 150;
        static_assert(authorPaceMs < CSaveWorker::pauseMs, "the author does not pause between steps");
        // The steps until the longest wait has ended: the first undo goes back to the saved project
        // and asks for no autosave, the redo after it starts the wait.
        constexpr int stepsToTheLongestWait = 1 + (CSaveWorker::longestWaitMs + authorPaceMs - 1) / authorPaceMs;
        QUndoStack* stack = f.editor->undoStack();
        int firstWriteAfter = -1;
        for (int i = 0; i < steps; ++i) {
            if (i % 2 == 0)
                stack->undo();
            else
                stack->redo();
            // The author's pace goes by, and the wait's timer has its turn.
            clock += authorPaceMs;
            worker->privateDoAutosave();
            settleAutosave(worker);
            if (firstWriteAfter < 0 && !saved.isEmpty())
                firstWriteAfter = i + 1;
        }
        QCOMPARE(!saved.isEmpty(), savedDuringTheRun);
        if (savedDuringTheRun)
            QCOMPARE(firstWriteAfter, stepsToTheLongestWait);
        // Just short of the pause after the last step nothing is written yet; at the pause it is.
        clock += CSaveWorker::pauseMs - authorPaceMs - 1;
        worker->privateDoAutosave();
        settleAutosave(worker);
        QVERIFY(worker->isScheduled());
        clock += 1;
        worker->privateDoAutosave();
        settleAutosave(worker);
        QVERIFY(!worker->isScheduled());
        if (!savedDuringTheRun)
            QCOMPARE(saved.count(), 1);
        QFile file(CAppPaths::cachePath() + CVariables::autosaveFilename());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(CXmlData::generateXmlContentFromFileContent(file.readAll()),
                 f.editor->project()->generateXmlContent());
    }

    void autosaveSurvivesAReset()
    {
        openShop();
        f.edit();
        CSaveWorker* worker = f.editor->saveWorker();
        QSignalSpy saved(worker->autosaver(), &CAutosaver::saved);
        QTRY_VERIFY(!worker->isScheduled());
        settleAutosave(worker);
        saved.clear();

        f.edit();
        QVERIFY(worker->isScheduled());
        // A reset that lasts past the autosave's pause: the autosave comes due inside it, writes
        // nothing of the half-built model, and is taken once the reset has ended.
        int savedInTheReset = -1;
        const auto slow = connect(f.editor->project(), &CProject::resetInProgressChanged, f.editor.get(),
                                  [worker, &saved, &savedInTheReset](bool inProgress) {
                                      if (!inProgress)
                                          return;
                                      QTRY_VERIFY_WITH_TIMEOUT(worker->waitsForReset(), 10000);
                                      savedInTheReset = saved.count();
                                  });
        f.editor->project()->reset();
        disconnect(slow);
        QCOMPARE(savedInTheReset, 0);
        QTRY_COMPARE(saved.count(), 1);
        QVERIFY(!worker->waitsForReset());
        QVERIFY(!worker->isScheduled());
        f.build(2);
        f.edit();
        QTRY_COMPARE(saved.count(), 2);
    }

    // A quit while the autosave thread is still writing waits for that write: the thread has
    // ended when the loop returns, the write was finished, the file is whole, no temporary is left.
    void quitDuringASlowAutosave()
    {
        openShop();
        CSaveWorker* worker = f.editor->saveWorker();
        QTRY_VERIFY(!worker->isScheduled());
        settleAutosave(worker);
        // The project's XML with a long comment of random text after it: packing it keeps the
        // thread busy for a while, and the file stays a valid model.
        QByteArray noise(24 << 20, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        const QByteArray content = f.editor->project()->generateXmlContent() + "<!--" + noise.toBase64() + "-->";
        QSignalSpy saved(worker->autosaver(), &CAutosaver::saved);
        QVERIFY(startAutosave(worker, content));
        QVERIFY2(saved.isEmpty(), "the write ended before the quit");

        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!worker->thread()->isRunning());
        QCOMPARE(saved.count(), 1);
        const QString autosave = CAppPaths::cachePath() + CVariables::autosaveFilename();
        QVERIFY(CProject::testModelFile(autosave));
        QVERIFY(QFileInfo(autosave).size() > (8 << 20));
        const QStringList left = QDir(CAppPaths::cachePath())
                                     .entryList({CVariables::autosaveFilename() + QStringLiteral(".*")}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
        worker->setEnabled(true);
    }

    // A save packs the cache folder only after the autosave write in progress has ended, and
    // no autosave is written while it packs: the edit's autosave follows the save.
    void saveWaitsForTheRunningAutosave()
    {
        openShop();
        f.edit();
        CSaveWorker* worker = f.editor->saveWorker();
        QVERIFY(worker);
        QTRY_VERIFY(!worker->isScheduled());
        settleAutosave(worker);
        QSignalSpy saved(worker->autosaver(), &CAutosaver::saved);
        QByteArray noise(24 << 20, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        const QByteArray content = f.editor->project()->generateXmlContent() + "<!--" + noise.toBase64() + "-->";
        QVERIFY(startAutosave(worker, content));
        QVERIFY2(saved.isEmpty(), "the write ended before the save");
        f.edit();
        QVERIFY(worker->isScheduled());

        int writesWhilePacking = 0;
        QObject watch; // ends the connection with the test, however it ends
        connect(f.editor->cacheController(), &CCacheController::currentOperationChanged, &watch,
                [&](CCacheController::CacheControllerState state) {
                    if (state == CCacheController::Saving)
                        writesWhilePacking = -saved.count();
                    else if (state == CCacheController::Idle)
                        writesWhilePacking += saved.count();
                });
        QVERIFY(f.editor->saveMagazine());
        QCOMPARE(saved.count(), 1);
        QTest::qWait(600); // the edit's autosave would be due now
        QVERIFY(f.waitIdle());
        QCOMPARE(writesWhilePacking, 0);
        QVERIFY(f.editor->undoStack()->isClean());
        QTRY_COMPARE(saved.count(), 2);
        QVERIFY(CProject::testModelFile(CAppPaths::cachePath() + CVariables::autosaveFilename()));
    }

    // The restored work goes back to the file it was autosaved from, and Save writes there; an
    // autosave that names no file (one written before names were kept) comes back untitled.
    void restoreSession_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("autosave naming its file: the file, saved there") << true;
        QTest::newRow("older autosave naming none: untitled") << false;
    }

    void restoreSession()
    {
        QFETCH(bool, named);
        openShop();
        f.edit();
        f.edit();
        QTRY_VERIFY(!f.editor->saveWorker()->isScheduled());
        const QString autosave = CAppPaths::cachePath() + CVariables::autosaveFilename();
        const QString projectName = autosave + QStringLiteral(".project");
        QTRY_COMPARE(CAutosaver::readProjectFile(projectName), m_shop);
        QVERIFY(CProject::testModelFile(autosave));
        if (!named)
            QVERIFY(QFile::remove(projectName));
        const QByteArray before = ProjectFilesFixture::sha256(m_shop);
        f.build(1);
        f.editor->cacheController()->setDirty(true);

        ModalAnswerer answerer({QStringLiteral("Restore"), QString()});
        QVERIFY(f.editor->tryToRestoreSession());
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text,
                 QStringLiteral("Your last session closed unexpectedly.\nRestore previous session?"));
        QCOMPARE(f.editor->magazine()->pagesCount(), 6);
        QCOMPARE(f.editor->projectFileName(), named ? m_shop : QString());
        QCOMPARE(f.editor->windowTitle(),
                 ProjectFilesFixture::caption(named ? m_shop : QStringLiteral("Untitled project")));
        QVERIFY(f.editor->isWindowModified());
        if (named) {
            QVERIFY(f.editor->saveMagazine());
            QVERIFY(f.waitIdle());
            QCOMPARE(answerer.seen.size(), 1); // no file dialog
            QVERIFY(f.editor->undoStack()->isClean());
            QVERIFY(ProjectFilesFixture::sha256(m_shop) != before);
            QVERIFY(!f.editor->isWindowModified());
        }

        // A truncated autosave asks nothing.
        QFile file(autosave);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
        file.close();
        QVERIFY(!f.editor->tryToRestoreSession());
        f.editor->cacheController()->setDirty(false);
    }

    // editor.qml tells the window when its scene has started.
    void sceneStart()
    {
        QVERIFY(!f.editor->initFinished());
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      f.editor.get());
        static QStringList typeErrors;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) {
                if (message.contains(QLatin1String("TypeError")))
                    typeErrors << message;
            });
        QQuickView view(CContentController::m_instance->qmlEngine(), nullptr);
        view.setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
        qInstallMessageHandler(previous);
        QCOMPARE(view.status(), QQuickView::Ready);
        QVERIFY(f.editor->initFinished());
        QCOMPARE(typeErrors, QStringList());
        CContentController::m_instance->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"),
                                                                                      nullptr);
    }
};

QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
