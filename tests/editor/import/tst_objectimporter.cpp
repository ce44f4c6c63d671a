#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CDatabasesModel.h"
#include "CIntrospection.h"
#include "CObjectImportForm.h"
#include "CObjectImporter.h"
#include "CObjectImporterModule.h"
#include "CPackageArchive.h"
#include "CScriptAdaptor.h"
#include "CScriptArgument.h"
#include "CScriptEntry.h"
#include "CVariables.h"
#include "HostileModels.h"
#include "ImportTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QtTest>

using namespace ImportTest;

namespace {

// "first" shows "third" and takes its page's title as the text; "third" hides "first".
void addScripts(CBase* page, CBase* first, CBase* third)
{
    const CScriptObjectSpec block(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf);
    CScriptEntry shows;
    shows.setSource(CScriptObject(block, first->id()));
    shows.setTarget(CScriptObject(block, third->id()));
    shows.setArguments({CScriptArgument::createPropertyArg(page->id(), QStringLiteral("title"))});
    first->scriptAdaptor()->addEntry(shows);
    CScriptEntry hides;
    hides.setSource(CScriptObject(block, third->id()));
    hides.setTarget(CScriptObject(block, first->id()));
    third->scriptAdaptor()->addEntry(hides);
}

// The other file: a master page and page "1" holding the text "first", the gallery "second"
// (on the database "shared.sqlite" or "fresh.sqlite") and the text "third", with the scripts
// of addScripts when asked.
QByteArray sourceModel(const QString& database, bool component = false, bool scripts = false)
{
    CProject source(nullptr, false);
    CMagazine* magazine = source.magazine();
    if (!component)
        magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
    auto* page = new CPage(QStringLiteral("Source page"));
    magazine->insertChild(page, -1);
    CBlock* first = SelectionFixture::addBlock(page, CBlock::DelegateArticle, "first");
    CBlock* second = SelectionFixture::addBlock(page, CBlock::DelegateGallery, "second");
    CBlock* third = SelectionFixture::addBlock(page, CBlock::DelegateArticle, "third");
    if (scripts)
        addScripts(page, first, third);
    if (!database.isEmpty()) {
        CDatabaseInfo info;
        info.name = QStringLiteral("data");
        info.cachedFile = database;
        magazine->databasesModel()->registerDatabase(info);
        second->setDatabase(database);
    }
    return CXmlData::generateFileContentFromXmlContent(source.generateXmlContent(), false, true);
}

// "<block> · Click → Project · Go to page <page>", as the Actions table makes it: the event and
// the action copied from the catalogue, the page by its id.
CScriptEntry goToPage(const CBase* block, const CMagazine* magazine, const CBase* page)
{
    CScriptEntry entry(CScriptEntry::Connection);
    entry.setSource(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeBlock, CEnums::SubObjectSelf), block->id()));
    CScriptMethod event = CIntrospection::getEventInfo(entry.source().spec(), QStringLiteral("eventItemClicked"));
    event.mutableSpec().setType(CEnums::ObjectTypeBlock);
    entry.setEvent(event);
    entry.setTarget(CScriptObject(CScriptObjectSpec(CEnums::ObjectTypeProject, CEnums::SubObjectSelf), magazine->id()));
    const CScriptMethod action =
        CIntrospection::getActionInfo(entry.target().spec(), QStringLiteral("actionShowObjectById"));
    entry.setAction(action);
    QVector<CScriptArgument> arguments{CScriptArgument::createConstArg(page->id())};
    while (arguments.size() < action.argumentTypes().size())
        arguments << CScriptArgument::createConstArg(QVariant());
    entry.setArguments(arguments);
    return entry;
}

// Another project of three pages: the master page, "Source page" whose block "first" goes to
// itself and to "Second page", and "Second page".
QByteArray pagesModel()
{
    CProject source(nullptr, false);
    CMagazine* magazine = source.magazine();
    magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
    auto* page = new CPage(QStringLiteral("Source page"));
    magazine->insertChild(page, -1);
    auto* second = new CPage(QStringLiteral("Second page"));
    magazine->insertChild(second, -1);
    CBlock* first = SelectionFixture::addBlock(page, CBlock::DelegateArticle, "first");
    first->scriptAdaptor()->addEntry(goToPage(first, magazine, page));
    first->scriptAdaptor()->addEntry(goToPage(first, magazine, second));
    return CXmlData::generateFileContentFromXmlContent(source.generateXmlContent(), false, true);
}

// A component written as the product writes a package: the model saved by the project's save
// road into a folder, packed with that folder's members. Its pages: "pages" empty ones.
bool writeComponent(const QString& file, int pages)
{
    CProject source(nullptr, false);
    for (int i = 0; i < pages; ++i)
        source.magazine()->insertChild(new CPage(QStringLiteral("Empty page")), -1);
    QTemporaryDir staging;
    QString error;
    return staging.isValid() && source.saveToFile(staging.filePath(CVariables::magazineFilename()), false) &&
           CPackageArchive::pack(staging.path(), CPackageArchive::folderMembers(staging.path()), file, {}, &error);
}

// Another project whose first page holds a 3D model block, written as the product writes a
// package: its model in a folder of its own in the media with its buffer and picture.
bool writeModelProject(const QString& file, const QString& folder)
{
    CProject source(nullptr, false);
    // First on its first page, where a component keeps its object.
    auto* page = new CPage(QStringLiteral("Model page"));
    source.magazine()->insertChild(page, -1);
    CBlock* block = SelectionFixture::addBlock(page, CBlock::DelegateModel3D, "model");
    block->delegate()->setProperty("modelFilename", folder + QStringLiteral("/m.gltf"));
    QTemporaryDir staging;
    const auto put = [&staging](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(staging.filePath(name)).absolutePath());
        QFile out(staging.filePath(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    QString error;
    return staging.isValid() && source.saveToFile(staging.filePath(CVariables::magazineFilename()), false)
           && put(folder + "/m.gltf", R"({"asset":{"version":"2.0"},"buffers":[{"uri":"m.bin","byteLength":4}],)"
                                      R"("images":[{"uri":"textures/Base%20Color.png"}]})")
           && put(folder + "/m.bin", "bbbb") && put(folder + "/textures/Base Color.png", "png")
           && CPackageArchive::pack(staging.path(), CPackageArchive::folderMembers(staging.path()), file, {}, &error);
}

} // namespace

class TestObjectImporter : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    CObjectImporterModule* m_module = nullptr;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    CBase* at(const QString& itemPath) const { return m_editor->project()->baseByPath(itemPath); }
    QUndoStack* stack() const { return m_editor->undoStack(); }
    // A component holds its object as the first item of its first page.
    QString package(const QString& name, const QString& database = QString(), bool scripts = false)
    {
        const QString file = path(name);
        QFile::remove(file);
        const QByteArray model = sourceModel(database, name.endsWith(QLatin1String(".vxc")), scripts);
        return HostileModels::writePackage(file, {{CVariables::magazineFilename(), model}}) ? file : QString();
    }
    bool waitForSteps(int count) const
    {
        return QTest::qWaitFor([this, count] { return stack()->count() >= count; }, 20000) && stack()->count() == count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        m_module = CObjectImporterModule::instance();
        QVERIFY(m_module);
    }

    void cleanupTestCase()
    {
        m_module = nullptr;
        SelectionFixture::stopEditor(m_editor);
    }

    void init()
    {
        QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
        stack()->clear();
    }

    // Objects of one page of another project land at the end of the current page, one step;
    // undo takes them away again.
    void twoBlocksIntoTheCurrentPage()
    {
        const QString file = package("other.vxa");
        QVERIFY(!file.isEmpty());
        QVERIFY(m_module->importer()->openProject(file));
        const QStringList before = childTitles(at("1"));
        QVERIFY(m_module->importBases(file, QStringList{"1 0", "1 2"}));
        QVERIFY(waitForSteps(1));
        QCOMPARE(childTitles(at("1")), before + QStringList({"first", "third"}));
        stack()->undo();
        QCOMPARE(childTitles(at("1")), before);
    }

    // The scripts of imported objects name the copies and the page they land on, never the
    // objects they were copied from; undo and redo keep it so.
    void scriptsPointAtTheCopies()
    {
        const QString file = package("scripted.vxa", QString(), true);
        QVERIFY(m_module->importer()->openProject(file));
        CProject* source = m_module->importer()->project();
        QVERIFY(source);
        const QList<unsigned> originals{source->baseByPath("1")->id(), source->baseByPath("1 0")->id(),
                                        source->baseByPath("1 2")->id()};
        CBase* page = at("1");
        const int count = page->childCount();
        QVERIFY(m_module->importBases(file, QStringList{"1 0", "1 2"}));
        QVERIFY(waitForSteps(1));
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(page->childCount(), count + 2);
            CBase* first = page->childAt(count);
            CBase* third = page->childAt(count + 1);
            QCOMPARE(first->title(), QStringLiteral("first"));
            QCOMPARE(third->title(), QStringLiteral("third"));
            QVERIFY(!originals.contains(first->id()) && !originals.contains(third->id()));
            const QList<CScriptEntry> shows = first->scriptAdaptor()->entries();
            const QList<CScriptEntry> hides = third->scriptAdaptor()->entries();
            QCOMPARE(shows.size(), 1);
            QCOMPARE(hides.size(), 1);
            QCOMPARE(shows.first().source().id(), first->id());
            QCOMPARE(shows.first().target().id(), third->id());
            QCOMPARE(shows.first().argument(0).propertyObjId(), page->id());
            QCOMPARE(hides.first().source().id(), third->id());
            QCOMPARE(hides.first().target().id(), first->id());
            stack()->undo();
            QCOMPARE(page->childCount(), count);
            stack()->redo();
        }
    }

    // File > Import... of a page makes it a page of the project: after the selected page (also
    // after the master page), or last with the project selected; never a child of a page. Its
    // "Go to page" to itself goes to the copy, the one to a page left behind goes nowhere and
    // the author is told.
    void importedPageIsAPageOfTheProject_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("landing");
        QTest::newRow("a page selected: after it") << "3" << "4";
        QTest::newRow("the project selected: last") << "" << "11";
        QTest::newRow("the master page selected: after it") << "0" << "1";
    }

    void importedPageIsAPageOfTheProject()
    {
        QFETCH(QString, selected);
        QFETCH(QString, landing);
        const QString file = path("pages.vxa");
        QFile::remove(file);
        QVERIFY(HostileModels::writePackage(file, {{CVariables::magazineFilename(), pagesModel()}}));
        QVERIFY(m_module->importer()->openProject(file));
        m_editor->setSelectedPath(selected);
        QTRY_VERIFY(m_editor->currentPage() == (selected.isEmpty() ? nullptr : at(selected)));
        const int pages = m_editor->magazine()->childCount();
        const QList<CBase*> before = [this] {
            QList<CBase*> list;
            for (int i = 0; i < m_editor->magazine()->childCount(); ++i)
                list << m_editor->magazine()->childAt(i);
            return list;
        }();

        ModalAnswerer answerer;
        QVERIFY(m_module->importBases(file, QStringList{"1"}));
        QVERIFY(waitForSteps(1));
        QTRY_COMPARE(answerer.seen.size(), 1);
        const ModalAnswerer::Seen warning = answerer.seen.first();

        CMagazine* magazine = m_editor->magazine();
        QCOMPARE(magazine->childCount(), pages + 1);
        CBase* page = at(landing);
        QCOMPARE(page->title(), QStringLiteral("Source page"));
        QCOMPARE(page->parentBase(), static_cast<CBase*>(magazine));
        for (CBase* old : before)
            QCOMPARE(old->pageChildCount(), 0);

        const QList<CScriptEntry> entries = page->childAt(0)->scriptAdaptor()->entries();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).target().id(), magazine->id());
        QCOMPARE(entries.at(0).argument(0).getConstValue().toUInt(), page->id());
        QCOMPARE(entries.at(1).argument(0).getConstValue().toUInt(), 0u);
        QVERIFY(warning.text.contains(QLatin1String("not imported")));
        QCOMPARE(warning.informative + warning.details, QStringLiteral("first: Go to page"));

        stack()->undo();
        QCOMPARE(magazine->childCount(), pages);
    }

    // Nothing comes of another file's name, a path that names nothing, or objects of two pages.
    void refusals()
    {
        const QString file = package("other.vxa");
        QVERIFY(m_module->importer()->openProject(file));
        QVERIFY(m_module->importer()->getBases(path("else.vxa"), {"1 0"}).isEmpty());
        QVERIFY(m_module->importer()->getBases(file, {"1 0", "1 9"}).isEmpty());
        QVERIFY(!m_module->importBases(file, QStringList{"1 0", "1 9"}));
        QTest::qWait(50);
        QCOMPARE(stack()->count(), 0);
    }

    // Items dropped on a group at a row go into that group there.
    void dropOnAGroupAtARow()
    {
        const QString file = package("other.vxa");
        QVERIFY(m_module->importer()->openProject(file));
        QVERIFY(m_module->importBases(file, QStringList{"1 1"}, QStringLiteral("1 1"), 1));
        QVERIFY(waitForSteps(1));
        QCOMPARE(childTitles(at("1 1")), QStringList({"G2", "second"}));
    }

    // A component's first item comes in at once, without the import window.
    void componentComesStraightIn()
    {
        const QString file = package("part.vxc");
        const QStringList before = childTitles(at("1"));
        m_module->importProject(file);
        QVERIFY(waitForSteps(1));
        QCOMPARE(childTitles(at("1")), before + QStringList{"first"});
        QVERIFY(!m_module->importForm() || !m_module->importForm()->isVisible());
    }

    // A model's block brings its whole folder from the other project: the buffer and the pictures
    // its model names, not the model's file alone.
    void aModelBlockBringsItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("from another project") << "models.vxa";
        QTest::newRow("as a component") << "models.vxc";
    }

    void aModelBlockBringsItsFolder()
    {
        QFETCH(QString, name);
        const QString folder = name.endsWith(QLatin1String(".vxc")) ? QStringLiteral("0123456789abcdef0123456789abcdef")
                                                                     : QStringLiteral("fedcba9876543210fedcba9876543210");
        const QString file = path(name);
        QFile::remove(file);
        QVERIFY(writeModelProject(file, folder));
        QDir cache(CAppPaths::cachePath() + folder);
        QVERIFY(cache.removeRecursively());
        if (name.endsWith(QLatin1String(".vxc"))) {
            m_module->importProject(file);
        } else {
            QVERIFY(m_module->importer()->openProject(file));
            QVERIFY(m_module->importBases(file, QStringList{"0 0"}));
        }
        QVERIFY(waitForSteps(1));
        QVERIFY(cache.exists(QStringLiteral("m.gltf")));
        QVERIFY(cache.exists(QStringLiteral("m.bin")));
        QVERIFY(cache.exists(QStringLiteral("textures/Base Color.png")));
    }

    // A component that gives nothing says why, in a box and a log line, and adds no undo step.
    void componentGivingNothingSaysWhy_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("reason");
        QTest::newRow("its first page holds no item") << 1 << "Its first page holds no item.";
        QTest::newRow("it holds no page") << 0 << "Its first page holds no item.";
        QTest::newRow("it is no package") << -1 << "The file cannot be read.";
    }

    void componentGivingNothingSaysWhy()
    {
        QFETCH(int, pages);
        QFETCH(QString, reason);
        const QString file = path("empty.vxc");
        QFile::remove(file);
        if (pages >= 0) {
            QVERIFY(writeComponent(file, pages));
        } else {
            QFile junk(file);
            QVERIFY(junk.open(QIODevice::WriteOnly) && junk.write("not a package") > 0);
        }
        const QStringList before = childTitles(at("1"));
        ModalAnswerer answerer;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^component .*empty\\.vxc added nothing")));
        m_module->importProject(file);
        QTRY_COMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("The component \"empty\" adds nothing."));
        QCOMPARE(answerer.seen.first().informative, reason);
        QTest::qWait(50);
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(childTitles(at("1")), before);
    }

    // A project file opens the import window; "Add item" with nothing selected imports nothing.
    void projectOpensTheWindow()
    {
        const QString file = package("other.vxa");
        m_module->importProject(file);
        QVERIFY(m_module->importForm());
        QVERIFY(m_module->importForm()->isVisible());
        QCOMPARE(m_module->importForm()->windowTitle(), QStringLiteral("Import project"));
        QSignalSpy requested(m_module->importForm(), &CObjectImportForm::importRequested);
        m_module->importForm()->addSelectedItems();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().at(1).toStringList(), QStringList());
        m_module->importForm()->hide();
    }

    // A database the open project does not list comes in as a child step and is registered at
    // once; one it lists adds nothing.
    void databases_data()
    {
        QTest::addColumn<bool>("known");
        QTest::newRow("unknown") << false;
        QTest::newRow("known") << true;
    }

    void databases()
    {
        QFETCH(bool, known);
        const QString name = known ? QStringLiteral("shared.sqlite") : QStringLiteral("fresh.sqlite");
        CDatabasesModel* databases = m_editor->magazine()->databasesModel();
        if (known) {
            CDatabaseInfo info;
            info.cachedFile = name;
            QVERIFY(databases->registerDatabase(info));
        }
        const int rows = databases->rowCount();
        const QString file = package("data.vxa", name);
        QVERIFY(m_module->importer()->openProject(file));
        QVERIFY(m_module->importBases(file, QStringList{"1 1"}));
        QVERIFY(waitForSteps(1));
        const QUndoCommand* step = stack()->command(0);
        int created = 0;
        for (int i = 0; i < step->childCount(); ++i)
            created += step->child(i)->text() == QLatin1String("Create new database");
        QCOMPARE(created, known ? 0 : 1);
        QCOMPARE(databases->rowCount(), known ? rows : rows + 1);
        QVERIFY(databases->databaseInfoIndex(name) >= 0);
        stack()->undo();
        QCOMPARE(databases->databaseInfoIndex(name) >= 0, known);
        stack()->redo();
        QVERIFY(databases->databaseInfoIndex(name) >= 0);
    }

    // A model the core cannot load is reported as one from a newer version.
    void newerVersionBox()
    {
        QFile broken(path("broken.mgp"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a model");
        broken.close();
        ModalAnswerer answerer;
        QVERIFY(!m_module->importXml(path("broken.mgp")));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("<h3>This file was created by a newer version of %1</h3>")
                           .arg(QCoreApplication::applicationName()));
    }

    // An old project without bar flags gets the bar-less component in its master page, outside
    // the undo stack.
    void oldProjectGetsItsBars()
    {
        const QString model = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quillora format=\"16\" version=\"2.1\">\n"
            "<object kind=\"magazine\" id=\"1\"><p n=\"title\">old</p>\n"
            "<object kind=\"page\" id=\"2\"><p n=\"title\">Old master</p></object>\n"
            "<object kind=\"page\" id=\"3\"><p n=\"title\">Old page</p></object>\n"
            "</object></quillora>\n");
        QFile file(path("old.mgp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(model.toUtf8());
        file.close();
        QVERIFY(QFileInfo::exists(CAppPaths::resourcesPath() + "compatibility/nobars.vxc"));
        stack()->clear();
        QVERIFY(m_module->importXml(path("old.mgp")));
        CPage* master = m_editor->magazine()->pageAt(0);
        QVERIFY(master);
        QTRY_COMPARE(master->title(), QStringLiteral("Master page"));
        QCOMPARE(stack()->count(), 0);
    }

    // A project in XML form replaces the open one after the save question; its side folder's
    // plain files reach the cache, never over a cached file and never through a link.
    void xmlFormImport()
    {
        CProject source(nullptr, false);
        source.magazine()->insertChild(new CPage(QStringLiteral("Master")), -1);
        source.magazine()->insertChild(new CPage(QStringLiteral("From XML")), -1);
        QFile xml(path("proj.quillorax"));
        QVERIFY(xml.open(QIODevice::WriteOnly));
        xml.write(source.generateXmlContent());
        xml.close();
        QVERIFY(QDir().mkpath(path("proj/folder")));
        const auto write = [](const QString& file, const QByteArray& bytes) {
            QFile out(file);
            return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
        };
        QVERIFY(write(path("proj/m.png"), "media"));
        QVERIFY(write(path("proj/kept.png"), "new"));
        QVERIFY(QFile::link(QStringLiteral("/etc/hostname"), path("proj/link.png")));
        const QString cache = CAppPaths::cachePath();
        QVERIFY(write(cache + "kept.png", "old"));
        QFile::remove(cache + "m.png");
        QFile::remove(cache + "link.png");

        stack()->push(new QUndoCommand(QStringLiteral("unsaved")));
        // "No" is the question's Discard.
        ModalAnswerer answerer({QStringLiteral("No")});
        m_editor->importProjectXml(path("proj.quillorax"));
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(answerer.seen.first().text, QStringLiteral("<h3>Do you want to save the changes?</h3>"));
        QCOMPARE(stack()->count(), 0);
        QVERIFY(m_editor->projectFileName().isEmpty());
        QCOMPARE(m_editor->magazine()->pageAt(1)->title(), QStringLiteral("From XML"));
        QFile media(cache + "m.png");
        QVERIFY(media.open(QIODevice::ReadOnly));
        QCOMPARE(media.readAll(), QByteArray("media"));
        QFile kept(cache + "kept.png");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        QVERIFY(!QFileInfo::exists(cache + "link.png"));
        QVERIFY(!QFileInfo::exists(cache + "folder"));
    }
};

QTEST_MAIN(TestObjectImporter)
#include "tst_objectimporter.moc"
