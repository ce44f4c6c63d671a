/*
 * Runs the editor under a Russian translation and locale and checks that chosen inspector pages
 * cut off no text. The translator and locale go in before the fixture builds the window, and
 * initTestCase then adds one page with a text block and a chart that later rows select. Each data
 * row makes its own selection, presses a section button, waits for the named page, saves a
 * screenshot, and then checks for Cyrillic text and clipped captions.
 */
#include "../view/ViewFixture.h"

#include "CBlock.h"
#include "CInspector.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "ClippedTexts.h"
#include "EditorStartup.h"
#include "TestHelpers.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

// The docked inspector in Russian, in the window as it opens on a 1920 x 1080 screen under
// Xvfb: the project's pages, a block's fill page and a chart's page show every caption whole.

class tst_InspectorRussianXvfb : public QObject
{
    Q_OBJECT

private:
    ViewFixture m_fixture;
    // installTranslator does not take ownership, so the translator is a member and outlives every
    // row.
    QTranslator m_translator;
    CBlock* m_text = nullptr;
    CBlock* m_chart = nullptr;

    // Looked up afresh on each call, and null as long as the window has no such child;
    // initTestCase waits for it before any row runs.
    CInspector* panel() const { return m_fixture.child<CInspector>("CInspector"); }

    // Selects the object as the content tree does it: the selection first, then the current one.
    void select(const CBase* object)
    {
        m_fixture.editor->setSelectedPaths({object->path()});
        // A failed QVERIFY returns from this helper only: the test is marked failed, but the
        // calling row runs on.
        QVERIFY(m_fixture.editor->setCurrentPath(object->path()));
    }

private slots:
    void initTestCase()
    {
        // QUILLORA_BIN must name the directory holding the .qm file. If loading fails, the message
        // shows the path tried and no row runs.
        const QString file = qEnvironmentVariable("QUILLORA_BIN") + QStringLiteral("/magazine_ru.qm");
        QVERIFY2(m_translator.load(file), qPrintable(file));
        // Texts fetched through tr() while widgets are built use the translators installed by
        // then, so this comes before the window is created.
        QCoreApplication::installTranslator(&m_translator);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        EditorStartup::applyLook(qApp);
        ViewFixture::startCore();
        m_fixture.start(true);
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.editor.get()));
        QTRY_VERIFY(panel() && panel()->isVisible());

        CMagazine* magazine = CProject::instance()->magazine();
        // The first page is the master page, which shows the databases.
        if (magazine->childCount() == 0)
            magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        auto* page = new CPage(QStringLiteral("Inspected"));
        magazine->insertChild(page, -1);
        m_text = new CBlock(CBlock::DelegateArticle, page);
        // The text block spans 0.1 to 0.3 vertically and the chart starts at 0.4, so the two do
        // not overlap.
        m_text->setGeometry(0.1, 0.1, 0.3, 0.2);
        m_chart = new CBlock(CBlock::DelegateCharts, page);
        m_chart->setGeometry(0.1, 0.4, 0.5, 0.4);
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void captionsShowWhole_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("button");
        // The page's object name also ends the screenshot's file name, so two rows with the same
        // page would overwrite each other's picture.
        QTest::addColumn<QString>("page");
        QTest::newRow("project settings") << "project"
                                          << "tbProjectSettings"
                                          << "tabProjectSettings";
        QTest::newRow("project publishing") << "project"
                                            << "tbProjectPublish"
                                            << "tabProjectPublish";
        QTest::newRow("project animation") << "project"
                                           << "tbProjectAnimation"
                                           << "tabProjectAnimation";
        QTest::newRow("project sensors") << "project"
                                         << "tbProjectSensors"
                                         << "tabProjectSensors";
        QTest::newRow("project typography and colours") << "project"
                                                        << "tbProjectParse"
                                                        << "tabProjectParse";
        QTest::newRow("project runtime variables") << "project"
                                                   << "tbProjectFirebase"
                                                   << "tabProjectFirebase";
        QTest::newRow("a text block's fill") << "text"
                                             << "tbStyle"
                                             << "tabWidgetFill";
        QTest::newRow("a chart's settings") << "chart"
                                            << "tbSettings"
                                            << "chartsDelegate";
    }

    void captionsShowWhole()
    {
        QFETCH(QString, selected);
        QFETCH(QString, button);
        QFETCH(QString, page);
        // Caption widths depend on the window's size, so a different screen fails here rather than
        // giving a misleading result.
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
        m_fixture.editor->showMaximized();
        if (selected == QLatin1String("project")) {
            QTest::mouseClick(m_fixture.child<QPushButton>("pushButtonProject"), Qt::LeftButton);
            QTRY_COMPARE(panel()
                             ->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))
                             ->currentWidget()
                             ->objectName(),
                         QStringLiteral("tabPresentation"));
        } else {
            // Any value other than "project" and "chart" selects the text block; a new kind of
            // selection needs its own branch.
            select(selected == QLatin1String("chart") ? m_chart : m_text);
        }
        QTest::mouseClick(panel()->findChild<QToolButton*>(button), Qt::LeftButton);
        // Searched from the whole editor, so the page need not be a child of the panel.
        auto* shown = m_fixture.editor->findChild<QWidget*>(page);
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        // A widget can report itself visible before its layout and painting have settled, hence
        // the pause before the picture and measurements.
        QTest::qWait(100);
        // Window 0 is the whole screen. Saving comes before the text checks, so a row that fails
        // them still leaves its picture.
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            TestHelpers::artefacts() + QStringLiteral("/inspector-ru-%1.png").arg(page)));
        // The page is in Russian: a caption bound to the catalogue took its translated title.
        bool russian = false;
        // One label with a character from U+0400 to U+04FF is enough, hidden labels included.
        // Without this, an untranslated page with shorter captions could pass the clipping check.
        for (QLabel* label : shown->findChildren<QLabel*>())
            russian = russian ||
                      label->text().contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
        QVERIFY(russian);
        const QStringList clipped = ClippedTexts::of(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_InspectorRussianXvfb)
#include "tst_inspectorrussian_xvfb.moc"
