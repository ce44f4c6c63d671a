/*
 * Drives the docked inspector as a user would: it selects an item, works a control or calls a
 * panel slot, then compares the document, the widgets and the number of commands on the undo
 * stack. Each test body builds its own PanelFixture or DatabaseFixture, so the document and the
 * stack start afresh for each data row. Settings and database files live outside the fixtures, and
 * the tests that touch them set up or remove what they need. initTestCase() has to run before the
 * first fixture, because it sets the scope in which settings are read.
 */
#include "CAppPaths.h"
#include "CArticleDelegate.h"
#include "CDatabaseInfo.h"
#include "CDatabasesModel.h"
#include "CDeviceList.h"
#include "CSqlActionsProcessor.h"
#include "CStyle.h"
#include "CStyleMagazine.h"
#include "PanelFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The project page (devices, orientation, start page, test user and locale), the system
// colours, the media clears and the databases page of the docked inspector, on real widgets.

namespace {

// Fills in only the shown name and the file name. Blocks refer to a database by the file name,
// such as "first.sqlite", while the inspector shows the name, such as "First".
CDatabaseInfo database(const QString& name, const QString& file)
{
    CDatabaseInfo info;
    info.name = name;
    info.cachedFile = file;
    return info;
}

// A database file whose table "data" holds two rows with the ids 7 and 8.
void writeDatabase(const QString& file)
{
    // A named connection leaves the application's default connection alone.
    const QString connection = QStringLiteral("inspector-fixture");
    {
        // The inner scope destroys the query and the database handle before removeDatabase()
        // below; Qt warns that the connection is still in use if a handle outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(CAppPaths::databasesPath() + file);
        db.open();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE \"data\" (\"_id\" INTEGER PRIMARY KEY, \"name\" TEXT)"));
        query.exec(QStringLiteral("INSERT INTO \"data\" VALUES (7, 'seven'), (8, 'eight')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

// Two databases; the group's block and the text block use the first, the video the second.
struct DatabaseFixture : PanelFixture
{
    DatabaseFixture()
    {
        CSqlActionsProcessor::instance();
        QDir().mkpath(CAppPaths::databasesPath());
        // Only the first database gets a file on disk. The second exists just as an entry in the
        // model.
        writeDatabase(QStringLiteral("first.sqlite"));
        model = magazine->databasesModel();
        model->registerDatabase(database(QStringLiteral("First"), QStringLiteral("first.sqlite")));
        model->registerDatabase(database(QStringLiteral("Second"), QStringLiteral("second.sqlite")));
        // Both blocks get a source type and a field besides the database, so that a test can tell
        // whether an undo brings back all three. "name" is a real column of the table written
        // above.
        for (CBlock* block : {inner, text}) {
            block->setDatabase(QStringLiteral("first.sqlite"));
            block->setDataSourceType(1);
            block->setDbFieldName(QStringLiteral("name"));
        }
        video->setDatabase(QStringLiteral("second.sqlite"));
    }
    ~DatabaseFixture()
    {
        // The derived destructor runs before the base fixture is torn down, so the commands are
        // destroyed while the document they work on still exists.
        editor.stack.clear();
        // Connections go before the file, since some platforms refuse to delete a file that is
        // still open. The file itself must go because the next fixture creates the same table and
        // the ids 7 and 8 again.
        CSqlActionsProcessor::instance()->removeConnections();
        QFile::remove(CAppPaths::databasesPath() + QStringLiteral("first.sqlite"));
    }
    // Borrowed from the magazine; the fixture doesn't delete it.
    CDatabasesModel* model = nullptr;
};

// The panel shown with the project selected and its publishing tab open: the start page list is
// in sight.
void showStartPageList(PanelFixture& f)
{
    f.panel->show();
    f.select(f.magazine);
    f.field<QTabWidget>("tabWidgetProject")->setCurrentWidget(f.field<QWidget>("tabProjectPublish"));
    // isVisible() holds only if all ancestors are shown too, so the panel, the project selection
    // and the publishing tab are each needed.
    QVERIFY(f.panel->findChild<QComboBox*>(QStringLiteral("magazineStartPageId"))->isVisible());
}

} // namespace

// Qt Test pairs a slot with its table by the "_data" suffix, so renaming one means renaming the
// other.
class tst_InspectorPages : public QObject
{
    Q_OBJECT

private slots:
    // The editor's settings scope before any setting is read.
    void initTestCase() { CContentController::prepare(qApp, CContentController::Editor); }

    void devicesSetTheProjectSize_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // The list gives 1334 before 750, yet the project is expected 750 wide and 1334 high. The
        // desktop in the next row keeps its order, 1920 by 1080.
        QTest::newRow("a phone stands upright") << QByteArray("Phones/\nP/1334/750/667/375/2/1\n") << "P" << 750 << 1334;
        QTest::newRow("a desktop lies wide") << QByteArray("Desktops/\nD/1920/1080/0/0/1/3\n") << "D" << 1920 << 1080;
        QTest::newRow("line ends are no part of the system")
            << QByteArray("Phones/\r\nP/1334/750/667/375/2/2\r\n") << "P" << 750 << 1334;
        // "X", "Y/1" and the F line have fewer fields than the complete P line. The test looks for
        // F and expects the size it began with, 1000 by 900, because F must not be in the box.
        QTest::newRow("broken lines are left out") << QByteArray("X\nY/1\nF/800/600/1/1\nP/1334/750/667/375/2/1\n")
                                                   << "F" << 1000 << 900;
    }

    void devicesSetTheProjectSize()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, device);
        QFETCH(int, width);
        QFETCH(int, height);
        PanelFixture f;
        // The starting size matches none of the devices, so a device's size found later can only
        // come from choosing it.
        f.magazine->setWidth(1000);
        f.magazine->setHeight(900);
        auto* box = f.field<QComboBox>("magazineTargetDevice");
        {
            // Filling a combo box can change its current index; with signals blocked, that can't
            // reach the project's size.
            const QSignalBlocker blocker(box);
            f.panel->setupTargetDevice(box, CDeviceList::parse(list));
        }
        const int index = box->findText(device);
        // Meant for the device that was left out. A device missing by mistake fails here as well,
        // because the width is still 1000 and not 750 or 1920.
        if (index < 0) {
            QCOMPARE(f.magazine->width(), width);
            return;
        }
        // The box signals a change only when the index differs. Clearing it first makes the next
        // call a real change even if the filled box already stood on this device.
        box->setCurrentIndex(-1);
        box->setCurrentIndex(index);
        QCOMPARE(f.magazine->width(), width);
        QCOMPARE(f.magazine->height(), height);
    }

    void orientationButtonsSwapAndFollow()
    {
        PanelFixture f;
        f.magazine->setWidth(1920);
        f.magazine->setHeight(1080);
        auto* portrait = f.field<QToolButton>("btnPortrait");
        auto* landscape = f.field<QToolButton>("btnLandscape");
        // Nothing was clicked yet: the buttons took their state from the new size, which is wider
        // than high.
        QVERIFY(landscape->isChecked() && !portrait->isChecked());
        portrait->click();
        QCOMPARE(f.magazine->width(), 1080);
        QCOMPARE(f.magazine->height(), 1920);
        QVERIFY(portrait->isChecked() && !landscape->isChecked());
        // The size passes through 1000 by 1920, still upright, and ends square. A square favours
        // neither button, so the last state stays.
        f.magazine->setWidth(1000);
        f.magazine->setHeight(1000);
        QVERIFY(portrait->isChecked() && !landscape->isChecked());
        // Swapping equal sides changes nothing, so the click must leave 1000 by 1000.
        portrait->click();
        QCOMPARE(f.magazine->width(), 1000);
        QCOMPARE(f.magazine->height(), 1000);
    }

    void startPageListFollowsTheDocument()
    {
        PanelFixture f;
        auto* box = f.field<QComboBox>("magazineStartPageId");
        showStartPageList(f);
        // The fixture's only page is the third entry, at index 2, after two fixed ones.
        QCOMPARE(box->count(), 3);
        f.page->setTitle(QStringLiteral("Renamed"));
        // The title has changed, but the list is refilled only when the roles name DisplayRole. An
        // empty role list, which in Qt usually means that all roles changed, doesn't refill it
        // either.
        f.panel->whenModelDataChanged({}, {}, {Qt::ToolTipRole});
        QCOMPARE(box->itemText(2), QStringLiteral("Cover"));
        f.panel->whenModelDataChanged({}, {}, {});
        QCOMPARE(box->itemText(2), QStringLiteral("Cover"));
        f.panel->whenModelDataChanged({}, {}, {Qt::DisplayRole});
        QCOMPARE(box->itemText(2), QStringLiteral("Renamed"));
        f.page->setTitle(QStringLiteral("Again"));
        // A reset flagged true leaves the list as it was; only one flagged false refills it.
        f.panel->whenModelReset(true);
        QCOMPARE(box->itemText(2), QStringLiteral("Renamed"));
        f.panel->whenModelReset(false);
        QCOMPARE(box->itemText(2), QStringLiteral("Again"));
        // No page has this id. The box falls back to "Default", but the document must keep the
        // stored id: showing the list may not rewrite the project.
        f.magazine->setStartPageId(987654);
        f.panel->whenModelReset(false);
        QCOMPARE(box->currentText(), QStringLiteral("Default"));
        QCOMPARE(f.magazine->startPageId(), 987654u);
    }

    // Out of sight the list costs a page step nothing, whatever the project's size (an undo of a
    // page duplicate used to rebuild it from a walk of the whole project); it is whole again once
    // it shows.
    void startPageListWaitsUntilItShows_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("a small project") << 1;
        QTest::newRow("a project of forty pages") << 40;
    }

    void startPageListWaitsUntilItShows()
    {
        QFETCH(int, pages);
        PanelFixture f;
        // An index of -1 appends, so the fixture's page keeps its place at index 2 of the list.
        for (int i = 0; i < pages; ++i)
            f.magazine->insertChild(new CPage(QStringLiteral("Page %1").arg(i)), -1);
        f.panel->show();
        // Selecting a page takes the project's controls out of sight while the panel itself stays
        // shown.
        f.select(f.page);
        auto* box = f.field<QComboBox>("magazineStartPageId");
        QVERIFY(!box->isVisible());
        // Watches the insertions rather than the texts, so a refill that ends with the same
        // entries is noticed too.
        QSignalSpy filled(box->model(), &QAbstractItemModel::rowsInserted);
        // What the content tree tells of an inserted page, then of a taken one, then of a rename.
        auto* added = new CPage(QStringLiteral("Added"));
        f.magazine->insertChild(added, -1);
        // The signal is sent by hand with the parent's path, in place of the content tree that
        // would report the change.
        emit f.project->structureChanged(f.magazine->path());
        f.magazine->insertChild(new CPage(QStringLiteral("Taken")), -1);
        emit f.project->structureChanged(f.magazine->path());
        // takeChild() hands the page over to the caller, who has to delete it.
        delete f.magazine->takeChild(f.magazine->childCount() - 1);
        emit f.project->structureChanged(f.magazine->path());
        f.page->setTitle(QStringLiteral("Renamed"));
        f.panel->whenModelDataChanged({}, {}, {Qt::DisplayRole});
        // Three structure changes and a rename have gone by, and the hidden list was not filled
        // once.
        QCOMPARE(filled.count(), 0);
        showStartPageList(f);
        // The three entries of the small document, the inserted pages and "Added"; "Taken" is gone
        // again. One page gives 5 entries, forty give 44.
        QCOMPARE(box->count(), pages + 4);
        QCOMPARE(box->itemText(2), QStringLiteral("Renamed"));
        QCOMPARE(box->itemText(box->count() - 1), QStringLiteral("Added"));
        // In sight it follows at once.
        f.page->setTitle(QStringLiteral("Again"));
        f.panel->whenModelDataChanged({}, {}, {Qt::DisplayRole});
        QCOMPARE(box->itemText(2), QStringLiteral("Again"));
    }

    void testUserDefaultsFillOnlyMissingKeys()
    {
        QSettings settings;
        // One key is present and two are missing before the panel exists. sync() writes them out,
        // so that other QSettings objects see the same state.
        settings.setValue(QStringLiteral("editor_firebaseUserName"), QStringLiteral("Kept"));
        settings.remove(QStringLiteral("editor_isFirebaseAuthSigned"));
        settings.remove(QStringLiteral("editor_firebaseUserId"));
        settings.sync();
        // Building the panel fills in the missing defaults, so the settings above must be prepared
        // before this line.
        PanelFixture f;
        QCOMPARE(QSettings().value(QStringLiteral("editor_firebaseUserName")).toString(), QStringLiteral("Kept"));
        QCOMPARE(QSettings().value(QStringLiteral("editor_firebaseUserId")).toString(),
                 QStringLiteral("zncsPxyzztfxVmphJo"));
        QCOMPARE(f.magazine->firebaseUserName(), QStringLiteral("Kept"));
        QCOMPARE(f.field<QLineEdit>("editor_firebaseUserName")->text(), QStringLiteral("Kept"));

        auto* email = f.field<QLineEdit>("editor_firebaseUserEmail");
        // Read before the edit, because the value left by an earlier run is not known here.
        const QString stored = QSettings().value(QStringLiteral("editor_firebaseUserEmail")).toString();
        // setText() doesn't emit editingFinished, so the setting must still hold the old value.
        // The signal emitted below stands for leaving the field, and only then are the settings
        // and the project written.
        email->setText(QStringLiteral("new@example.org"));
        QCOMPARE(QSettings().value(QStringLiteral("editor_firebaseUserEmail")).toString(), stored);
        emit email->editingFinished();
        QCOMPARE(QSettings().value(QStringLiteral("editor_firebaseUserEmail")).toString(),
                 QStringLiteral("new@example.org"));
        QCOMPARE(f.magazine->firebaseUserEmail(), QStringLiteral("new@example.org"));

        auto* locales = f.field<QComboBox>("editor_languageCode");
        QStringList codes;
        for (int i = 0; i < locales->count(); ++i)
            codes.append(locales->itemText(i));
        // Comparing with a sorted copy free of duplicates checks two things at once: the codes are
        // in order and none occurs twice.
        QStringList sorted = codes;
        sorted.removeDuplicates();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(codes, sorted);
        QVERIFY(codes.contains(QStringLiteral("ru")));
    }

    void systemColoursTable_data()
    {
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("lightTip");
        // Rows are separated by "|" and their fields by ";", the name first and then two colours.
        // lightTip is the tooltip expected in column 1 of the first row.
        QTest::newRow("two rows with their texts") << "a;#fff;black|b;red;#80000000" << 2 << "#fff";
        QTest::newRow("no text, no row") << "" << 0 << "";
        // "b" brings no colours at all and still has to get a row with its name.
        QTest::newRow("a short row keeps its name") << "a;#fff|b" << 2 << "#fff";
    }

    void systemColoursTable()
    {
        QFETCH(QString, colours);
        QFETCH(int, rows);
        QFETCH(QString, lightTip);
        PanelFixture f;
        f.magazine->styleMagazine()->setSystemColors(colours);
        auto* table = f.field<QTableWidget>("tableSystemColor");
        QCOMPARE(table->rowCount(), rows);
        // An empty table has no item to ask: item(0, 1) would be null below.
        if (rows == 0)
            return;
        QCOMPARE(table->item(0, 1)->toolTip(), lightTip);
        // Both tables that get this far end with the entry named "b".
        QCOMPARE(table->item(rows - 1, 0)->text(), QStringLiteral("b"));
        QCOMPARE(table->columnWidth(1), 40);
        QCOMPARE(table->columnWidth(2), 10);
    }

    void aSwatchEditIsOneUndoStep()
    {
        PanelFixture f;
        const QString colours = QStringLiteral("a;#fff;black|b;red;#80000000");
        f.magazine->styleMagazine()->setSystemColors(colours);
        // The style holds the colour's name "a", not a value, which ties the text to the first
        // swatch.
        f.text->style()->setProperty(8, QStringLiteral("a"));
        // Row 0, column 1 is the second field of the first entry: "#fff" becomes "#ff00ff00",
        // alpha first, and the other fields keep their text.
        f.panel->writeBackSystemColor(0, 1, QColor(QStringLiteral("#ff00ff00")));
        QCOMPARE(f.magazine->styleMagazine()->systemColors(), QStringLiteral("a;#ff00ff00;black|b;red;#80000000"));
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.field<QTableWidget>("tableSystemColor")->item(0, 1)->toolTip(), QStringLiteral("#ff00ff00"));
        // Created after the edit, so it records only what the undo sends. Restoring the colour
        // string isn't enough: items that use the colour by name must be told as well.
        QSignalSpy restyled(f.text->style(), SIGNAL(pageItemBackgroundColorChanged(QString)));
        f.editor.stack.undo();
        QCOMPARE(f.magazine->styleMagazine()->systemColors(), colours);
        QVERIFY(!restyled.isEmpty());
    }

    void mediaClearsAreOneCommandEach()
    {
        PanelFixture f;
        // Values are set directly on the objects, not through commands, so the undo stack is still
        // empty at the first click.
        f.text->style()->setProperty(9, QStringLiteral("picture.png"));
        f.video->style()->setProperty(9, QStringLiteral("picture.png"));
        f.magazine->styleMagazine()->setProperty(0, QStringLiteral("splash.png"));
        f.page->setProperty(9, QStringLiteral("icon.png"));
        // Two blocks are selected, and one click must clear both within a single command.
        f.select(f.text, {f.text, f.video});
        f.field<QPushButton>("stylePageItemBackgroundMediaClear")->click();
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.text->style()->getProperty(9), QString());
        QCOMPARE(f.video->style()->getProperty(9), QString());
        f.panel->on_magazineStyleSplashScreenClear_clicked();
        QCOMPARE(f.magazine->styleMagazine()->getProperty(0), QString());
        f.select(f.page);
        f.panel->on_pageIconClear_clicked();
        QCOMPARE(f.page->getProperty(9), QString());
        // One command each for the two blocks' background, the splash screen and the page icon.
        QCOMPARE(f.editor.stack.count(), 3);
    }

    void connectionShowsOnTheStrip_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("shown");
        QTest::newRow("45 characters show whole") << 45 << QString(45, QLatin1Char('n'));
        // A name of 46 characters is cut to its first 42 plus three dots, 45 in all, which is the
        // longest text shown whole.
        QTest::newRow("46 are cut") << 46 << QString(42, QLatin1Char('n')) + QStringLiteral("...");
    }

    void connectionShowsOnTheStrip()
    {
        QFETCH(int, length);
        QFETCH(QString, shown);
        DatabaseFixture f;
        // Renames the first database, the one the text block is bound to, to a name of the wanted
        // length.
        f.model->setName(0, QString(length, QLatin1Char('n')));
        f.text->setDbFieldName(QStringLiteral("_null_"));
        f.select(f.text);
        QCOMPARE(f.field<QPushButton>("pushButtonDatabaseConnection")->text(), shown);
        // The field on the database tab shows the full name; only the button shortens it.
        QCOMPARE(f.field<QLineEdit>("databaseSelectedName")->text(), QString(length, QLatin1Char('n')));
        QCOMPARE(f.field<QToolButton>("tbDatabases")->text(), QStringLiteral("1"));
        // The fixture binds no database to this item, so the button must lose the "1" left by the
        // text block.
        f.select(f.controls);
        QCOMPARE(f.field<QToolButton>("tbDatabases")->text(), QString());
    }

    // A new chart is bound to its sample database, and the database listed, after the chart is
    // shown: the database tab names it as soon as both are there, whichever comes first.
    void databaseIsNamedWhenItArrives_data()
    {
        QTest::addColumn<bool>("listedFirst");
        QTest::newRow("bound, then listed") << false;
        QTest::newRow("listed, then bound") << true;
    }

    void databaseIsNamedWhenItArrives()
    {
        QFETCH(bool, listedFirst);
        DatabaseFixture f;
        auto* chart = new CBlock(CBlock::DelegateCharts, f.page);
        // Selected before it has a database. The chart isn't selected again, so the panel has to
        // follow the later changes by itself.
        f.select(chart);
        QCOMPARE(f.field<QLineEdit>("databaseSelectedName")->text(), QStringLiteral("No database connected"));
        // Held in a lambda so the same step can run before or after the binding, as the row asks.
        const auto list = [&f] { f.model->registerDatabase(database(QStringLiteral("Sample"), QStringLiteral("sample.sqlite"))); };
        if (listedFirst)
            list();
        chart->setDatabase(QStringLiteral("sample.sqlite"));
        chart->setDataSourceType(1);
        if (!listedFirst)
            list();
        // Both orders must end in the same texts: a file name that isn't listed yet is resolved
        // once its entry arrives.
        QCOMPARE(f.field<QLineEdit>("databaseSelectedName")->text(), QStringLiteral("Sample"));
        QCOMPARE(f.field<QPushButton>("pushButtonDatabaseConnection")->text(), QStringLiteral("Sample"));
    }

    // Showing a block in the inspector changes nothing of it and marks nothing: a text bound
    // without a field, a chart bound to its sample, a block left naming a database source
    // without a database.
    void lookingAtABlockChangesNothing_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("query");
        QTest::newRow("a text on a database without a field") << int(CBlock::DelegateArticle) << "first.sqlite"
                                                               << "SELECT * FROM data";
        QTest::newRow("a chart on its sample database") << int(CBlock::DelegateCharts) << "first.sqlite" << "";
        // Source type 1 with an empty database name: the inspector must not tidy this up by
        // resetting the type.
        QTest::newRow("a text on a database source without a database") << int(CBlock::DelegateArticle) << ""
                                                                         << "";
    }

    void lookingAtABlockChangesNothing()
    {
        QFETCH(int, kind);
        QFETCH(QString, database);
        QFETCH(QString, query);
        DatabaseFixture f;
        auto* block = new CBlock(CBlock::DelegateEnum(kind), f.page);
        // The block is complete before it is selected, so any mark or command counted below would
        // come from showing it.
        block->setDataSourceType(1);
        block->setDatabase(database);
        block->setSqlQuery(query);
        f.select(block);
        // Neither a field nor a row may be chosen on the block's behalf, even when a database is
        // there to choose from.
        QCOMPARE(block->dbFieldName(), QString());
        QCOMPARE(block->dbRowId(), QString());
        QCOMPARE(block->dataSourceType(), 1);
        QCOMPARE(f.editor.modifiedMarks, 0);
        QCOMPARE(f.editor.stack.count(), 0);
        QCOMPARE(f.field<QLineEdit>("databaseSelectedName")->text(),
                 database.isEmpty() ? QStringLiteral("No database connected") : QStringLiteral("First"));
    }

    void deletingADatabaseIsOneStep()
    {
        DatabaseFixture f;
        f.select(f.page);
        // Row 0 is "First", which two blocks use. deleteDatabase() acts on the row selected in
        // this table.
        f.field<QTableView>("databasesTableView")->selectRow(0);
        f.panel->deleteDatabase();
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.model->rowCount(), 1);
        // Blocks bound to the deleted database let go of it within the same command that takes the
        // entry out.
        QCOMPARE(f.inner->database(), QString());
        QCOMPARE(f.text->database(), QString());
        f.editor.stack.undo();
        QCOMPARE(f.model->rowCount(), 2);
        // One undo must restore the entry and everything the fixture had set on both blocks:
        // database, source type and field.
        for (CBlock* block : {f.inner, f.text}) {
            QCOMPARE(block->database(), QStringLiteral("first.sqlite"));
            QCOMPARE(block->dataSourceType(), 1);
            QCOMPARE(block->dbFieldName(), QStringLiteral("name"));
        }
    }

    void disconnectIsOneStepAndEmptyNamesAreRefused()
    {
        DatabaseFixture f;
        f.select(f.text);
        f.panel->on_interactionDisconnectDatabase_clicked();
        QCOMPARE(f.editor.stack.count(), 1);
        QCOMPARE(f.text->database(), QString());
        f.editor.stack.undo();
        QCOMPARE(f.text->database(), QStringLiteral("first.sqlite"));

        f.field<QTableView>("databasesTableView")->selectRow(1);
        // The slot takes the new name from the line edit it is handed, so one outside the table's
        // view will do. The row to rename comes from the selection.
        QLineEdit editor;
        // Blanks alone count as an empty name, and the old one stays.
        editor.setText(QStringLiteral("  "));
        f.panel->onDatabaseNameEdited(&editor);
        QCOMPARE(f.model->index(1, 0).data().toString(), QStringLiteral("Second"));
        editor.setText(QStringLiteral("Renamed"));
        f.panel->onDatabaseNameEdited(&editor);
        QCOMPARE(f.model->index(1, 0).data().toString(), QStringLiteral("Renamed"));
    }

    void connectingOffersTheTextAsPattern()
    {
        DatabaseFixture f;
        // The block starts without a database, so opening the database dialog is a first
        // connection.
        f.text->setDatabase(QString());
        qobject_cast<CArticleDelegate*>(f.text->delegate())->setText(QStringLiteral("Hello {name}"));
        f.select(f.text);
        f.field<QPushButton>("interactionOpenDatabase")->click();
        QCOMPARE(f.prompts.size(), 1);
        // The text with its placeholder becomes the replacement pattern as one command, and the
        // undo below empties it again.
        QCOMPARE(f.text->dbReplacementPattern(), QStringLiteral("Hello {name}"));
        QCOMPARE(f.editor.stack.count(), 1);
        f.editor.stack.undo();
        QCOMPARE(f.text->dbReplacementPattern(), QString());
        // The click returns while the dialog is still open as a child of the panel, so it is
        // closed here before the fixture goes.
        f.panel->findChild<QDialog*>()->close();
    }

    void flagsWaitForASelectedDatabase()
    {
        DatabaseFixture f;
        f.select(f.page);
        QVERIFY(!f.field<QCheckBox>("databasesIsLocalCheckBox")->isEnabled());
        f.field<QTableView>("databasesTableView")->selectRow(0);
        // Refreshes the check boxes for the new selection before they are looked at.
        f.panel->updateDatabsesView();
        QVERIFY(f.field<QCheckBox>("databasesIsLocalCheckBox")->isEnabled());
        f.field<QCheckBox>("databasesIsLocalCheckBox")->click();
        QCOMPARE(f.editor.stack.count(), 1);
        QVERIFY(f.model->index(0, 0).data(CDatabasesModel::LocalRole).toBool());
    }

    void clearingLocalDatabasesTouchesOnlyThePlayers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("playerRemoved");
        QTest::newRow("Yes removes the player's folder") << int(QMessageBox::Yes) << true;
        QTest::newRow("No keeps it") << int(QMessageBox::No) << false;
    }

    void clearingLocalDatabasesTouchesOnlyThePlayers()
    {
        QFETCH(int, answer);
        QFETCH(bool, playerRemoved);
        PanelFixture f;
        // Sets the reply in advance; the fixture records each message box in prompts and answers
        // with this button.
        f.answer = QMessageBox::StandardButton(answer);
        const QString player = CAppPaths::playerLocalDatabasesPath();
        const QString own = CAppPaths::localDatabasesPath();
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. The name is appended directly, so the folder path has to end with a
        // separator.
        QFile(player + QStringLiteral("saved.db")).open(QIODevice::WriteOnly);
        QFile(own + QStringLiteral("kept.db")).open(QIODevice::WriteOnly);
        f.panel->on_pushButtonClearLocalDb_clicked();
        QCOMPARE(f.prompts.size(), 1);
        QVERIFY(f.prompts.constFirst().text.contains(QStringLiteral("QuilloraPlayer")));
        QCOMPARE(!QFile::exists(player + QStringLiteral("saved.db")), playerRemoved);
        // Whatever the answer, the editor's own folder keeps its file; only the player's folder is
        // in question.
        QVERIFY(QFile::exists(own + QStringLiteral("kept.db")));
    }

    void aFolderThatFailsTheChecksStays_data()
    {
        QTest::addColumn<QString>("folder");
        // The keywords are turned into real paths in the test; an empty one matches none of them
        // and stays an empty path.
        QTest::newRow("empty") << QString();
        QTest::newRow("the editor's own") << "editor";
        QTest::newRow("above the editor's") << "data";
        QTest::newRow("outside the user's data") << "outside";
    }

    void aFolderThatFailsTheChecksStays()
    {
        QFETCH(QString, folder);
        PanelFixture f;
        QTemporaryDir outside;
        const QString dataRoot = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString path = folder == QLatin1String("editor") ? CAppPaths::localDatabasesPath()
                             : folder == QLatin1String("data")  ? dataRoot
                             : folder == QLatin1String("outside") ? outside.path()
                                                                 : QString();
        // Qt takes an empty path for the current directory, so that is where a wrongly accepted
        // empty path would delete, and where the marker must lie.
        const QString marker = (path.isEmpty() ? QDir::currentPath() : path) + QStringLiteral("/marker.db");
        QFile(marker).open(QIODevice::WriteOnly);
        // Has to come before the call. It also makes the warning compulsory: the test fails if no
        // message matches.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not cleared"));
        f.panel->clearLocalDatabases(path);
        QVERIFY(QFile::exists(marker));
        // The refusal shows one warning, and no question is asked first.
        QCOMPARE(f.prompts.size(), 1);
        QCOMPARE(f.prompts.constFirst().icon, QMessageBox::Warning);
        // The current directory and the user's data folders outlive the test, so the marker is
        // removed by hand.
        QFile::remove(marker);
    }
};

QTEST_MAIN(tst_InspectorPages)
#include "tst_inspectorpages.moc"
