#include "../publishing/ProjectFilesFixture.h"
#include "CDataAnalizer.h"
#include "CDataCacher.h"
#include "CDataConverter.h"
#include "CDataHasher.h"
#include "CDataProcessor.h"
#include "CEditorContentModel.h"
#include "CEditorDataProcessor.h"
#include "CPackageArchive.h"
#include "CXmlData.h"
#include "ImportTestSupport.h"
#include "ToolTestSupport.h"

#include <QProgressDialog>
#include <QRegularExpression>
#include <QtTest>

using namespace ImportTest;

namespace {

// The pipeline's stages, in the order a run passes them.
enum Stage { Analysing, Hashing, Caching, Converting };

QStringList cacheListing()
{
    // A 3D model's folder too.
    const QStringList all = CAppPaths::cacheDir().entryList(
        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    // The files a package could hold: the log every run writes, and the autosave that Save As
    // starts and that may land while the addition runs, are the editor's own and never packed.
    QStringList names;
    for (const QString& name : all) {
        if (CPackageArchive::isPackedName(name))
            names << name;
    }
    return names;
}

// Every member of a package with its bytes, as "name: sha256".
QStringList packageMembers(const QString& package)
{
    QList<CPackageArchive::Member> members;
    QString error;
    if (!CPackageArchive::list(package, &members, &error))
        return {QStringLiteral("unreadable: ") + error};
    QStringList lines;
    for (const CPackageArchive::Member& member : qAsConst(members)) {
        QByteArray bytes = CPackageArchive::readMember(package, member.name, qint64(1) << 30, &error);
        // Every save stamps the model with its time: the model is compared without that stamp.
        if (member.name == QLatin1String("magazine.mgp")) {
            bytes = CXmlData::generateXmlContentFromFileContent(bytes, &error);
            static const QRegularExpression stamp(QStringLiteral("<p n=\"savedTime\">\\d+</p>"));
            bytes = QString::fromUtf8(bytes).remove(stamp).toUtf8();
        }
        lines << member.name + QStringLiteral(": ")
                     + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    }
    lines.sort();
    return lines;
}

} // namespace

// An author adds a PDF as pictures, a video or a 3D model with its texture from the toolbar and
// presses Escape while the file is on its way: the project, the cache folder and the next saved
// package are as before.
class TestImportCancel : public QObject
{
    Q_OBJECT

private:
    ProjectFilesFixture m_fixture;
    QTemporaryDir m_media;
    std::unique_ptr<ToolFolder> m_tools;
    // The 3D model block the model rows add their files to.
    QString m_modelBlock;

    CEditor* editor() const { return m_fixture.editor.get(); }
    CEditorDataProcessor* processor() const { return editor()->dataProcessor(); }
    bool waitIdle() const
    {
        return QTest::qWaitFor([this] { return !processor()->isBusy() && !processor()->pipeline()->isRunning(); },
                               120000);
    }

    // The real tool, then a wait that only a stop ends: a conversion is caught while it runs,
    // with its output already written.
    void addLingeringTool(const QString& tool)
    {
        QFile script(m_tools->path() + QLatin1Char('/') + tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n/usr/bin/%1 \"$@\"\nexec sleep 600\n").arg(tool).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Presses the progress dialog's Cancel (Escape) once the run has reached `stage`.
    void cancelAt(Stage stage, QObject* context)
    {
        CDataProcessor* pipeline = processor()->pipeline();
        auto cancel = [this] {
            for (QProgressDialog* dialog : editor()->findChildren<QProgressDialog*>()) {
                if (dialog->windowTitle().startsWith(QLatin1String("Process new data")))
                    emit dialog->canceled();
            }
        };
        switch (stage) {
        case Analysing:
            connect(pipeline->analizer(), &CDataAnalizer::analizeObjectStarted, context, cancel);
            break;
        case Hashing:
            connect(pipeline->hasher(), &CDataHasher::blockHashingStarted, context, cancel);
            break;
        case Caching:
            connect(pipeline->cacher(), &CDataCacher::blockCachingStarted, context, cancel);
            break;
        case Converting:
            connect(pipeline->converter(), &CDataConverter::blockConvertStarted, context, cancel);
            break;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_media.isValid());
        m_fixture.start();
        // The video question is answered once and for all: no conversion for compatibility.
        QSettings().setValue(QStringLiteral("dontAskMp4"), true);
        QSettings().setValue(QStringLiteral("mp4"), false);
        m_fixture.build(2);
        CContentController::m_instance->setCurrentPageNumber(1, false);
        QVERIFY(QTest::qWaitFor([this] { return editor()->currentPage() != nullptr; }));
        m_tools = std::make_unique<ToolFolder>();
        addLingeringTool(QStringLiteral("mutool"));
        addLingeringTool(QStringLiteral("ffmpeg"));
        // An earlier addition: the folder holds the import's own files before the ones tried here.
        const QString picture = writePicture(m_media.path(), QStringLiteral("earlier.png"), 40, 30, "png");
        processor()->cacheFiles(CEditorDataProcessor::QueriedPageIcon, {QStringLiteral("1")}, {picture});
        QVERIFY(waitIdle());
    }

    void cleanupTestCase()
    {
        m_tools.reset();
        m_fixture.stop();
    }

    void canceledAdditionLeavesNothing_data()
    {
        QTest::addColumn<int>("kind"); // CBlock::DelegatePdf, DelegateVideo or DelegateModel3D
        QTest::addColumn<int>("stage");
        const char* stageNames[] = {"analysing", "hashing", "caching", "converting"};
        for (const int kind : {int(CBlock::DelegatePdf), int(CBlock::DelegateVideo)}) {
            for (const int stage : {Analysing, Hashing, Caching, Converting})
                QTest::addRow("%s, canceled while %s", kind == CBlock::DelegatePdf ? "PDF as pictures" : "video",
                              stageNames[stage])
                    << kind << stage;
        }
        // A model is not converted.
        for (const int stage : {Analysing, Hashing, Caching})
            QTest::addRow("3D model, canceled while %s", stageNames[stage]) << int(CBlock::DelegateModel3D) << stage;
    }

    void canceledAdditionLeavesNothing()
    {
        QFETCH(int, kind);
        QFETCH(int, stage);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        // A file the cache has never seen, so that everything the run writes is its own.
        QString file;
        if (kind == CBlock::DelegatePdf) {
            file = m_media.filePath(tag + QStringLiteral(".pdf"));
            QVERIFY(writePdf(file, 3));
        } else if (kind == CBlock::DelegateModel3D) {
            // The test set's duck with its texture, made new by a comment.
            QFile duck(QStringLiteral("/usr/share/assimp/models/Collada/duck.dae"));
            QVERIFY2(duck.open(QIODevice::ReadOnly), "the 3D import library's test models are not installed");
            file = m_media.filePath(tag + QStringLiteral(".dae"));
            QVERIFY(!writeFile(m_media.path(), tag + QStringLiteral(".dae"),
                               duck.readAll() + "<!-- " + tag.toUtf8() + " -->\n").isEmpty());
            QFile::remove(m_media.filePath(QStringLiteral("duckCM.tga")));
            QVERIFY(QFile::copy(QStringLiteral("/usr/share/assimp/models/Collada/duckCM.tga"),
                                m_media.filePath(QStringLiteral("duckCM.tga"))));
        } else {
            file = m_media.filePath(tag + QStringLiteral(".mp4"));
            QVERIFY(writeVideo(file, 3, 10 + stage * 2 + (kind == CBlock::DelegateVideo ? 1 : 0),
                               QStringLiteral("160x120")));
        }

        if (kind == CBlock::DelegateModel3D && m_modelBlock.isEmpty()) {
            auto* block = new CBlock(CBlock::DelegateModel3D);
            block->setGeometry(0.1, 0.1, 0.3, 0.3);
            editor()->currentPage()->insertChild(block, -1);
            editor()->contentModel()->updateIds();
            m_modelBlock = block->path();
        }
        const QString before = m_fixture.path(tag + QStringLiteral("-before.vxa"));
        QVERIFY(m_fixture.saveAs(before));
        const QStringList listing = cacheListing();
        const int steps = editor()->undoStack()->count();
        const int items = editor()->currentPage()->childCount();

        QObject context;
        cancelAt(Stage(stage), &context);
        QSignalSpy canceled(processor()->pipeline(), &CDataProcessor::canceled);
        {
            ModalAnswerer answerer({file});
            // A model comes into a block of the page through the block's own file request.
            if (kind == CBlock::DelegateModel3D)
                QVERIFY(processor()->browseForFile(CEditorDataProcessor::QueriedDelegateModel3DModel, {m_modelBlock}));
            else
                editor()->addBlock(CBlock::DelegateEnum(kind));
            QCOMPARE(answerer.seen.size(), 1);
            QVERIFY(waitIdle());
        }
        QVERIFY(canceled.count() > 0);

        QCOMPARE(cacheListing(), listing);
        QCOMPARE(editor()->currentPage()->childCount(), items);
        QCOMPARE(editor()->undoStack()->count(), steps);
        QVERIFY(editor()->undoStack()->isClean());
        const QString after = m_fixture.path(tag + QStringLiteral("-after.vxa"));
        QVERIFY(m_fixture.saveAs(after));
        QCOMPARE(packageMembers(after), packageMembers(before));
    }
};

QTEST_MAIN(TestImportCancel)
#include "tst_importcancel.moc"
