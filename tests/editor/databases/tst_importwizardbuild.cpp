#include "../../core/LoopbackHttp.h"
#include "../selection/SelectionFixture.h"
#include "CAppPaths.h"
#include "CCsvCheck.h"
#include "CDataProcessor.h"
#include "CDatabaseConverter.h"
#include "CEditorDataProcessor.h"
#include "CSqlActionsProcessor.h"
#include "ImportWizardFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QScreen>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using namespace ImportWizard;

// The import wizard end to end on the real editor: its file-request processor caches the built
// file and the source's images, one undo step gives the block its database, and the record is
// registered under the block it was built for.
class ImportWizardBuildTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    std::unique_ptr<CEditor> m_editor;
    std::unique_ptr<CFormImportDatabase> m_dialog;
    LoopbackHttp m_server;
    CBlock* m_table = nullptr;
    CBlock* m_other = nullptr;

    CFormImportDatabase& dialog() { return *m_dialog; }
    CEditorDataProcessor* processor() { return m_editor->dataProcessor(); }
    QUndoStack* stack() { return m_editor->undoStack(); }
    QString pageName() { return child<QStackedWidget>(dialog(), "stackedWidget")->currentWidget()->objectName(); }
    QString file(const char* name, const QByteArray& content)
    {
        return writeFile(m_dir.filePath(QString::fromLatin1(name)), content);
    }
    bool waitIdle()
    {
        return QTest::qWaitFor([this] { return !processor()->isBusy() && !processor()->pipeline()->isRunning(); }, 60000);
    }
    // The registered record of that name, if any.
    static const CDatabaseInfo* record(const QString& name, CDatabaseInfo* into)
    {
        for (const CDatabaseInfo& info : CSqlActionsProcessor::instance()->databases()) {
            if (info.name == name) {
                *into = info;
                return into;
            }
        }
        return nullptr;
    }
    // The rows of the registered database's table "data", without the row id.
    static QList<QStringList> rowsOf(const QString& cachedFile, QStringList* fields = nullptr)
    {
        QList<QStringList> rows;
        QSqlQuery query(CSqlActionsProcessor::instance()->getDatabase(cachedFile));
        if (!query.exec(QStringLiteral("SELECT * FROM \"data\" ORDER BY \"_id\"")))
            return rows;
        if (fields) {
            fields->clear();
            for (int i = 1; i < query.record().count(); ++i)
                *fields << query.record().fieldName(i);
        }
        while (query.next()) {
            QStringList row;
            for (int i = 1; i < query.record().count(); ++i)
                row << query.value(i).toString();
            rows << row;
        }
        return rows;
    }
    // The table view of the block "Table" in the live view, once it is made.
    QQuickItem* shownTable(QQuickView* view) const
    {
        QQuickItem* item = TestHelpers::findItem(view->rootObject(), QStringLiteral("pageItem_%1").arg(m_table->id()));
        return item ? TestHelpers::findItem(item, QStringLiteral("tableContent")) : nullptr;
    }
    // The text drawn in a row of the table view; empty when the row is not made.
    static QString drawnText(QQuickItem* content, int row)
    {
        QQuickItem* cell = TestHelpers::findItem(content, QStringLiteral("tableRow_%1").arg(row));
        if (!cell)
            return QString();
        for (QQuickItem* child : cell->childItems()) {
            if (child->inherits("QQuickText") && child->isVisible())
                return child->property("text").toString();
        }
        return QString();
    }
    // Opens the wizard as the inspector does: for `block`, freshly shown.
    void open(CBlock* block)
    {
        dialog().setBlock(block);
        dialog().show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog()));
    }
    bool select(const QString& path)
    {
        m_editor->setSelectedPath(path);
        return QTest::qWaitFor([this, path] { return m_editor->currentPath() == path; }, 5000);
    }
    // Opens a CSV on the CSV page and presses Next there.
    void buildCsv(const QString& path)
    {
        openLocal(dialog(), Csv, path);
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        child<QPushButton>(dialog(), "buttonNext")->click();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        // The live view of the last test draws with the software scene graph: offscreen there is no OpenGL.
        qputenv("QT_QUICK_BACKEND", "software");
        qputenv("QUILLORA_SERVICE_FIREBASE", "127.0.0.1");
        qputenv("QUILLORA_SERVICE_SHEETS", "127.0.0.1");
        m_editor = SelectionFixture::startEditor(m_settingsDir);
        QDir().mkpath(CAppPaths::cachePath());
        for (const char* name : {"photos/a.png", "photos/b.png"}) {
            // Two different pictures: equal content would share one cached copy.
            const bool first = QByteArray(name).endsWith("a.png");
            QImage image(first ? 20 : 30, 10, QImage::Format_RGB32);
            image.fill(first ? Qt::red : Qt::blue);
            QDir().mkpath(m_dir.filePath("photos"));
            QVERIFY(image.save(m_dir.filePath(QString::fromLatin1(name))));
        }
        file("photos/notes.txt", "text");
        m_server.routes.insert("/db.json", LoopbackRoute{200, "[{\"n\":1},{\"n\":2}]", {}});
    }

    void cleanupTestCase()
    {
        m_dialog.reset();
        SelectionFixture::stopEditor(m_editor);
    }

    // Page "3" with the table block 12 "Table" ("3 0") and a second table "Other" ("3 1"), the
    // first block current.
    void init()
    {
        // Every other object gets an id above the fixture's 12.
        CBase::reserveId(1000);
        SelectionFixture::build(m_editor.get());
        CBase* page = m_editor->magazine()->childAt(3);
        m_table = new CBlock(CBlock::DelegateTable);
        m_table->setId(12);
        m_table->setTitle(QStringLiteral("Table"));
        m_table->setGeometry(0.1, 0.1, 0.3, 0.3);
        page->insertChild(m_table, -1);
        m_other = SelectionFixture::addBlock(page, CBlock::DelegateTable, "Other");
        m_editor->contentModel()->updateIds();
        m_editor->contentModel()->reset();
        QVERIFY(select(QStringLiteral("3 0")));
        stack()->clear();
        m_dialog = std::make_unique<CFormImportDatabase>(m_editor.get());
    }

    void cleanup()
    {
        QVERIFY(waitIdle());
        m_dialog.reset();
    }

    // A local CSV: one undo step sets the block's database, "12.Table-CSV" is registered, the
    // dialog is accepted and closed; undo takes the database off the block; reopening starts over.
    void csvFile()
    {
        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        buildCsv(file("people.csv", "name;age\n\"Smith; John\";42\n\"two\nlines\";7\n"));
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(stack()->text(0), QStringLiteral("Create new database"));
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-CSV"), &info));
        QCOMPARE(m_table->getProperty(81), info.cachedFile);
        QCOMPARE(m_other->getProperty(81), QString());
        QStringList fields;
        QCOMPARE(rowsOf(info.cachedFile, &fields), (QList<QStringList>{{"Smith; John", "42"}, {"two\nlines", "7"}}));
        QCOMPARE(fields, (QStringList{"name", "age"}));

        stack()->undo();
        QCOMPARE(m_table->getProperty(81), QString());

        open(m_table);
        QCOMPARE(pageName(), QStringLiteral("pageDataSource"));
        QCOMPARE(child<QListWidget>(dialog(), "listWidgetDataSource")->currentRow(), int(Csv));
    }

    // An empty table of 5 rows named a, b, c.
    void emptyTable()
    {
        open(m_table);
        choose(dialog(), Empty);
        child<QSpinBox>(dialog(), "emptyDatabaseRows")->setValue(5);
        child<QPlainTextEdit>(dialog(), "emptyDatabaseColumnsNames")->setPlainText(QStringLiteral("a\nb\nc"));
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-Empty"), &info));
        QStringList fields;
        QCOMPARE(rowsOf(info.cachedFile, &fields).size(), 5);
        QCOMPARE(fields, (QStringList{"a", "b", "c"}));
    }

    // 3,000 random bytes named .csv: before Build the author reads that the file is no text and
    // how many values will be left out or left empty; building still goes on when they wish.
    void randomBytesAreWarnedOfBeforeTheBuild()
    {
        QByteArray noise(3000, Qt::Uninitialized);
        QRandomGenerator generator(11);
        for (char& byte : noise)
            byte = char(generator.bounded(256));
        noise[0] = 'x'; // neither a byte-order mark nor the start of JSON or XML
        open(m_table);
        openLocal(dialog(), Csv, file("noise.csv", noise));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        auto* warning = child<QLabel>(dialog(), "labelCsvWarning");
        QVERIFY(warning->isVisible());
        const QStringList lines = warning->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0),
                 QStringLiteral("This file does not look like text: it holds characters that no text file holds."));
        const CCsvCheck::Report report = CCsvCheck::check(dialog().converter()->m_rawData, QStringLiteral(";"),
                                                          QStringLiteral("\""), dialog().converter()->csvHeaders().size(),
                                                          true);
        QVERIFY(report.dropped + report.missing > 0);
        // The counts as the line starts, whether the plural forms are translated or not.
        QStringList counts;
        for (const QString& line : lines.mid(1))
            counts << line.section(QLatin1Char(' '), 0, 0) + (line.endsWith(QLatin1String("left out.")) ? " out" : " empty");
        QStringList expected;
        if (report.dropped > 0)
            expected << QString::number(report.dropped) + " out";
        if (report.missing > 0)
            expected << QString::number(report.missing) + " empty";
        QCOMPARE(counts, expected);

        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        if (report.dropped > 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("values beyond the .* fields were dropped")));
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-CSV"), &info));
        QVERIFY(!rowsOf(info.cachedFile).isEmpty());
    }

    // A folder's images are cached before the database, which names their cached copies.
    void folderWithImages()
    {
        QList<int> types;
        connect(processor(), &CEditorDataProcessor::fileHashedForRequest, this,
                [&types](CEditorDataProcessor::QueriedFileType type) { types << type; });
        open(m_table);
        choose(dialog(), Folder);
        dialog().selectFolder(m_dir.filePath("photos"));
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        disconnect(processor(), &CEditorDataProcessor::fileHashedForRequest, this, nullptr);
        QCOMPARE(types, (QList<int>{27, 27, 26}));
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-Folder"), &info));
        QStringList fields;
        const QList<QStringList> rows = rowsOf(info.cachedFile, &fields);
        QCOMPARE(rows.size(), 3);
        const int image = fields.indexOf(QStringLiteral("image"));
        QVERIFY(image >= 0);
        QVERIFY(!rows.at(0).at(image).isEmpty());
        QVERIFY(!rows.at(1).at(image).isEmpty());
        QVERIFY(rows.at(2).at(image).isEmpty());
        QCOMPARE(info.savedImages.split('\n').size(), 2);
    }

    // A cancelled image request ends the wait with a warning; nothing is written or registered.
    void cancelledImages()
    {
        const int before = CSqlActionsProcessor::instance()->databases().size();
        open(m_table);
        choose(dialog(), Folder);
        dialog().selectFolder(m_dir.filePath("photos"));
        QMetaObject::Connection cancel = connect(processor(), &CEditorDataProcessor::busyChanged, this, [this](bool busy) {
            if (busy)
                QTimer::singleShot(0, processor(), &CEditorDataProcessor::stop);
        });
        QStringList seen;
        answerBox(QMessageBox::Ok, &seen);
        child<QPushButton>(dialog(), "buttonNext")->click();
        disconnect(cancel);
        QTRY_COMPARE_WITH_TIMEOUT(seen, QStringList{"Some images could not be cached."}, 30000);
        QVERIFY(dialog().isVisible());
        QVERIFY(dialog().isEnabled());
        QCOMPARE(stack()->count(), 0);
        QCOMPARE(CSqlActionsProcessor::instance()->databases().size(), before);
    }

    // Selecting another block between Next and the hash still binds and names the first one.
    void selectionChangesBeforeTheHash()
    {
        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        buildCsv(file("late.csv", "x;y\n1;2\n"));
        QVERIFY(select(QStringLiteral("3 1")));
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-CSV"), &info));
        QCOMPARE(m_table->getProperty(81), info.cachedFile);
        QCOMPARE(m_other->getProperty(81), QString());
    }

    // Without a block, a current page lists and registers the database under its name and
    // changes no object (with nothing current the build is refused: tst_importwizard).
    void withoutABlock()
    {
        SelectionFixture::display(3);
        QVERIFY(QTest::qWaitFor([this] { return m_editor->currentPage() == m_editor->magazine()->childAt(3); }, 5000));
        QVERIFY(select(QStringLiteral("3")));
        QTest::qWait(100);
        QVERIFY(select(QStringLiteral("3")));
        CBase* page = m_editor->magazine()->childAt(3);
        open(nullptr);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        buildCsv(file("page.csv", "x;y\n1;2\n"));
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QStringList names;
        for (const CDatabaseInfo& each : CSqlActionsProcessor::instance()->databases())
            names << each.name;
        QVERIFY2(record(QStringLiteral("%1.%2-CSV").arg(page->id()).arg(page->title()), &info), qPrintable(names.join('|')));
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(m_table->getProperty(81), QString());
        QCOMPARE(page->getProperty(81), QString());
    }

    // A CSV file chosen as JSON: the warning box's own text says why it cannot be read, nothing
    // hides behind "Show Details...".
    void refusedSourceShowsItsReason()
    {
        open(m_table);
        QStringList seen;
        answerNext<QMessageBox>([&seen](QMessageBox* box) {
            seen << box->text() << box->informativeText() << box->detailedText();
            QVERIFY(box->grab().save(TestHelpers::artefacts() + QStringLiteral("/importwizard-refused-json.png")));
            box->button(QMessageBox::Ok)->click();
        });
        openLocal(dialog(), Json, file("people.csv", "name;age\nAda;36\n"));
        QTRY_COMPARE(seen.size(), 3);
        QCOMPARE(seen.at(0), QStringLiteral("The JSON cannot be read at line 1, column 2: illegal value"));
        QCOMPARE(seen.at(1), QString());
        QCOMPARE(seen.at(2), QString());
        QCOMPARE(pageName(), QStringLiteral("pageSelectFile"));
    }

    // The folder page without a folder warns and requests nothing.
    void folderPageWithoutAFolder()
    {
        open(m_table);
        choose(dialog(), Folder);
        QStringList seen;
        answerBox(QMessageBox::Ok, &seen);
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY2(seen.first().startsWith("The database could not be written.\n"), qPrintable(seen.first()));
        QVERIFY(!processor()->isBusy());
        QCOMPARE(stack()->count(), 0);
        QVERIFY(dialog().isEnabled());
    }

    // A realtime-database JSON download asks about writing back once; a local JSON never.
    void writeBackQuestion_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("downloaded from the configured host") << true;
        QTest::newRow("local file") << false;
    }

    void writeBackQuestion()
    {
        QFETCH(bool, download);
        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        QStringList seen;
        answerBox(QMessageBox::Yes, &seen);
        if (download) {
            choose(dialog(), Firebase);
            child<QLineEdit>(dialog(), "downloadUrl")->setText(m_server.url("/db"));
            child<QPushButton>(dialog(), "downloadFile")->click();
            QCOMPARE(child<QLineEdit>(dialog(), "downloadUrl")->text(), m_server.url("/db.json"));
        } else {
            openLocal(dialog(), Json, file("db.json", "[{\"n\":1},{\"n\":2}]"));
        }
        QTRY_COMPARE_WITH_TIMEOUT(pageName(), QStringLiteral("pageCsvSettings"), 20000);
        QVERIFY(dialog().isEnabled());
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QTest::qWait(100);
        QCOMPARE(seen.size(), download ? 1 : 0);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-%1").arg(QLatin1String(download ? "FirebaseRealtimeDatabase" : "JSON")), &info));
        QCOMPARE(info.writeBack, download);
        QCOMPARE(info.sourceUrl, download ? m_server.url("/db.json") : QString());
    }

    // A film list of real size as JSON: every value of the money and running-time fields is a
    // number or null, many of them round (8000000). Those fields become number columns, each
    // number stored as written (an integer as an integer, a decimal with all its digits), and no
    // value is written in exponent form.
    void jsonNumbersStayNumbers()
    {
        QJsonArray films;
        const QStringList numbers{"US Gross", "Worldwide Gross", "US DVD Sales", "Production Budget", "Running Time min"};
        for (int i = 0; i < 3201; ++i) {
            QJsonObject film;
            film.insert("Title", QStringLiteral("Film %1").arg(i));
            // Round sums every third film, odd ones otherwise; every fifth field value missing.
            const double round = (i % 3 == 0) ? 1e6 * (1 + i % 400) : 146083.0 + 7919.0 * i;
            film.insert("US Gross", round);
            film.insert("Worldwide Gross", i % 5 == 1 ? QJsonValue() : QJsonValue(round * 2.37));
            film.insert("US DVD Sales", i % 5 == 2 ? QJsonValue() : QJsonValue(round / 4));
            film.insert("Production Budget", i % 5 == 3 ? QJsonValue() : QJsonValue(237000000.0 - 1000000.0 * (i % 200)));
            film.insert("Running Time min", i % 5 == 4 ? QJsonValue() : QJsonValue(90 + i % 60));
            film.insert("IMDB Rating", 1.0 + (i % 90) / 10.0);
            film.insert("Release Date", QStringLiteral("%1-Jun-98").arg(1 + i % 28));
            films.append(film);
        }
        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        openLocal(dialog(), Json, file("movies.json", QJsonDocument(films).toJson(QJsonDocument::Compact)));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-JSON"), &info));
        QSqlDatabase db = CSqlActionsProcessor::instance()->getDatabase(info.cachedFile);
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(\"data\")")));
        QHash<QString, QString> declared;
        while (query.next())
            declared.insert(query.value(1).toString(), query.value(2).toString());
        for (const QString& name : numbers + QStringList{"IMDB Rating"})
            QVERIFY2(declared.value(name) == QLatin1String("NUMERIC"), qPrintable(name + ": " + declared.value(name)));
        QCOMPARE(declared.value("Title"), QStringLiteral("TEXT"));
        for (const QString& name : numbers) {
            QVERIFY(query.exec(QStringLiteral("SELECT typeof(\"%1\"), COUNT(*) FROM \"data\" GROUP BY 1").arg(name)));
            QStringList kinds;
            while (query.next())
                kinds << query.value(0).toString();
            QVERIFY2(!kinds.contains("text"), qPrintable(name + ": " + kinds.join(',')));
        }
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"data\"")) && query.next());
        QCOMPARE(query.value(0).toInt(), 3201);
        // Film 15: round sums, every field present.
        QVERIFY(query.exec(QStringLiteral("SELECT \"US Gross\", typeof(\"US Gross\"), \"Production Budget\", "
                                          "\"Worldwide Gross\", \"IMDB Rating\" FROM \"data\" WHERE \"Title\" = 'Film 15'")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toLongLong(), 16000000LL);
        QCOMPARE(query.value(1).toString(), QStringLiteral("integer"));
        QCOMPARE(query.value(2).toLongLong(), 222000000LL);
        QCOMPARE(query.value(3).toDouble(), 16000000 * 2.37);
        QCOMPARE(query.value(4).toDouble(), 2.5);
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"data\" WHERE \"Running Time min\" IS NULL")) && query.next());
        QCOMPARE(query.value(0).toInt(), 640);
    }

    // The countries of ISO 3166-1 into the table block: the codes stay as written ("004"), every
    // field comes, and the absent names stay empty.
    void countriesKeepTheirCodes()
    {
        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        openLocal(dialog(), Json, QFINDTESTDATA("../../core/data/iso_3166-1_cut.json"));
        QTRY_COMPARE(pageName(), QStringLiteral("pageCsvSettings"));
        child<QLineEdit>(dialog(), "jsonElementBox")->setText(QStringLiteral("3166-1"));
        child<QPushButton>(dialog(), "pushButtonApplyElement")->click();
        child<QPushButton>(dialog(), "buttonNext")->click();
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        CDatabaseInfo info;
        QVERIFY(record(QStringLiteral("12.Table-JSON"), &info));
        QStringList fields;
        const QList<QStringList> rows = rowsOf(info.cachedFile, &fields);
        QCOMPARE(fields, (QStringList{"alpha_2", "alpha_3", "flag", "name", "numeric", "official_name", "common_name"}));
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0).mid(0, 2) + rows.at(0).mid(3), (QStringList{"AW", "ABW", "Aruba", "533", "", ""}));
        QCOMPARE(rows.at(1).value(4), QStringLiteral("004"));
        QCOMPARE(rows.at(2).value(4), QStringLiteral("024"));
        QCOMPARE(rows.at(3).value(6), QStringLiteral("Bolivia"));
    }

    // With the block's page in the live view, the rows of the database the wizard gives the
    // block are drawn at once, with all their fields, without the page being opened again; undo
    // empties the view.
    // Last: the window keeps the emptied live view from here on.
    void theShownTableDrawsItsNewRowsAtOnce()
    {
        QString error;
        QQuickView* view = SelectionFixture::showWithLiveView(m_editor.get(), &error);
        QVERIFY2(view, qPrintable(error));
        QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
        SelectionFixture::display(3);
        QQuickItem* content = nullptr;
        QTRY_VERIFY((content = shownTable(view)) != nullptr);
        QQuickItem* list = nullptr;
        QTRY_VERIFY((list = TestHelpers::findItem(content, QStringLiteral("tableList"))) != nullptr);
        QCOMPARE(list->property("count").toInt(), 0);

        open(m_table);
        QSignalSpy accepted(&dialog(), &QDialog::accepted);
        buildCsv(file("people.csv", "name;age\nAda;36\nBob;41\nCy;29\n"));
        QTRY_COMPARE_WITH_TIMEOUT(accepted.count(), 1, 60000);
        QCOMPARE(stack()->count(), 1);
        QCOMPARE(shownTable(view), content);
        // The rows' columns are new: the layout is made anew for them.
        const auto rowCount = [content] {
            QQuickItem* shown = TestHelpers::findItem(content, QStringLiteral("tableList"));
            return shown ? shown->property("count").toInt() : -1;
        };
        QTRY_COMPARE(rowCount(), 3);
        // No field chosen: every field of the row, not only the first.
        const QString dot = QStringLiteral(" ") + QChar(0x00b7) + QStringLiteral(" ");
        QTRY_COMPARE(drawnText(content, 0), QStringLiteral("Ada") + dot + QStringLiteral("36"));
        QCOMPARE(drawnText(content, 1), QStringLiteral("Bob") + dot + QStringLiteral("41"));
        QCOMPARE(drawnText(content, 2), QStringLiteral("Cy") + dot + QStringLiteral("29"));
        QImage shot = view->grabWindow();
        if (shot.isNull())
            shot = view->screen()->grabWindow(view->winId()).toImage();
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/importwizard-shown-table.png")));

        stack()->undo();
        QTRY_COMPARE(rowCount(), 0);
        // The scene goes before the window, whose properties its bindings read.
        CContentController::setView(nullptr);
        view->setSource(QUrl());
    }
};

QTEST_MAIN(ImportWizardBuildTest)
#include "tst_importwizardbuild.moc"
