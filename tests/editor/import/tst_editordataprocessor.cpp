#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"
#include "CAbstractGeneratedClassCommand.h"
#include "CAppPaths.h"
#include "CContentController.h"
#include "CPackageArchive.h"
#include "CVariables.h"
#include "CArticleDelegate.h"
#include "CDnDWidget.h"
#include "CEditorEventsFilter.h"
#include "CBlockProcessor.h"
#include "CDataAnalizer.h"
#include "CDataCollection.h"
#include "CDataProcessor.h"
#include "CDataType.h"
#include "CDelegatesInfo.h"
#include "CEditorDataProcessor.h"
#include "CGenericMapModel.h"
#include "CModelWriter.h"
#include "CSqlActionsProcessor.h"
#include "CStyle.h"
#include "CWebDelegate.h"
#include "ImportTestSupport.h"
#include "ToolTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QTranslator>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>

using namespace ImportTest;

namespace {

// Answers the next modal message box with `button`, ticking its check box first when asked;
// records the box's text in `seen`.
QTimer* answerNextBox(QMessageBox::StandardButton button, QStringList* seen = nullptr, bool tick = false)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, button, seen, tick] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        if (seen)
            seen->append(box->text().isEmpty() ? box->windowTitle() : box->text());
        if (tick && box->checkBox())
            box->checkBox()->setChecked(true);
        box->button(button)->click();
    });
    timer->start(20);
    return timer;
}

// Rows of the table "data" of a database file; -1 when it cannot be read.
int readTable(const QString& file)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("readTable"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT COUNT(*) FROM data"), db);
            if (query.next())
                rows = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("readTable"));
    return rows;
}

// A 3D model keeps its file name in a folder named after its content.
QString hashName(const QString& path)
{
    if (CDataType::type(path) == CDataType::Model3D)
        return QString::fromLatin1(md5sum(path)) + QLatin1Char('/') + QFileInfo(path).fileName();
    return QString::fromLatin1(md5sum(path)) + QLatin1Char('.') + QFileInfo(path).suffix().toLower();
}

} // namespace

class TestEditorDataProcessor : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    CEditorDataProcessor* m_processor = nullptr;

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    CBase* at(const QString& itemPath) const { return m_editor->project()->baseByPath(itemPath); }
    QUndoStack* stack() const { return m_editor->undoStack(); }
    bool waitIdle(int timeout = 120000) const
    {
        return QTest::qWaitFor([this] { return !m_processor->isBusy() && !m_processor->pipeline()->isRunning(); },
                               timeout);
    }
    std::unique_ptr<QQuickView> m_view;

    // What the window hands the processor for a drop, the processor itself kept out.
    struct Handed
    {
        QList<QVariantList> files;
        QList<QVariantList> blockFiles;
    };
    std::unique_ptr<Handed> catchHandOvers()
    {
        auto handed = std::make_unique<Handed>();
        disconnect(m_editor.get(), &CEditor::addDragAndDropFiles, m_processor, nullptr);
        disconnect(m_editor.get(), &CEditor::addDragAndDropFilesBlock, m_processor, nullptr);
        Handed* into = handed.get();
        connect(m_editor.get(), &CEditor::addDragAndDropFiles, this,
                [into](const QStringList& files) { into->files.append({files}); });
        connect(m_editor.get(), &CEditor::addDragAndDropFilesBlock, this,
                [into](CEditorDataProcessor::QueriedFileType type, const QStringList& paths, const QStringList& files) {
                    into->blockFiles.append({int(type), paths, files});
                });
        return handed;
    }
    void restoreHandOvers()
    {
        disconnect(m_editor.get(), &CEditor::addDragAndDropFiles, this, nullptr);
        disconnect(m_editor.get(), &CEditor::addDragAndDropFilesBlock, this, nullptr);
        connect(m_editor.get(), &CEditor::addDragAndDropFiles, m_processor, &CEditorDataProcessor::processAddFiles);
        connect(m_editor.get(), &CEditor::addDragAndDropFilesBlock, m_processor, &CEditorDataProcessor::addFiles);
    }

    void startOnAnEmptyCache()
    {
        QVERIFY(CContentController::emptyCache());
        CDataCollection::instance()->clear();
    }

    // The files of the cache folder that a package may hold.
    QSet<QString> cacheMembers() const
    {
        QSet<QString> names;
        for (const CPackageArchive::Member& member : CPackageArchive::folderMembers(CAppPaths::cachePath()))
            names.insert(member.name);
        names.remove(CVariables::magazineFilename());
        return names;
    }

    // Saves the project through the editor's save into a new file and lists the file's members.
    QSet<QString> saveAndList()
    {
        static int saves = 0;
        const QString file = path(QStringLiteral("saved-%1.vxa").arg(++saves));
        QSignalSpy saved(m_editor.get(), &CEditor::saveFinished);
        if (!m_editor->saveCachePackage(file) || !saved.wait(60000) || !saved.first().at(0).toBool())
            return {};
        QList<CPackageArchive::Member> members;
        QString error;
        CPackageArchive::list(file, &members, &error);
        QSet<QString> names;
        for (const CPackageArchive::Member& member : qAsConst(members))
            names.insert(member.name);
        return names;
    }

    CGenericMapModel* pointsOf(const QString& itemPath) const
    {
        auto* block = qobject_cast<CBlock*>(at(itemPath));
        return block && block->processor() ? block->processor()->mapModel() : nullptr;
    }

    // The objects that typed requests target, on pages 3 and 4: diorama "3 0", PDF viewer
    // "3 1", video "3 2", animation "3 3", 3D model "3 4", controls "3 5", table "3 6",
    // audio "3 7", gallery "4 0".
    void buildTargets()
    {
        SelectionFixture::build(m_editor.get());
        CBase* three = m_editor->magazine()->childAt(3);
        for (CBlock::DelegateEnum kind :
             {CBlock::DelegateDiorama, CBlock::DelegatePdfViewer, CBlock::DelegateVideo, CBlock::DelegateAnimation,
              CBlock::DelegateModel3D, CBlock::DelegateControls, CBlock::DelegateTable, CBlock::DelegateAudio})
            SelectionFixture::addBlock(three, kind, "target");
        SelectionFixture::addBlock(m_editor->magazine()->childAt(4), CBlock::DelegateGallery, "gallery");
        m_editor->contentModel()->updateIds();
        m_editor->contentModel()->reset();
        QVERIFY(QTest::qWaitFor([this] { return m_editor->selectedPaths() == QStringList{"0"}; }));
        SelectionFixture::display(1);
        QVERIFY(QTest::qWaitFor([this] { return m_editor->currentPage() == at("1"); }));
        stack()->clear();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        m_processor = m_editor->dataProcessor();
        QVERIFY(m_processor);
        QDir().mkpath(CAppPaths::cachePath());
        for (const char* name : {"a.png", "b.png", "c.png", "folder/d.png", "folder/e.png", "x.png"})
            QVERIFY(!writePicture(m_dir.path(), name, 40 + int(qstrlen(name)), 30, "png").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "song.mp3", randomBytes(2000)).isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "user.qml", "import QtQuick 2.15\nItem {}\n").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "cube.obj", "v 0 0 0\n").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "data.sqlite", randomBytes(512)).isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "notes.txt", "some notes").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "anim.json", "{\"w\": 10, \"h\": 20, \"fr\": 30}").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "old.vxa", "?").isEmpty());
        QVERIFY(writePdf(path("doc.pdf"), 1));
        QVERIFY(writePdf(path("TWO.PDF"), 2));
    }

    void cleanupTestCase()
    {
        m_processor = nullptr;
        CContentController::setView(nullptr);
        m_view.reset();
        SelectionFixture::stopEditor(m_editor);
    }

    void init() { buildTargets(); }

    // One file per request type: the command it pushes, the property it sets on its targets and
    // what fileHashed reports.
    void typedRequest_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("commandId"); // -1: nothing pushed
        QTest::addColumn<int>("property");
        QTest::addColumn<QString>("owner"); // where the property lives: base, style or delegate

        const struct
        {
            int type;
            const char* file;
            const char* target;
            int commandId;
            int property;
            const char* owner;
        } rows[] = {
            {0, "a.png", "1 0", -1, -1, ""},
            {1, "a.png", "1 0", 20, 9, "style"},
            {2, "a.png", "1 0", 20, 19, "style"},
            {3, "a.png", "1 0", 20, 22, "style"},
            {4, "a.png", "1 0", 20, 26, "style"},
            {5, "a.png", "1", 20, 65, "style"},
            {6, "a.png", "1", 20, 67, "style"},
            {7, "a.png", "1", 19, 0, "magazine"},
            {8, "a.png", "1", 19, 1, "magazine"},
            {9, "a.png", "1", 18, 9, "base"},
            {10, "doc.pdf", "1", -1, -1, ""},
            {11, "a.png", "1", -1, -1, ""},
            {12, "a.png", "1", -1, -1, ""},
            {15, "user.qml", "1 0", 18, 2, "base"},
            {16, "cube.obj", "3 4", 16, 0, "delegate"},
            {17, "a.png", "3 4", -1, -1, ""},
            {19, "anim.json", "3 3", 16, 5, "delegate"},
            {20, "song.mp3", "3 7", 16, 0, "delegate"},
            {22, "doc.pdf", "3 1", 16, 0, "delegate"},
            {24, "a.png", "3 0", 16, 6, "delegate"},
            {27, "a.png", "3 6", -1, -1, ""},
            {28, "a.png", "3 4", 16, 1, "delegate"},
            {29, "a.png", "3 4", 16, 2, "delegate"},
            {30, "a.png", "3 4", 16, 3, "delegate"},
            {31, "a.png", "3 5", 16, 11, "delegate"},
            {32, "a.png", "3 5", 16, 12, "delegate"},
        };
        for (const auto& row : rows)
            QTest::addRow("%d %s", row.type, row.file) << row.type << QString::fromLatin1(row.file)
                                                       << QString::fromLatin1(row.target) << row.commandId
                                                       << row.property << QString::fromLatin1(row.owner);
    }

    void typedRequest()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(int, commandId);
        QFETCH(int, property);
        QFETCH(QString, owner);
        QSignalSpy hashed(m_processor, &CEditorDataProcessor::fileHashed);
        QSignalSpy busy(m_processor, &CEditorDataProcessor::busyChanged);
        QSignalSpy forRequest(m_processor, &CEditorDataProcessor::fileHashedForRequest);
        // Another object is current when the result arrives: the request's own targets get it.
        m_editor->setSelectedPath(QStringLiteral("2 0"));
        m_processor->cacheFiles(CEditorDataProcessor::QueriedFileType(type), {target}, {path(file)});
        QVERIFY(waitIdle());
        QCOMPARE(hashed.count(), 1);
        QCOMPARE(forRequest.count(), 1);
        QCOMPARE(int(forRequest.first().at(0).value<CEditorDataProcessor::QueriedFileType>()), type);
        QCOMPARE(forRequest.first().at(1).toStringList(), QStringList{target});
        const QString expected = hashName(path(file));
        QCOMPARE(hashed.first().at(0).toString(), path(file));
        QCOMPARE(hashed.first().at(1).toString(), expected);
        QCOMPARE(busy.count(), 2); // busy once, idle once
        if (commandId < 0) {
            QCOMPARE(stack()->count(), 0);
            return;
        }
        QCOMPARE(stack()->count(), 1);
        const auto* command = dynamic_cast<const CAbstractGeneratedClassCommand*>(stack()->command(0));
        QVERIFY(command);
        QCOMPARE(command->id(), commandId);
        QCOMPARE(command->propertyIndex(), property);
        if (owner == QLatin1String("magazine"))
            return; // the project style, whatever the targets
        CBase* base = at(target);
        const CAbstractGeneratedClass* holder = base;
        if (owner == QLatin1String("style"))
            holder = base->style();
        else if (owner == QLatin1String("delegate"))
            holder = static_cast<CBlock*>(base)->delegate();
        QCOMPARE(holder->getProperty(property), expected);
        stack()->undo();
        QVERIFY(holder->getProperty(property) != expected);
    }

    // The processing log says what became of each file: a refused one with its reason, an added
    // one as finished, and the blocks of a typed request by the request's purpose.
    void logRows_data()
    {
        QTest::addColumn<int>("type"); // -1: a files addition
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("rows"); // %1 the file's path

        QTest::newRow("a refused file")
            << -1 << "empty.jpg" << ""
            << QStringList{"T Analize object (%1)... refused: the file is empty"};
        QTest::newRow("a finished file")
            << -1 << "logged/added.png" << ""
            << QStringList{"T Analize object (%1)... finished", "T Hashing block ( %2 %1)... finished"};
        QTest::newRow("a typed request")
            << int(CEditorDataProcessor::QueriedMapModelAddOrSetImage) << "logged/typed.png" << "4 0"
            << QStringList{"T Analize object (%1)... finished",
                           "T Hashing block ( QueriedMapModelAddOrSetImage %1)... finished",
                           "T Check block (QueriedMapModelAddOrSetImage %1) for converting needed... finished"};
    }

    void logRows()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(QStringList, rows);
        if (!QFileInfo::exists(path(file))) {
            QVERIFY(!(file.endsWith(QLatin1String(".png")) ? writePicture(m_dir.path(), file, 33, 22, "png")
                                                           : writeFile(m_dir.path(), file, QByteArray()))
                         .isEmpty());
        }
        const auto lines = [] {
            QFile log(CAppPaths::cachePath() + QStringLiteral("dataProcessing.log"));
            if (!log.open(QIODevice::ReadOnly))
                return QStringList();
            static const QRegularExpression stamp(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d\\(\\d{3}\\) - "),
                                                  QRegularExpression::MultilineOption);
            return QString::fromUtf8(log.readAll()).replace(stamp, QStringLiteral("T ")).split(QLatin1Char('\n'));
        };
        const int before = lines().size();
        ModalAnswerer boxes; // the box that names a refused file
        if (type < 0)
            m_processor->processAddFiles({path(file)});
        else
            m_processor->cacheFiles(CEditorDataProcessor::QueriedFileType(type), {target}, {path(file)});
        QVERIFY(waitIdle());
        // The box that names a refused file comes once the run is over.
        QTest::qWait(200);
        const QStringList written = lines().mid(qMax(0, before - 1));
        for (const QString& row : qAsConst(rows))
            QVERIFY2(written.contains(QString(row)
                                          .replace(QLatin1String("%1"), path(file))
                                          .replace(QLatin1String("%2"),
                                                   CDelegatesInfo::typeToString(CBlock::DelegateArticle))),
                     qPrintable(written.join(QLatin1Char('\n'))));
        QVERIFY2(written.filter(QStringLiteral(" none ")).isEmpty(), qPrintable(written.join(QLatin1Char('\n'))));
    }

    // A video's point carries the name of the file the author chose, and the widget inspector's
    // list shows that name, not the cache name, whether the video came by its block's request or
    // by an addition that made the block.
    void videoPointsCarryTheChosenName_data()
    {
        QTest::addColumn<bool>("request");
        QTest::newRow("the video block's request") << true;
        QTest::newRow("a files addition") << false;
    }

    void videoPointsCarryTheChosenName()
    {
        QFETCH(bool, request);
        ToolFolder tools;
        tools.add(QStringLiteral("ffmpeg"));
        QSettings().setValue(QStringLiteral("dontAskMp4"), true);
        QSettings().setValue(QStringLiteral("mp4"), false);
        const QString clip = path(QStringLiteral("my holiday.mp4"));
        if (!QFileInfo::exists(clip))
            QVERIFY(writeVideo(clip, 3, 10, QStringLiteral("160x120")));
        QString blockPath = QStringLiteral("3 2");
        if (request) {
            m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateVideoFile, {blockPath}, {clip});
        } else {
            m_processor->processAddFiles({clip});
        }
        QVERIFY(waitIdle());
        if (!request) {
            CBase* page = at(QStringLiteral("1"));
            CBlock* added = qobject_cast<CBlock*>(page->children().constLast());
            QVERIFY(added && added->delegateType() == CBlock::DelegateVideo);
            blockPath = added->path();
        }
        CGenericMapModel* points = pointsOf(blockPath);
        QVERIFY(points && points->rowCount() > 0);
        const int row = points->rowCount() - 1;
        QCOMPARE(points->getData(row, CGenericMapModel::ColumnFile).toString(), hashName(clip));
        QCOMPARE(points->getData(row, CGenericMapModel::ColumnText).toString(), QStringLiteral("my holiday.mp4"));
        // The still beside the cached copy, which the block shows while editing.
        QVERIFY(QFileInfo::exists(CAppPaths::cachePath() + hashName(clip) + QStringLiteral(".jpeg")));

        m_editor->setSelectedPath(blockPath);
        auto* list = m_editor->findChild<QTableView*>(QStringLiteral("delegateVideoMapView"));
        QVERIFY(list);
        QTRY_VERIFY(list->model() && list->model()->rowCount() == points->rowCount());
        const QModelIndex shown = list->model()->index(row, CGenericMapModel::ColumnFile);
        QCOMPARE(shown.data().toString(), QStringLiteral("my holiday.mp4"));
        QCOMPARE(shown.data(Qt::ToolTipRole).toString(), hashName(clip));
        QVERIFY(list->isColumnHidden(CGenericMapModel::ColumnText));
    }

    // A gallery's points carry the names of the files the author chose, and the widget
    // inspector's list shows those names, the cache name in the tool tip, whichever road the
    // pictures came by. The names go where a gallery keeps nothing else (its points' keys): the
    // texts stay the author's labels, and a diorama's image request leaves its pins' keys alone.
    void galleryPointsCarryTheChosenNames_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("the gallery's request") << "request";
        QTest::newRow("a replaced picture") << "replace";
        QTest::newRow("a files addition") << "addition";
        QTest::newRow("a diorama's request") << "diorama";
    }

    void galleryPointsCarryTheChosenNames()
    {
        QFETCH(QString, road);
        const auto request = CEditorDataProcessor::QueriedMapModelAddOrSetImage;
        QString blockPath = road == QLatin1String("diorama") ? QStringLiteral("3 0") : QStringLiteral("4 0");
        CGenericMapModel* points = pointsOf(blockPath);
        QVERIFY(points);
        int first = points->rowCount();
        QStringList files{path("a.png"), path("folder/d.png")};
        if (road == QLatin1String("request")) {
            m_processor->cacheFiles(request, {blockPath}, files);
        } else if (road == QLatin1String("replace")) {
            m_processor->cacheFiles(request, {blockPath}, {path("a.png")});
            QVERIFY(waitIdle());
            files = QStringList{path("x.png")};
            m_processor->cacheFiles(request, {blockPath + QLatin1Char(':') + QString::number(first)}, files);
        } else if (road == QLatin1String("addition")) {
            files = QStringList{path("b.png")};
            m_processor->processAddFiles(files);
        } else {
            files = QStringList{path("c.png")};
            m_processor->cacheFiles(request, {blockPath}, files);
        }
        QVERIFY(waitIdle());
        if (road == QLatin1String("addition")) {
            auto* added = qobject_cast<CBlock*>(at(QStringLiteral("1"))->children().constLast());
            QVERIFY(added && added->delegateType() == CBlock::DelegateGallery);
            blockPath = added->path();
            points = pointsOf(blockPath);
            first = 0;
        }
        QVERIFY(points);
        QCOMPARE(points->rowCount(), first + files.size());
        for (int i = 0; i < files.size(); ++i) {
            const int row = first + i;
            const QString chosen = road == QLatin1String("diorama") ? QString() : QFileInfo(files.at(i)).fileName();
            QCOMPARE(points->getData(row, CGenericMapModel::ColumnFile).toString(), hashName(files.at(i)));
            QCOMPARE(points->getData(row, CGenericMapModel::ColumnKey).toString(), chosen);
            QCOMPARE(points->getData(row, CGenericMapModel::ColumnText).toString(), QString());
        }
        if (road == QLatin1String("diorama"))
            return;

        m_editor->setSelectedPath(blockPath);
        auto* list = m_editor->findChild<QTableView*>(QStringLiteral("delegateGalleryMapView"));
        QVERIFY(list);
        QTRY_VERIFY(list->model() && list->model()->rowCount() == points->rowCount());
        for (int i = 0; i < files.size(); ++i) {
            const QModelIndex shown = list->model()->index(first + i, CGenericMapModel::ColumnFile);
            QCOMPARE(shown.data().toString(), QFileInfo(files.at(i)).fileName());
            QCOMPARE(shown.data(Qt::ToolTipRole).toString(), hashName(files.at(i)));
        }
    }

    // The animation's dialog also offers Lottie files, just before every file.
    void animationDialogOffersLottie()
    {
        QStringList filters;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                watch.stop();
                filters = dialog->nameFilters();
                dialog->reject();
            }
        });
        watch.start(20);
        QVERIFY(!m_processor->browseForFile(CEditorDataProcessor::QueriedDelegateAnimationFile, {"3 3"}));
        QVERIFY(filters.size() >= 3);
        QCOMPARE(filters.mid(filters.size() - 2),
                 QStringList({"Lottie animations (*.json)", "All files (*)"}));
        QVERIFY(!m_processor->browseForFile(CEditorDataProcessor::QueriedDelegateAnimationFile, {}));
        QCOMPARE(stack()->count(), 0);
    }

    // Several files of a gallery request are one run and one step; a target ending in ":2"
    // replaces that point's image instead of adding one.
    void galleryRequests()
    {
        CGenericMapModel* points = pointsOf("4 0");
        QVERIFY(points);
        const int before = points->rowCount();
        m_processor->cacheFiles(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {"4 0"},
                                {path("a.png"), path("b.png"), path("c.png")});
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Added 3 images"));
        QCOMPARE(points->rowCount(), before + 3);
        QStringList files;
        for (int row = before; row < points->rowCount(); ++row)
            files << points->getData(row, CGenericMapModel::ColumnFile).toString();
        QCOMPARE(files, QStringList({hashName(path("a.png")), hashName(path("b.png")), hashName(path("c.png"))}));

        m_processor->cacheFiles(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {"4 0:" + QString::number(before + 1)},
                                {path("x.png")});
        QVERIFY(waitIdle());
        QCOMPARE(points->rowCount(), before + 3);
        QCOMPARE(points->getData(before + 1, CGenericMapModel::ColumnFile).toString(), hashName(path("x.png")));
    }

    // A new gallery asks for its images at once; the picked one becomes its first image, one
    // step after the block's own.
    void newGalleryTakesThePickedImage()
    {
        ModalAnswerer answerer({path("b.png")});
        QStringList filters;
        answerer.onShown = [&filters](QWidget* dialog) { filters = static_cast<QFileDialog*>(dialog)->nameFilters(); };
        m_editor->addBlock(CBlock::DelegateGallery);
        QCOMPARE(answerer.seen.size(), 1);
        QCOMPARE(filters, CDataType::dataTypeFilter(int(CDataType::Image) | int(CDataType::Pdf)));
        CBlock* block = m_editor->currentBlock();
        QVERIFY(block && block->delegateType() == CBlock::DelegateGallery);
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 2);
        CGenericMapModel* points = pointsOf(block->path());
        QVERIFY(points && points->rowCount() > 0);
        QCOMPARE(points->getData(points->rowCount() - 1, CGenericMapModel::ColumnFile).toString(),
                 hashName(path("b.png")));
    }

    // A block made only to receive a file goes again when the file typed into its dialog is
    // refused: the page is as it was, with no step and no modified mark; an accepted file stays.
    void aNewBlockWhoseFileIsRefusedGoesAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("kept");
        QTest::newRow("a sound named .aiff") << int(CBlock::DelegateAudio) << "tone.aiff" << false;
        QTest::newRow("a sound named .aif") << int(CBlock::DelegateAudio) << "tone.aif" << false;
        QTest::newRow("an empty picture") << int(CBlock::DelegateGallery) << "empty.png" << false;
        QTest::newRow("a sound it plays") << int(CBlock::DelegateAudio) << "song.mp3" << true;
    }

    void aNewBlockWhoseFileIsRefusedGoesAgain()
    {
        QFETCH(int, kind);
        QFETCH(QString, file);
        QFETCH(bool, kept);
        if (!QFileInfo::exists(path(file)))
            QVERIFY(!writeFile(m_dir.path(), file, file.startsWith("empty") ? QByteArray() : randomBytes(2000)).isEmpty());
        const int itemsBefore = at("1")->childCount();
        ModalAnswerer answerer({path(file)});
        m_editor->addBlock(CBlock::DelegateEnum(kind));
        QVERIFY(answerer.seen.size() >= 1);
        QVERIFY(waitIdle());
        QCOMPARE(at("1")->childCount(), itemsBefore + (kept ? 1 : 0));
        QCOMPARE(stack()->count(), kept ? 2 : 0);
        QCOMPARE(stack()->isClean(), !kept);
        if (!kept) {
            // The box names the file and why.
            QTRY_COMPARE(answerer.seen.size(), 2);
            const ModalAnswerer::Seen& box = answerer.seen.at(1);
            const QString said = box.text + QLatin1Char('\n') + box.informative + QLatin1Char('\n') + box.details;
            QVERIFY2(said.contains(file + QStringLiteral(": ")), qPrintable(said));
        }
    }

    // A picture that is empty or does not decode becomes nothing, whether it comes by the
    // gallery's file dialog or by Insert > Select file: a box names the file and no step is made.
    void unreadablePicturesAreRefused_data()
    {
        QTest::addColumn<bool>("gallery");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // a real picture when empty and `added`
        QTest::addColumn<bool>("added");
        QByteArray noise(3000, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char& byte : noise)
            byte = char(generator.bounded(256));
        noise[0] = 'x'; // no picture format's signature, whatever the seed gives
        for (const bool gallery : {true, false}) {
            const char* route = gallery ? "gallery" : "Insert > Select file";
            QTest::addRow("%s: a zero-byte png is refused", route) << gallery << "zero.png" << QByteArray() << false;
            QTest::addRow("%s: random bytes named jpg are refused", route) << gallery << "noise.jpg" << noise << false;
            QTest::addRow("%s: a valid png is added", route) << gallery << "valid.png" << QByteArray() << true;
        }
    }

    void unreadablePicturesAreRefused()
    {
        QFETCH(bool, gallery);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, added);
        const QString file = added ? writePicture(m_dir.path(), "pictures/" + name, 30, 20, "png")
                                   : writeFile(m_dir.path(), "pictures/" + name, content);
        QVERIFY(!file.isEmpty());
        CGenericMapModel* points = pointsOf("4 0");
        QVERIFY(points);
        const int pointsBefore = points->rowCount();
        const int itemsBefore = at("1")->childCount();
        ModalAnswerer answerer({file});
        if (gallery) {
            QVERIFY(m_processor->browseForFile(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {"4 0"}));
        } else {
            auto* select = m_editor->findChild<QAction*>(QStringLiteral("actionSelect"));
            QVERIFY(select);
            select->trigger();
        }
        QVERIFY(waitIdle());
        // The box comes once the run is over.
        QTest::qWait(200);
        QCOMPARE(stack()->count(), added ? 1 : 0);
        QCOMPARE(points->rowCount(), pointsBefore + (gallery && added ? 1 : 0));
        QCOMPARE(at("1")->childCount(), itemsBefore + (!gallery && added ? 1 : 0));
        QStringList boxes;
        for (const ModalAnswerer::Seen& seen : qAsConst(answerer.seen)) {
            if (!seen.fileDialog)
                boxes << seen.text + QLatin1Char('\n') + seen.informative + seen.details;
        }
        if (added) {
            QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(boxes.size(), 1);
            QVERIFY2(boxes.first().contains(name), qPrintable(boxes.first()));
        }
    }

    // A 3D model comes into a folder of its own, named after its content, under its own name,
    // with the files it refers to at the places it names them (in the case it writes them); a
    // binary glTF file comes as glTF with its buffer and picture. Models of the 3D import
    // library's public test set.
    void modelsKeepTheirFiles_data()
    {
        QTest::addColumn<QString>("source"); // under the test models' folder
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("beside");
        QTest::newRow("a Collada file keeps its texture") << "Collada/duck.dae" << "duck.dae" << QStringList{"duckCM.tga"};
        QTest::newRow("a glTF file keeps its buffer and picture")
            << "glTF2/BoxTextured-glTF/BoxTextured.gltf" << "BoxTextured.gltf"
            << QStringList{"BoxTextured0.bin", "CesiumLogoFlat.png"};
        QTest::newRow("a binary glTF file becomes glTF with its buffer and picture")
            << "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb" << "BoxTextured.gltf"
            << QStringList{"BoxTextured.bin", "BoxTextured_0.png"};
        QTest::newRow("a 3DS file keeps its texture under the name it writes")
            << "3DS/cube_with_diffuse_texture.3DS" << "cube_with_diffuse_texture.3DS" << QStringList{"TEST.PNG"};
        QTest::newRow("an OBJ file keeps its material library and what that names")
            << "OBJ/spider.obj" << "spider.obj"
            << QStringList{"SpiderTex.jpg", "drkwood2.jpg", "engineflare1.jpg", "spider.mtl", "wal67ar_small.jpg",
                           "wal69ar_small.jpg"};
        QTest::newRow("an STL file stands alone") << "STL/Spider_ascii.stl" << "Spider_ascii.stl" << QStringList{};
    }

    void modelsKeepTheirFiles()
    {
        QFETCH(QString, source);
        QFETCH(QString, model);
        QFETCH(QStringList, beside);
        const QString file = QStringLiteral("/usr/share/assimp/models/") + source;
        QVERIFY2(QFileInfo(file).isFile(), "the 3D import library's test models are not installed");
        m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateModel3DModel, {"3 4"}, {file});
        QVERIFY(waitIdle());
        const QString name = static_cast<CBlock*>(at("3 4"))->delegate()->property("modelFilename").toString();
        // A model that names no file is named by its bytes alone; one that does, by them with its files'.
        const QString hash = name.section(QLatin1Char('/'), 0, 0);
        QCOMPARE(name, hash + QLatin1Char('/') + model);
        // (A binary glTF file holds its buffer and pictures itself.)
        const bool namesFiles = !beside.isEmpty() && !source.endsWith(QLatin1String(".glb"));
        QCOMPARE(hash == QString::fromLatin1(md5sum(file)), !namesFiles);
        const QDir folder(CAppPaths::cachePath() + hash);
        QStringList files = folder.entryList(QDir::Files);
        files.sort();
        beside << model;
        beside.sort();
        QCOMPARE(files, beside);
    }

    // A model imported again after its texture was repainted shows the new picture, in a folder of
    // its own: the block that showed the old one keeps it.
    void aRepaintedTextureComesWithTheModelAgain()
    {
        const QByteArray obj = "mtllib box.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nusemtl m\nf 1/1 2/1 3/1\n";
        const QString model = writeFile(m_dir.path(), "repainted/box.obj", obj);
        QVERIFY(!writeFile(m_dir.path(), "repainted/box.mtl", "newmtl m\nmap_Kd paint.png\n").isEmpty());
        auto* block = static_cast<CBlock*>(at("3 4"));
        QStringList folders;
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::blue)}) {
            QImage paint(8, 8, QImage::Format_RGB32);
            paint.fill(colour);
            QVERIFY(paint.save(m_dir.filePath(QStringLiteral("repainted/paint.png"))));
            m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateModel3DModel, {"3 4"}, {model});
            QVERIFY(waitIdle());
            const QString name = block->delegate()->property("modelFilename").toString();
            QVERIFY(name.endsWith(QLatin1String("/box.obj")));
            folders << name.section(QLatin1Char('/'), 0, 0);
            const QImage copied(CAppPaths::cachePath() + folders.last() + QStringLiteral("/paint.png"));
            QCOMPARE(copied.pixelColor(4, 4), colour);
        }
        QVERIFY(folders.first() != folders.last());
        QCOMPARE(QImage(CAppPaths::cachePath() + folders.first() + QStringLiteral("/paint.png")).pixelColor(4, 4),
                 QColor(Qt::red));
    }

    // A model whose pictures are missing is still taken (it draws in its materials' colours); the
    // author is told which files it names that were not found.
    void missingFilesOfAModelAreNamed()
    {
        QFile collada(QStringLiteral("/usr/share/assimp/models/Collada/duck.dae"));
        QVERIFY2(collada.open(QIODevice::ReadOnly), "the 3D import library's test models are not installed");
        const QString file = writeFile(m_dir.path(), "bare/duck.dae", collada.readAll());
        auto* block = static_cast<CBlock*>(at("3 4"));
        ModalAnswerer answerer;
        m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateModel3DModel, {"3 4"}, {file});
        QVERIFY(waitIdle());
        QTRY_COMPARE(answerer.seen.size(), 1);
        const QString box = answerer.seen.first().text + QLatin1Char('\n') + answerer.seen.first().informative
                            + answerer.seen.first().details;
        QVERIFY2(box.contains(QLatin1String("duck.dae: ./duckCM.tga")), qPrintable(box));
        QVERIFY(block->delegate()->property("modelFilename").toString().endsWith(QLatin1String("/duck.dae")));
    }

    // A model the 3D view cannot show becomes no block content: the author is told which file and
    // why when the request is over.
    void unreadableModelsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: the test set's glTF file alone
        QTest::addColumn<QString>("reason");
        QByteArray noise(3000, Qt::Uninitialized);
        QRandomGenerator generator(11);
        for (char& byte : noise)
            byte = char(generator.bounded(256));
        noise[0] = 'x'; // no model format's signature, whatever the seed gives
        QTest::newRow("random bytes named dae") << "noise.dae" << noise << "not a 3D model of the kind its name says";
        QTest::newRow("random bytes named 3ds") << "noise.3ds" << noise << "not a 3D model of the kind its name says";
        QTest::newRow("random bytes named fbx") << "noise.fbx" << noise << "not a 3D model of the kind its name says";
        QTest::newRow("random bytes named glb") << "noise.glb" << noise << "no binary glTF 2 model";
        QTest::newRow("a glTF file without its buffer") << "BoxTextured.gltf" << QByteArray()
                                                        << "not beside it (BoxTextured0.bin)";
    }

    void unreadableModelsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        if (content.isEmpty()) {
            QFile gltf(QStringLiteral("/usr/share/assimp/models/glTF2/BoxTextured-glTF/BoxTextured.gltf"));
            QVERIFY2(gltf.open(QIODevice::ReadOnly), "the 3D import library's test models are not installed");
            content = gltf.readAll();
        }
        const QString file = writeFile(m_dir.path(), "models/" + name, content);
        QVERIFY(!file.isEmpty());
        auto* block = static_cast<CBlock*>(at("3 4"));
        const QVariant before = block->delegate()->property("modelFilename");
        ModalAnswerer answerer;
        m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateModel3DModel, {"3 4"}, {file});
        QVERIFY(waitIdle());
        QTRY_COMPARE(answerer.seen.size(), 1);
        const QString box = answerer.seen.first().text + QLatin1Char('\n') + answerer.seen.first().informative
                            + answerer.seen.first().details;
        QVERIFY2(box.contains(name) && box.contains(reason), qPrintable(box));
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(block->delegate()->property("modelFilename"), before);
    }

    // A new chart gets a database of sample rows, set in the step after the block's creation and
    // listed under a name in the author's language; undoing that step leaves the chart without it.
    void newChartGetsSampleRows_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << "" << "-Sample";
        QTest::newRow("Russian") << "magazine_ru" << "-Образец";
    }

    void newChartGetsSampleRows()
    {
        QFETCH(QString, translation);
        QFETCH(QString, suffix);
        QTranslator translator;
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation, qEnvironmentVariable("QUILLORA_BIN")));
            QCoreApplication::installTranslator(&translator);
        }
        const auto untranslate = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        m_editor->addBlock(CBlock::DelegateCharts);
        CBlock* block = m_editor->currentBlock();
        QVERIFY(block && block->delegateType() == CBlock::DelegateCharts);
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 2);
        if (translation.isEmpty())
            QCOMPARE(stack()->text(1), QStringLiteral("Create new database"));
        const QString database = block->database();
        QVERIFY2(database.endsWith(QLatin1String(".sqlite")), qPrintable(database));
        QVERIFY(QFileInfo(CAppPaths::cachePath() + database).size() > 0);
        QVERIFY(readTable(CAppPaths::cachePath() + database) > 0);
        QString name;
        for (const CDatabaseInfo& info : CSqlActionsProcessor::instance()->databases()) {
            if (info.cachedFile == database)
                name = info.name;
        }
        QCOMPARE(name, QStringLiteral("%1.%2").arg(block->id()).arg(block->title()) + suffix);
        stack()->undo();
        QVERIFY(block->database() != database);
    }

    // A gallery turns a PDF into its page images whichever request a drop chose for it, so the
    // name's case decides nothing the author sees.
    void pdfOnAGallery_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("as a PDF request") << int(CEditorDataProcessor::QueriedDelegatePdfFile) << "TWO.PDF";
        QTest::newRow("as an image request") << int(CEditorDataProcessor::QueriedMapModelAddOrSetImage) << "TWO.PDF";
    }

    void pdfOnAGallery()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        ToolFolder tools;
        tools.add("mutool");
        CGenericMapModel* points = pointsOf("4 0");
        QVERIFY(points);
        const int before = points->rowCount();
        m_processor->cacheFiles(CEditorDataProcessor::QueriedFileType(type), {"4 0"}, {path(file)});
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(points->rowCount(), before + 2);
        for (int row = before; row < points->rowCount(); ++row) {
            const QString image = points->getData(row, CGenericMapModel::ColumnFile).toString();
            QVERIFY2(CDataType::type(image).testFlag(CDataType::Image), qPrintable(image));
        }
    }

    // A diorama background and its size are one step: one undo takes back all three values.
    void dioramaBackground()
    {
        const auto* delegate = static_cast<CBlock*>(at("3 0"))->delegate();
        const QStringList before{delegate->getProperty(13), delegate->getProperty(14), delegate->getProperty(0)};
        m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateDioramaBackground, {"3 0"}, {path("a.png")});
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->command(0)->childCount(), 3);
        QCOMPARE(delegate->getProperty(13), QStringLiteral("45"));
        QCOMPARE(delegate->getProperty(14), QStringLiteral("30"));
        QCOMPARE(delegate->getProperty(0), hashName(path("a.png")));
        stack()->undo();
        QCOMPARE(QStringList({delegate->getProperty(13), delegate->getProperty(14), delegate->getProperty(0)}), before);
    }

    // A database file becomes a new database of the project and the block's database, in one
    // step; with no target the step still registers the database.
    void databaseFile_data()
    {
        QTest::addColumn<QStringList>("targets");
        QTest::newRow("on a table block") << QStringList{"3 6"};
        QTest::newRow("without a target") << QStringList();
    }

    void databaseFile()
    {
        QFETCH(QStringList, targets);
        QSignalSpy hashed(m_processor, &CEditorDataProcessor::fileHashed);
        m_processor->cacheFiles(CEditorDataProcessor::QueriedDelegateTableSqliteFile, targets, {path("data.sqlite")});
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Create new database"));
        QCOMPARE(stack()->command(0)->childCount(), 2);
        // A database is edited in place: its cached name is its own, never shared by content.
        QCOMPARE(hashed.count(), 1);
        QVERIFY(hashed.first().at(1).toString().endsWith(".sqlite"));
        if (!targets.isEmpty())
            QCOMPARE(at("3 6")->getProperty(81), hashed.first().at(1).toString());
    }

    // Files of one request are served last first, with the remaining count in the title; a
    // second request waits for the first; fileHashedForRequest names the served request.
    void queueOrder()
    {
        QProgressDialog* dialog = m_editor->findChild<QProgressDialog*>();
        QVERIFY(dialog);
        QStringList titles;
        QStringList order;
        QList<int> types;
        connect(m_processor, &CEditorDataProcessor::fileHashed, this, [&](const QString& name, const QString&) {
            order << QFileInfo(name).fileName();
        });
        connect(m_processor, &CEditorDataProcessor::fileHashedForRequest, this,
                [&](CEditorDataProcessor::QueriedFileType type, const QStringList&, const QString&, const QString&) {
                    types << type;
                });
        // The title a run starts under: the processor has set it just before.
        QMetaObject::Connection watch = connect(m_processor->pipeline()->analizer(), &CDataAnalizer::started, this, [&] {
            titles << dialog->windowTitle();
        });
        m_processor->cacheFiles(CEditorDataProcessor::QueriedStyleBlockBackgroundMedia, {"1 0"},
                                {path("a.png"), path("b.png"), path("c.png")});
        m_processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {"1"}, {path("x.png")});
        QVERIFY(waitIdle());
        disconnect(watch);
        disconnect(m_processor, &CEditorDataProcessor::fileHashed, this, nullptr);
        disconnect(m_processor, &CEditorDataProcessor::fileHashedForRequest, this, nullptr);
        QCOMPARE(order, QStringList({"c.png", "b.png", "a.png", "x.png"}));
        QCOMPARE(types, QList<int>({1, 1, 1, 9}));
        QVERIFY2(titles.mid(0, 2)
                     == QStringList({"Process new data (3 files remaining)", "Process new data (2 files remaining)"}),
                 qPrintable(titles.join('|')));
        QVERIFY(!titles.at(2).contains("remaining"));
    }

    // A cancel drops the request being served and pushes nothing; a queued one is kept and
    // served by the next request.
    void cancelKeepsTheQueue()
    {
        connect(m_processor->pipeline(), &CDataProcessor::finished, this, [this] {}, Qt::UniqueConnection);
        m_processor->cacheFiles(CEditorDataProcessor::QueriedStyleBlockBackgroundMedia, {"1 0"},
                                {path("a.png"), path("b.png")});
        m_processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {"1"}, {path("x.png")});
        m_processor->stop();
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 0);
        QSignalSpy hashed(m_processor, &CEditorDataProcessor::fileHashed);
        m_processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {"2"}, {path("c.png")});
        QVERIFY(waitIdle());
        QCOMPARE(hashed.count(), 2);
        QCOMPARE(hashed.at(0).at(0).toString(), path("x.png"));
        QCOMPARE(hashed.at(1).at(0).toString(), path("c.png"));
    }

    // Drops and additions: one step that replaces the current page and undoes exactly.
    void dropsBecomeOneStep_data()
    {
        QTest::addColumn<bool>("drop");
        QTest::addColumn<QString>("text");
        QTest::newRow("drop zone") << true << "Drag'n'drop";
        QTest::newRow("add button") << false << "Files addition";
    }

    // The undo and the redo leave the page's other objects as they are, the same objects, and
    // the project saves exactly as before the addition and as with it.
    void dropsBecomeOneStep()
    {
        QFETCH(bool, drop);
        QFETCH(QString, text);
        const QStringList before = childTitles(at("1"));
        const QList<CBase*> others = at("1")->children();
        QVERIFY(!others.isEmpty());
        // Watched, as a new object may come at the address of one deleted.
        QList<QPointer<CBase>> watched;
        for (CBase* base : others)
            watched << base;
        const auto othersStay = [this, &watched] {
            const QList<CBase*> now = at("1")->children();
            return std::all_of(watched.cbegin(), watched.cend(),
                               [&now](const QPointer<CBase>& base) { return base && now.contains(base.data()); });
        };
        const QByteArray saved = CModelWriter::write(m_editor->project(), false);
        const QStringList files{path("folder"), path("a.png"), path("b.png")};
        QStringList boxes;
        answerNextBox(QMessageBox::No, &boxes);
        if (drop) {
            std::unique_ptr<QMimeData> data(mimeOf(files));
            m_processor->processDragNDropData(data.get());
        } else {
            m_processor->processAddFiles(files);
        }
        QVERIFY(waitIdle());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), text);
        QCOMPARE(at("1")->pageChildCount(), 1);
        QCOMPARE(at("1")->childCount(), before.size() + 3);
        const QByteArray added = CModelWriter::write(m_editor->project(), false);
        stack()->undo();
        QCOMPARE(childTitles(at("1")), before);
        QCOMPARE(at("1")->children(), others);
        QVERIFY(othersStay());
        QCOMPARE(CModelWriter::write(m_editor->project(), false), saved);
        stack()->redo();
        QCOMPARE(at("1")->childCount(), before.size() + 3);
        QVERIFY(othersStay());
        QCOMPARE(CModelWriter::write(m_editor->project(), false), added);
        stack()->undo();
        QCOMPARE(at("1")->children(), others);
        QVERIFY(othersStay());
    }

    // Grouping is asked once for three images; No gives three galleries, Yes one of three.
    void groupingQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("galleries");
        QTest::addColumn<int>("points");
        QTest::newRow("no") << int(QMessageBox::No) << 3 << 1;
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1 << 3;
    }

    void groupingQuestion()
    {
        QFETCH(int, answer);
        QFETCH(int, galleries);
        QFETCH(int, points);
        QStringList boxes;
        answerNextBox(QMessageBox::StandardButton(answer), &boxes);
        m_processor->processAddFiles({path("a.png"), path("b.png"), path("c.png")});
        QVERIFY(waitIdle());
        QCOMPARE(boxes, QStringList{"<h3>Group items into a single widget? </h3>"});
        CBase* page = at("1");
        int found = 0;
        for (CBase* child : page->children()) {
            auto* block = qobject_cast<CBlock*>(child);
            if (!block || block->delegateType() != CBlock::DelegateGallery || block->title() == QLatin1String("B"))
                continue;
            ++found;
            QCOMPARE(block->processor()->mapModel()->rowCount(), points);
        }
        QCOMPARE(found, galleries);
        m_processor->setGroupItems(false);
    }

    // A lone project file goes to the object importer and starts nothing; with an image beside
    // it, both are processed as files: the image is added, and a box says why the project file is not.
    void loneProjectFile()
    {
        QSignalSpy found(m_processor, &CEditorDataProcessor::projectFileFound);
        QSignalSpy busy(m_processor, &CEditorDataProcessor::busyChanged);
        m_processor->processAddFiles({path("old.vxa")});
        QCOMPARE(found.count(), 1);
        QVERIFY(!m_processor->isBusy());
        QVERIFY(!m_processor->pipeline()->isRunning());
        QCOMPARE(stack()->count(), 0);
        ModalAnswerer boxes;
        m_processor->processAddFiles({path("old.vxa"), path("a.png")});
        QVERIFY(waitIdle());
        QCOMPARE(found.count(), 1);
        QCOMPARE(stack()->count(), 1);
        QTRY_COMPARE(boxes.seen.size(), 1);
        QVERIFY2((boxes.seen.first().informative + boxes.seen.first().details)
                     .contains(QStringLiteral("old.vxa: files of this kind cannot be added")),
                 qPrintable(boxes.seen.first().informative));
    }

    // Plain text becomes a text block; web links become web blocks with their own addresses.
    void textAndLinks()
    {
        const int before = at("1")->childCount();
        QMimeData text;
        text.setText(QStringLiteral("dropped words"));
        m_processor->processDragNDropData(&text);
        QVERIFY(waitIdle());
        QCOMPARE(at("1")->childCount(), before + 1);
        auto* block = qobject_cast<CBlock*>(at("1")->childAt(before));
        QVERIFY(block);
        QCOMPARE(block->delegateType(), CBlock::DelegateArticle);
        QCOMPARE(qobject_cast<CArticleDelegate*>(block->delegate())->text(), QStringLiteral("dropped words"));

        QMimeData links;
        links.setUrls({QUrl("https://example.com/one"), QUrl("https://example.org/two")});
        m_processor->processDragNDropData(&links);
        QVERIFY(waitIdle());
        // The drop lands on the current page.
        QStringList addresses;
        for (CBase* child : m_editor->currentPage()->children()) {
            auto* web = qobject_cast<CBlock*>(child);
            if (web && web->delegateType() == CBlock::DelegateWeb)
                addresses << qobject_cast<CWebDelegate*>(web->delegate())->webUrl();
        }
        QCOMPARE(addresses, QStringList({"https://example.com/one", "https://example.org/two"}));
    }

    // The drop zone accepts any drag and hands each drop on once, with the drop's own data.
    void dropZoneHandsDropsOn()
    {
        CDnDWidget zone;
        QList<const QMimeData*> handed;
        connect(&zone, &CDnDWidget::addDragNDropData, this, [&handed](const QMimeData* data) { handed << data; });
        QMimeData data;
        data.setText(QStringLiteral("anything"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(&zone, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&zone, &drop);
        QCOMPARE(handed, QList<const QMimeData*>{&data});
    }

    // Dropped URLs reach the processor as exactly the local paths, whatever their names hold.
    void pageDropPaths()
    {
        // The window's own filter, as the live view gets it, handing on to the window.
        CEditorEventsFilter filter(m_editor.get());
        connect(&filter, &CEditorEventsFilter::dropFiles, m_editor.get(), &CEditor::addDragFiles);
        const QStringList names{"a,b.png", "with blank.png", "per%20cent.png", QString::fromUtf8("caf\xC3\xA9.png")};
        QList<QUrl> urls;
        QStringList expected;
        for (const QString& name : names) {
            urls << QUrl::fromLocalFile(path(name));
            expected << path(name);
        }
        urls.insert(1, QUrl("https://example.com/etc/x.png"));
        auto handed = catchHandOvers();
        QMimeData data;
        data.setUrls(urls);
        QWidget* tree = m_editor->findChild<QWidget*>(QStringLiteral("contentsTree"));
        QDropEvent drop(QPointF(3, 3), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        filter.eventFilter(tree, &drop);
        // Handed on as a step of its own, after the events already queued.
        QCOMPARE(handed->files.size(), 0);
        QTRY_COMPARE(handed->files.size(), 1);
        restoreHandOvers();
        QCOMPARE(handed->files.first().first().toStringList(), expected);
    }

    // Files dropped on a block: what its kind accepts, as the request its kind names.
    void blockDrops_data()
    {
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("request"); // -1: nothing handed on

        QTest::newRow("a PDF on a gallery") << "4 0" << QStringList{"a.pdf"} << 21;
        // The request test is case-exact; a gallery makes page images of the PDF either way.
        QTest::newRow("a PDF named in capitals on a gallery") << "4 0" << QStringList{"a.PDF"} << 13;
        QTest::newRow("an image in capitals") << "4 0" << QStringList{"X.PNG"} << 13;
        QTest::newRow("an image on a video block") << "3 2" << QStringList{"a.png"} << -1;
        QTest::newRow("a video on an animation") << "3 3" << QStringList{"clip.mp4"} << 19;
        QTest::newRow("a PDF on the viewer") << "3 1" << QStringList{"a.pdf"} << 22;
        QTest::newRow("an image on a diorama") << "3 0" << QStringList{"a.png"} << 23;
        QTest::newRow("a song on an audio block") << "3 7" << QStringList{"song.mp3"} << 20;
        QTest::newRow("anything on a table") << "3 6" << QStringList{"a.png"} << -1;
    }

    void blockDrops()
    {
        QFETCH(QString, block);
        QFETCH(QStringList, files);
        QFETCH(int, request);
        QList<QUrl> urls;
        QStringList paths;
        for (const QString& name : files) {
            urls << QUrl::fromLocalFile(path(name));
            paths << path(name);
        }
        auto handed = catchHandOvers();
        m_editor->addDragFilesBlock(urls, static_cast<CBlock*>(at(block))->delegateType(), {block});
        restoreHandOvers();
        if (request < 0) {
            QVERIFY(handed->blockFiles.isEmpty());
            return;
        }
        QCOMPARE(handed->blockFiles.size(), 1);
        QCOMPARE(handed->blockFiles.first(), QVariantList({request, QStringList{block}, paths}));
    }

    // Text files extend a text block's text in drop order, as one undo step; a file that cannot
    // be read changes nothing.
    void textFilesOnATextBlock()
    {
        QVERIFY(!writeFile(m_dir.path(), "one.txt", " one").isEmpty());
        QVERIFY(!writeFile(m_dir.path(), "two.txt", " two").isEmpty());
        auto* article = qobject_cast<CArticleDelegate*>(static_cast<CBlock*>(at("1 0"))->delegate());
        article->setText(QStringLiteral("start"));
        const auto urls = [this](const QStringList& names) {
            QList<QUrl> list;
            for (const QString& name : names)
                list << QUrl::fromLocalFile(path(name));
            return list;
        };
        m_editor->addDragFilesBlock(urls({"one.txt", "gone.txt"}), CBlock::DelegateArticle, {"1 0"});
        QCOMPARE(article->text(), QStringLiteral("start"));
        QCOMPARE(stack()->count(), 0);
        m_editor->addDragFilesBlock(urls({"one.txt", "two.txt"}), CBlock::DelegateArticle, {"1 0"});
        QCOMPARE(article->text(), QStringLiteral("start one two"));
        QCOMPARE(stack()->count(), 1);
        QVERIFY(!stack()->isClean());
        stack()->undo();
        QCOMPARE(article->text(), QStringLiteral("start"));
    }

    // "Remember my choice" with No: stored, the menu entry unchecked, never asked again.
    void videoQuestionRemembered()
    {
        QSettings().remove(QStringLiteral("dontAskMp4"));
        QStringList seen;
        answerNextBox(QMessageBox::No, &seen, true);
        QVERIFY(m_processor->checkFiles({path("a.png"), path("clip.mp4")}));
        QCOMPARE(seen, QStringList{"<h3>Convert video for better compatibility?</h3>"});
        QSettings settings;
        QCOMPARE(settings.value("dontAskMp4").toBool(), true);
        QCOMPARE(settings.value("mp4").toBool(), false);
        QVERIFY(!m_editor->findChild<QAction*>(QStringLiteral("actionConvert"))->isChecked());
        QTimer* late = answerNextBox(QMessageBox::No, &seen);
        QVERIFY(m_processor->checkFiles({path("clip.mp4")}));
        QTest::qWait(100);
        QCOMPARE(seen.size(), 1);
        delete late;
        QSettings().remove(QStringLiteral("dontAskMp4"));
    }

    // The video question comes with every drop that holds a video, web links beside it or not;
    // a drop without a video asks nothing.
    void videoQuestionForEveryDropWithAVideo_data()
    {
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<int>("questions");
        QTest::newRow("a video alone") << QStringList{"clip.mp4"} << 1;
        QTest::newRow("a video and a web link") << QStringList{"clip.mp4", "https://example.com/page"} << 1;
        QTest::newRow("a web link alone") << QStringList{"https://example.com/page"} << 0;
    }

    void videoQuestionForEveryDropWithAVideo()
    {
        QFETCH(QStringList, addresses);
        QFETCH(int, questions);
        QVERIFY(!writeFile(m_dir.path(), "clip.mp4", randomBytes(2000)).isEmpty());
        QSettings().remove(QStringLiteral("dontAskMp4"));
        QStringList seen;
        QPointer<QTimer> answer = answerNextBox(QMessageBox::No, &seen);
        QStringList paths;
        for (const QString& address : addresses)
            paths << (address.contains(QLatin1String("://")) ? address : path(address));
        std::unique_ptr<QMimeData> data(mimeOf(paths));
        m_processor->processDragNDropData(data.get());
        // Only the question is looked at: the run itself goes no further.
        m_processor->stop();
        QVERIFY(waitIdle(20000));
        delete answer;
        QCOMPARE(seen.size(), questions);
        if (questions > 0)
            QCOMPARE(seen.first(), QStringLiteral("<h3>Convert video for better compatibility?</h3>"));
        QCOMPARE(stack()->count(), 0);
    }

    // A request without files is no request: nothing starts, the processor stays idle and the
    // next request is served.
    void requestWithoutFiles_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("target");
        QTest::newRow("served file by file") << int(CEditorDataProcessor::QueriedPageIcon) << "1";
        QTest::newRow("served in one run") << int(CEditorDataProcessor::QueriedMapModelAddOrSetImage) << "4 0";
    }

    void requestWithoutFiles()
    {
        QFETCH(int, type);
        QFETCH(QString, target);
        QSignalSpy hashed(m_processor, &CEditorDataProcessor::fileHashed);
        m_processor->cacheFiles(CEditorDataProcessor::QueriedFileType(type), {target}, {});
        QVERIFY(waitIdle(20000));
        QCOMPARE(hashed.count(), 0);
        QCOMPARE(stack()->count(), 0);
        m_processor->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {"2"}, {path("x.png")});
        QVERIFY(waitIdle());
        QCOMPARE(hashed.count(), 1);
        QCOMPARE(stack()->count(), 1);
    }

    // A page holding a page is reported once.
    void nestedPagesWarnOnce()
    {
        QStringList seen;
        QTimer* none = answerNextBox(QMessageBox::Ok, &seen);
        m_editor->checkForNestedPages();
        QTest::qWait(100);
        QVERIFY(seen.isEmpty());
        delete none;
        QVERIFY(m_editor->magazine()->childAt(2)->insertChild(new CPage(QStringLiteral("inner")), -1));
        QVERIFY(m_editor->magazine()->childAt(3)->insertChild(new CPage(QStringLiteral("inner")), -1));
        answerNextBox(QMessageBox::Ok, &seen);
        m_editor->checkForNestedPages();
        QCOMPARE(seen, QStringList{"Nested pages are not supported"});
    }

    // Whatever an import writes into the cache for the project goes into the project's file with
    // every save, the saves after the project was opened again too: the model alone names every
    // request's copies, stills, frames and databases. What a request leaves unused (no request
    // of the editor's sets it, or the author undid it) is no member.
    void everyImportedFileIsPacked_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("used");
        const struct
        {
            int type;
            const char* file;
            const char* target;
            bool used;
        } rows[] = {
            {0, "a.png", "1 0", false},      {1, "a.png", "1 0", true},        {2, "a.png", "1 0", true},
            {3, "a.png", "1 0", true},       {4, "a.png", "1 0", true},        {5, "a.png", "1", true},
            {6, "a.png", "1", true},         {7, "a.png", "1", true},          {8, "a.png", "1", true},
            {9, "a.png", "1", true},         {10, "doc.pdf", "1", false},      {11, "a.png", "1", false},
            {12, "a.png", "1", false},       {13, "a.png", "4 0", true},       {13, "TWO.PDF", "4 0", true},
            {15, "user.qml", "1 0", true},   {16, "cube.obj", "3 4", true},    {17, "a.png", "3 4", false},
            {18, "clip.mp4", "3 2", true},   {19, "anim.json", "3 3", true},   {20, "song.mp3", "3 7", true},
            {21, "TWO.PDF", "4 0", true},    {22, "doc.pdf", "3 1", true},     {23, "a.png", "3 0", true},
            {24, "a.png", "3 0", true},      {26, "data.sqlite", "3 6", true}, {27, "a.png", "3 6", false},
            {28, "a.png", "3 4", true},      {29, "a.png", "3 4", true},       {30, "a.png", "3 4", true},
            {31, "a.png", "3 5", true},      {32, "a.png", "3 5", true},
        };
        for (const auto& row : rows)
            QTest::addRow("%d %s", row.type, row.file) << row.type << QString::fromLatin1(row.file)
                                                       << QString::fromLatin1(row.target) << row.used;
    }

    void everyImportedFileIsPacked()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(bool, used);
        ToolFolder tools;
        tools.add(QStringLiteral("ffmpeg"));
        tools.add(QStringLiteral("mutool"));
        QSettings().setValue(QStringLiteral("dontAskMp4"), true);
        QSettings().setValue(QStringLiteral("mp4"), false);
        if (!QFileInfo::exists(path(file)))
            QVERIFY(writeVideo(path(file), 3, 10, QStringLiteral("160x120")));
        startOnAnEmptyCache();
        m_processor->cacheFiles(CEditorDataProcessor::QueriedFileType(type), {target}, {path(file)});
        QVERIFY(waitIdle());
        const QSet<QString> made = cacheMembers();
        QVERIFY(!made.isEmpty());
        const auto listed = [](const QSet<QString>& names) { return QStringList(names.values()).join(QLatin1Char(' ')); };
        if (!used) {
            // The import's record names it; nothing of the project does.
            const QSet<QString> packed = saveAndList();
            QVERIFY(packed.contains(CVariables::magazineFilename()));
            QVERIFY2(!packed.intersects(made), qPrintable(listed(made & packed)));
            return;
        }
        // As after an open: the import record was never packed, and the collection is empty.
        QFile::remove(CDataCollection::defaultFile());
        CDataCollection::instance()->clear();
        const QSet<QString> packed = saveAndList();
        QVERIFY2(packed.contains(made), qPrintable(listed(made - packed)));
        // Undone, the request's files are no member any more, though the cache keeps them for a redo.
        while (stack()->canUndo())
            stack()->undo();
        const QSet<QString> undone = saveAndList();
        QVERIFY(undone.contains(CVariables::magazineFilename()));
        QVERIFY2(!undone.intersects(made), qPrintable(listed(made & undone)));
    }

    // Files that another project left in the cache, named like the import's, stay out of the
    // save; a file the model names only in a text it stores encoded (a control character in it)
    // is the project's.
    void strayFilesStayOut()
    {
        startOnAnEmptyCache();
        m_processor->cacheFiles(CEditorDataProcessor::QueriedMapModelAddOrSetImage, {"4 0"}, {path("a.png")});
        QVERIFY(waitIdle());
        const QSet<QString> imported = cacheMembers();
        const QString stray = QStringLiteral("0123456789abcdef0123456789abcdef");
        const QString encoded = QStringLiteral("fedcba9876543210fedcba9876543210");
        const QStringList strays = {stray + ".jpg", stray + ".jpg.jpg", stray + ".converted.0000000001.jpeg",
                                    "c3a0d2b1-5e6f-4a7b-8c9d-0e1f2a3b4c5d.sqlite"};
        for (const QString& name : strays + QStringList{encoded + ".png"})
            QVERIFY(!writeFile(CAppPaths::cachePath(), name, "x").isEmpty());
        at("4 0")->setTitle(encoded + QStringLiteral(".png") + QChar(1));
        const QSet<QString> packed = saveAndList();
        QVERIFY(packed.contains(imported));
        QVERIFY(packed.contains(encoded + QStringLiteral(".png")));
        for (const QString& name : strays)
            QVERIFY2(!packed.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(TestEditorDataProcessor)
#include "tst_editordataprocessor.moc"
