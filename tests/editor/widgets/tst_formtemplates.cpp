/*
 * Tests the wizard through its widgets: grids are read back as positions and titles, buttons are
 * clicked, and the resulting project file, signals, log messages and network requests are
 * compared. The form takes its input from outside itself, namely environment variables, the stored
 * settings and files in the application's folders. Each test therefore prepares these before it
 * constructs the form, and init() puts them back to a known state. Downloads finish
 * asynchronously, so those tests poll for a result, and wait a fixed time where nothing is
 * supposed to happen.
 */
#include "../../core/LoopbackHttp.h"
#include "CAppPaths.h"
#include "CDownloadManager.h"
#include "CEditorUtils.h"
#include "CFormTemplates.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QIcon>
#include <QImage>
#include <QGridLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

// The new-project wizard: its three grids, the choices it makes and the samples it downloads
// from a configured site (here a loopback server).

namespace {

QStringList g_analytics;
// The handler that was installed before; other messages still go to it, and it is put back at the
// end.
QtMessageHandler g_previousHandler = nullptr;

// Analytics events are plain log messages in one category. They are kept in g_analytics for the
// tests to count and are not passed on; everything else goes to the previous handler.
void collectAnalytics(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "quillora.core.analytics") == 0)
        g_analytics << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Creates missing parent folders first. A failed QVERIFY2 marks the test as failed but returns
// only from this helper, so the caller carries on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A file that cannot be opened gives a marker text, which keeps it apart from an existing empty
// file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The picture is as large as the wizard's buttons, 180 by 180, and has one flat colour, so a
// single pixel is enough to recognise it later.
QByteArray png(Qt::GlobalColor colour)
{
    QImage image(180, 180, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads the centre pixel, away from the edges of the icon.
QColor iconColour(const QPushButton* button)
{
    return button->icon().pixmap(QSize(180, 180)).toImage().pixelColor(90, 90);
}

// Gives null if the named widget is missing or its layout is no grid. titlesOf and buttonsOf
// accept null and return an empty list, so a comparison fails instead of the program crashing.
QGridLayout* gridOf(CFormTemplates& form, const char* contents)
{
    auto* widget = form.findChild<QWidget*>(QString::fromLatin1(contents));
    return widget ? qobject_cast<QGridLayout*>(widget->layout()) : nullptr;
}

// "row,column:text" of every title label of a grid, in grid order.
QStringList titlesOf(QGridLayout* grid)
{
    QStringList titles;
    for (int i = 0; grid && i < grid->count(); ++i) {
        int row, column, rows, columns;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        // Cells that hold something else, such as the picture buttons, are passed over.
        if (auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->widget()))
            titles << QStringLiteral("%1,%2:%3").arg(row).arg(column).arg(label->text());
    }
    return titles;
}

// Titles without a button are left out, so an index in this list need not match the index of an
// entry in the grid.
QList<QPushButton*> buttonsOf(QGridLayout* grid)
{
    QList<QPushButton*> buttons;
    for (int i = 0; grid && i < grid->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(grid->itemAt(i)->widget()))
            buttons << button;
    }
    return buttons;
}

// Records the URLs that QDesktopServices would open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, given as text, so it has to be a slot with exactly
    // this parameter.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class FormTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void templatesGrid();
    void recentsGrid();
    void everyShowOpensOnRecents();
    void templateOpensNumberedCopies();
    void sampleLinks_data();
    void sampleLinks();
    void samplesFromTheSite();
    void failedListIsNotRetriedWithoutEnd();
    void noAddressNoDownload();

private:
    // The resource folder the test run was started with. templatesGrid() points the variable
    // elsewhere, and init() restores it from here.
    QByteArray m_resources;
    std::unique_ptr<LoopbackHttp> m_server;
};

void FormTemplatesTest::initTestCase()
{
    m_resources = qgetenv("QUILLORA_RESOURCES");
    // Switches on the debug messages of the analytics category; without them the counts in the
    // tests would stay at zero.
    QLoggingCategory::setFilterRules(QStringLiteral("quillora.core.analytics.debug=true"));
    g_previousHandler = qInstallMessageHandler(collectAnalytics);
}

void FormTemplatesTest::cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

// Runs before every test function and every data row. It removes the configured address, the saved
// sample list and the recent files, since each of these would change what a new form shows.
void FormTemplatesTest::init()
{
    qputenv("QUILLORA_RESOURCES", m_resources);
    qunsetenv("QUILLORA_SERVICE_SAMPLES");
    QFile::remove(CAppPaths::appDataPath() + QStringLiteral("samples.txt"));
    QSettings().remove(QStringLiteral("recentFileList"));
    g_analytics.clear();
}

void FormTemplatesTest::templatesGrid()
{
    QTemporaryDir resources;
    // A line is title;picture;project. The entries without a picture or without a project keep
    // their title but get no button, hence five titles and three buttons. "Four" ends in a
    // carriage return as well, which must not become part of its project name.
    writeFile(resources.filePath("templates/icons/templates.txt"),
              "One;one.png;One.vxa\nNo icon;;Two.vxa\nNo project;three.png;\nFour;four.png;Four.vxa\r\n"
              "Five;five.png;Five.vxa\n");
    for (const char* icon : {"one.png", "three.png", "four.png", "five.png"})
        writeFile(resources.filePath(QStringLiteral("templates/icons/") + QLatin1String(icon)), png(Qt::blue));
    // Has to be set before the form is constructed, which reads the list from this folder.
    qputenv("QUILLORA_RESOURCES", resources.path().toLocal8Bit());

    CFormTemplates form(nullptr);
    QCOMPARE(form.size(), QSize(830, 650));
    QGridLayout* grid = gridOf(form, "templateViewWidgetContents");
    QVERIFY(grid);
    QCOMPARE(grid->verticalSpacing(), 15);
    // Each row of entries takes two grid rows, buttons above titles, with four entries side by
    // side. The fifth entry has index 4, so its button is at 2,0 and its title at 3,0.
    QCOMPARE(titlesOf(grid), (QStringList{"1,0:One", "1,1:No icon", "1,2:No project", "1,3:Four", "3,0:Five"}));
    const QList<QPushButton*> buttons = buttonsOf(grid);
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons.at(1)->property("vxaFile").toString(), QStringLiteral("Four.vxa"));
    QCOMPARE(buttons.at(2)->property("vxaFile").toString(), QStringLiteral("Five.vxa"));
    QCOMPARE(buttons.at(0)->size(), QSize(180, 180));
    QCOMPARE(buttons.at(0)->toolTip(), QStringLiteral("One"));
    int row, column, rows, columns;
    grid->getItemPosition(grid->indexOf(buttons.at(2)), &row, &column, &rows, &columns);
    QCOMPARE(QPoint(row, column), QPoint(2, 0));
    // Without a recent project the wizard starts on Templates.
    QCOMPARE(form.findChild<QTabWidget*>(QStringLiteral("tab"))->currentIndex(), 1);
}

void FormTemplatesTest::recentsGrid()
{
    QTemporaryDir work;
    QStringList recents;
    for (int i = 0; i < 20; ++i) {
        const QString path = work.filePath(QStringLiteral("p%1.vxa").arg(i));
        // Every third one is gone; those after the sixteenth all exist.
        if (i % 3 != 1 || i >= 16)
            writeFile(path, "x");
        recents << path;
    }
    const QString doubled = work.filePath(QStringLiteral("twice.vxa.vxa"));
    writeFile(doubled, "x");
    // Goes in front and moves every other entry back by one, so p15 becomes the seventeenth.
    recents.insert(0, doubled);
    // The preview's name is the project's name with both ".vxa" endings turned into ".png"; the
    // title loses both endings.
    writeFile(CAppPaths::recentFilesPath() + QStringLiteral("twice.png.png"), png(Qt::red));
    QSettings().setValue(QStringLiteral("recentFileList"), recents);

    CFormTemplates form(nullptr);
    QGridLayout* grid = gridOf(form, "recentsViewWidgetContents");
    const QStringList titles = titlesOf(grid);
    // The first 16 entries (the doubled name and p0 to p14), without the five missing ones.
    QCOMPARE(form.recentsCount(), 11);
    QCOMPARE(titles.first(), QStringLiteral("1,0:twice"));
    QCOMPARE(titles.mid(1, 4), (QStringList{"1,1:p0", "1,2:p2", "1,3:p3", "3,0:p5"}));
    // The eleventh entry has index 10: 10 / 4 = 2 full rows, so its title is in grid row 2 * 2 + 1
    // = 5, and the remainder 2 is its column.
    QCOMPARE(titles.last(), QStringLiteral("5,2:p14"));
    const QList<QPushButton*> buttons = buttonsOf(grid);
    QCOMPARE(iconColour(buttons.first()), QColor(Qt::red));
    // The button carries the full path, and that is what projectFile() returns after the click.
    QCOMPARE(buttons.at(1)->property("vxaFile").toString(), recents.at(1));
    QCOMPARE(form.findChild<QTabWidget*>(QStringLiteral("tab"))->currentIndex(), 0);

    QSignalSpy closed(&form, &CFormTemplates::closed);
    form.show();
    // One click sets the project file, emits closed once and hides the form.
    buttons.at(1)->click();
    QCOMPARE(form.projectFile(), recents.at(1));
    QCOMPARE(closed.count(), 1);
    QVERIFY(form.isHidden());
}

void FormTemplatesTest::everyShowOpensOnRecents()
{
    CFormTemplates form(nullptr);
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("tab"));
    for (int i = 0; i < 2; ++i) {
        // Leaves the wizard on another tab, so the check below shows that show() itself goes back
        // to the first one, even with no recent projects.
        tabs->setCurrentIndex(2);
        form.show();
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(form.projectFile(), QString());
        // The form has to be hidden again for the next show() to count as a new one.
        form.close();
    }
    QCOMPARE(g_analytics.count(QStringLiteral("appview templates  ")), 2);
}

void FormTemplatesTest::templateOpensNumberedCopies()
{
    CFormTemplates form(nullptr);
    QSignalSpy closed(&form, &CFormTemplates::closed);
    QStringList chosen;
    for (int i = 0; i < 2; ++i) {
        form.show();
        QPushButton* basic = nullptr;
        // The button is looked up afresh in each round, so no pointer is kept from one show to the
        // next.
        for (QPushButton* button : buttonsOf(gridOf(form, "templateViewWidgetContents"))) {
            if (button->property("vxaFile").toString() == QLatin1String("Basic.vxa"))
                basic = button;
        }
        QVERIFY(basic);
        basic->click();
        chosen << form.projectFile();
        QVERIFY(form.isHidden());
    }
    const QString documents = CEditorUtils::documentsPath() + QLatin1Char('/');
    // Choosing the same template twice gives two separate files in the documents folder, so the
    // first project is not overwritten. The numbers start at 1 only if that folder holds no such
    // copies when the test begins.
    QCOMPARE(chosen, (QStringList{documents + "Basic_1.vxa", documents + "Basic_2.vxa"}));
    // The copy has to equal its template byte for byte.
    QCOMPARE(readFile(chosen.at(1)), readFile(CEditorUtils::getTemplateFilename(QStringLiteral("Basic.vxa"))));
    QCOMPARE(closed.count(), 2);
    QCOMPARE(g_analytics.count(QStringLiteral("event Templates New Basic.vxa 0")), 2);
    // The templates our bundle lists all exist, and no entry only reopens the wizard.
    const QList<QPushButton*> templates = buttonsOf(gridOf(form, "templateViewWidgetContents"));
    QVERIFY(templates.size() >= 4);
    for (QPushButton* button : templates) {
        const QString name = button->property("vxaFile").toString();
        // An empty file name would mean that the list names a template which is not there.
        QVERIFY2(!CEditorUtils::getTemplateFilename(name).isEmpty(), qPrintable(name));
        QVERIFY(!name.contains(QLatin1String("_blank.vxa")));
        QVERIFY(!button->icon().isNull());
    }
}

// A link is opened only if scheme, host and port match the configured address and its path holds
// an accepted text. Port 443 written out equals the default of https, whereas 8443 does not match.
// Accepted text in the query or the fragment does not count.
void FormTemplatesTest::sampleLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("showcase on the configured host") << "https://samples.example.org/showcase/travel" << true;
    QTest::newRow("tutorial on the configured host") << "https://samples.example.org/learn/tutorials/one" << true;
    QTest::newRow("default port written out") << "https://samples.example.org:443/showcase/x" << true;
    QTest::newRow("another host") << "https://elsewhere.example.org/showcase/travel" << false;
    // The configured host is only the beginning of this one, so comparing the start of the text
    // would let it through.
    QTest::newRow("host as a prefix") << "https://samples.example.org.evil.test/showcase/x" << false;
    QTest::newRow("another scheme") << "http://samples.example.org/showcase/travel" << false;
    QTest::newRow("another port") << "https://samples.example.org:8443/showcase/travel" << false;
    QTest::newRow("script") << "javascript:alert('/showcase/')" << false;
    QTest::newRow("accepted text only in the query") << "https://samples.example.org/x?to=/showcase/" << false;
    QTest::newRow("accepted text only in the fragment") << "https://samples.example.org/x#/showcase/" << false;
    QTest::newRow("no accepted text") << "https://samples.example.org/about" << false;
}

void FormTemplatesTest::sampleLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    qputenv("QUILLORA_SERVICE_SAMPLES", "https://samples.example.org");
    // A list already on disk gives its button as soon as the form is built. The picture field is
    // empty, so the entry names no image to fetch.
    writeFile(CAppPaths::appDataPath() + QStringLiteral("samples.txt"), ("Sample;;" + link + "\n").toUtf8());
    UrlRecorder recorder;
    // All three schemes are caught, so a link that is let through is recorded here and no browser
    // is started.
    for (const char* scheme : {"https", "http", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    {
        CFormTemplates form(nullptr);
        QSignalSpy closed(&form, &CFormTemplates::closed);
        QCOMPARE(form.sampleButtons().size(), 1);
        form.sampleButtons().first()->click();
        // Opening a sample leaves the wizard open, unlike choosing a template or a recent project.
        QCOMPARE(closed.count(), 0);
    }
    for (const char* scheme : {"https", "http", "javascript"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // An accepted link is opened exactly once and unchanged; a refused one leaves the recorder
    // empty.
    QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    QCOMPARE(g_analytics.filter(QStringLiteral("event Templates Sample")).size(), opened ? 1 : 0);
}

void FormTemplatesTest::samplesFromTheSite()
{
    LoopbackHttp server;
    qputenv("QUILLORA_SERVICE_SAMPLES", server.url(QString()).toUtf8());
    // Each line is title;picture;link. The first two entries share one picture, and both buttons
    // must get it. The last two give picture addresses that end in the name of the list itself and
    // of a component file.
    const QByteArray list = QStringLiteral("Shared A;%1;%2\nShared B;%1;%3\nList;%4;%2\nComponent;%5;%2\n")
                                .arg(server.url("/img/shared.png"), server.url("/showcase/a"),
                                     server.url("/showcase/b"), server.url("/evil/samples.txt"),
                                     server.url("/evil/comp.vxc"))
                                .toUtf8();
    server.routes.insert("/assets/samples.txt", {200, list, {}});
    server.routes.insert("/img/shared.png", {200, png(Qt::red), {}});
    // These answer successfully, so if the form asked for them the request would show up in the
    // server's record below.
    server.routes.insert("/evil/samples.txt", {200, "replaced", {}});
    server.routes.insert("/evil/comp.vxc", {200, "replaced", {}});
    const QString component = CAppPaths::appDataPath() + QStringLiteral("comp.vxc");
    // Stands in the application's data folder under the same name as the last picture address; its
    // content is compared at the end.
    writeFile(component, "component");

    CFormTemplates form(nullptr);
    // Polls while events are handled, since the list arrives only after the constructor has
    // returned.
    QTRY_COMPARE(form.sampleButtons().size(), 4);
    const QList<QPushButton*> buttons = form.sampleButtons();
    QTRY_COMPARE(iconColour(buttons.at(0)), QColor(Qt::red));
    QTRY_COMPARE(iconColour(buttons.at(1)), QColor(Qt::red));
    const QImage loading = QIcon(CAppPaths::resourcesPath() + QStringLiteral("templates/icons/loading.png"))
                               .pixmap(QSize(180, 180))
                               .toImage();
    // Entries whose picture is not fetched keep the loading picture.
    QCOMPARE(buttons.at(2)->icon().pixmap(QSize(180, 180)).toImage(), loading);
    QCOMPARE(buttons.at(3)->icon().pixmap(QSize(180, 180)).toImage(), loading);
    // Gives a late request time to arrive before the checks that none was made.
    QTest::qWait(200);
    QStringList requested;
    for (const LoopbackRequest& request : qAsConst(server.requests))
        requested << QString::fromLatin1(request.path);
    QVERIFY2(!requested.contains(QStringLiteral("/evil/samples.txt")), qPrintable(requested.join(' ')));
    QVERIFY2(!requested.contains(QStringLiteral("/evil/comp.vxc")), qPrintable(requested.join(' ')));
    QCOMPARE(requested.count(QStringLiteral("/assets/samples.txt")), 1);
    // The list is saved exactly as the server sent it, so neither of the last two entries has
    // replaced it.
    QCOMPARE(readFile(CAppPaths::appDataPath() + QStringLiteral("samples.txt")), list);
    QCOMPARE(readFile(component), QByteArray("component"));
}

void FormTemplatesTest::failedListIsNotRetriedWithoutEnd()
{
    // No route is registered, so the request for the list does not bring one back.
    LoopbackHttp server;
    qputenv("QUILLORA_SERVICE_SAMPLES", server.url(QString()).toUtf8());
    CFormTemplates form(nullptr);
    QTRY_COMPARE(server.requests.size(), 1);
    // A retry loop would add requests during this wait; the count must still be one.
    QTest::qWait(3000);
    QCOMPARE(server.requests.size(), 1);

    // This name ends in "samples.txt" without being the sample list, so comparing only the end of
    // the name would accept it.
    const QString other = CAppPaths::appDataPath() + QStringLiteral("_samples.txt");
    writeFile(other, "A;https://x.test/a.png;https://x.test/showcase/a\n");
    // The slot is called directly, first as for a download that gave no file and then with the
    // other file. Neither call may start a request or create buttons.
    form.onSamplesLoaded(QString(), 0);
    form.onSamplesLoaded(other, 10);
    QTest::qWait(300);
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(form.sampleButtons().isEmpty());

    // An explicit check may ask again, so an earlier failure does not block later attempts.
    form.checkNewSamples();
    QTRY_COMPARE(server.requests.size(), 2);
}

void FormTemplatesTest::noAddressNoDownload()
{
    // An empty address, a scheme other than http or https, and plain http to a remote host are all
    // refused. The sign of this is that the form has no download manager among its children, even
    // after an explicit check.
    for (const char* address : {"", "ftp://samples.example.org", "http://samples.example.org"}) {
        qputenv("QUILLORA_SERVICE_SAMPLES", address);
        CFormTemplates form(nullptr);
        form.checkNewSamples();
        QVERIFY2(form.findChildren<CDownloadManager*>().isEmpty(), address);
    }
}

QTEST_MAIN(FormTemplatesTest)
#include "tst_formtemplates.moc"
