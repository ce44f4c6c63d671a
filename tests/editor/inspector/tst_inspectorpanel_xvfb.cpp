#include "../view/ViewFixture.h"

#include "CBlock.h"
#include "CInspector.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "ClippedTexts.h"
#include "EditorStartup.h"
#include "TestHelpers.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

// The docked inspector in the real window under Xvfb: what it shows for a block and a page,
// and a pixel position typed by the author, with one undo entry.

class tst_InspectorPanelXvfb : public QObject
{
    Q_OBJECT

private:
    ViewFixture m_fixture;

    void shoot(const char* name)
    {
        const QString file = TestHelpers::artefacts() + QStringLiteral("/inspector-%1.png").arg(QLatin1String(name));
        QVERIFY(m_fixture.editor->grab().save(file));
    }

private slots:
    void initTestCase()
    {
        EditorStartup::applyLook(qApp);
        ViewFixture::startCore();
        m_fixture.start(true);
        m_fixture.editor->resize(1920, 1080);
        QVERIFY(QTest::qWaitForWindowExposed(m_fixture.editor.get()));
        QTRY_VERIFY(m_fixture.child<CInspector>("CInspector"));
        QTRY_VERIFY(m_fixture.child<CInspector>("CInspector")->isVisible());
    }

    void cleanupTestCase() { m_fixture.stop(); }

    void aTypedPixelPositionMovesTheBlock()
    {
        auto* panel = m_fixture.child<CInspector>("CInspector");
        QCOMPARE(panel->parentWidget(), m_fixture.child<QFrame>("frameInspector"));
        CMagazine* magazine = CProject::instance()->magazine();
        magazine->setWidth(1000);
        magazine->setHeight(800);
        // The first page is the master page, which shows the databases.
        if (magazine->childCount() == 0)
            magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        auto* page = new CPage(QStringLiteral("Inspected"));
        magazine->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateArticle, page);
        block->setGeometry(0.1, 0.1, 0.3, 0.2);
        m_fixture.editor->setSelectedPaths({block->path()});
        QVERIFY(m_fixture.editor->setCurrentPath(block->path()));
        QCOMPARE(panel->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->currentIndex(), 0);

        auto* geometry = panel->findChild<QToolButton*>(QStringLiteral("tbGeometry"));
        QTest::mouseClick(geometry, Qt::LeftButton);
        QCOMPARE(panel->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->currentIndex(), 1);
        auto* pixels = panel->findChild<QSpinBox*>(QStringLiteral("blockXPx"));
        QTRY_VERIFY(pixels->isVisible());
        QCOMPARE(pixels->value(), 100);
        QCOMPARE(panel->findChild<QDoubleSpinBox*>(QStringLiteral("blockWidth"))->value(), 0.3);
        shoot("block-geometry");

        auto* stack = m_fixture.editor->findChild<QUndoStack*>();
        const int steps = stack->count();
        // Xvfb runs no window manager, so the window may not be the active one: the keys go to
        // the field itself.
        QTest::mouseClick(pixels, Qt::LeftButton);
        QTest::keyClick(pixels, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(pixels, QStringLiteral("120"));
        QTest::keyClick(pixels, Qt::Key_Return);
        QTRY_COMPARE(block->x(), 0.1205);
        QCOMPARE(stack->count(), steps + 1);
        QCOMPARE(pixels->value(), 120);
        shoot("block-moved");
        stack->undo();
        QCOMPARE(block->x(), 0.1);

        // Selected as the content tree does it: the selection first, then the current object.
        m_fixture.editor->setSelectedPaths({page->path()});
        QVERIFY(m_fixture.editor->setCurrentPath(page->path()));
        QCOMPARE(panel->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->currentIndex(), 2);
        QVERIFY(panel->findChild<QToolButton*>(QStringLiteral("tbStyle"))->isChecked());
        QTest::qWait(100);
        shoot("page-style");
    }

    void projectLabelsShowWhole_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("settings") << "tbProjectSettings" << "tabProjectSettings";
        QTest::newRow("publishing") << "tbProjectPublish" << "tabProjectPublish";
        QTest::newRow("animation") << "tbProjectAnimation" << "tabProjectAnimation";
        QTest::newRow("sensors") << "tbProjectSensors" << "tabProjectSensors";
        QTest::newRow("typography and colours") << "tbProjectParse" << "tabProjectParse";
        QTest::newRow("runtime variables") << "tbProjectFirebase" << "tabProjectFirebase";
    }

    // The project's pages in the window as it opens on a 1920 x 1080 screen (maximised, the
    // inspector at its first width): every label is given at least the width its text needs.
    void projectLabelsShowWhole()
    {
        QFETCH(QString, button);
        QFETCH(QString, page);
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
        m_fixture.editor->showMaximized();
        auto* panel = m_fixture.child<CInspector>("CInspector");
        QTest::mouseClick(m_fixture.child<QPushButton>("pushButtonProject"), Qt::LeftButton);
        QTRY_COMPARE(panel->findChild<QTabWidget*>(QStringLiteral("mainTabWidget"))->currentWidget()->objectName(),
                     QStringLiteral("tabPresentation"));
        QTest::mouseClick(panel->findChild<QToolButton*>(button), Qt::LeftButton);
        auto* shown = panel->findChild<QWidget*>(page);
        QTRY_VERIFY(shown->isVisible());
        QTest::qWait(100);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            TestHelpers::artefacts() + QStringLiteral("/inspector-project-%1.png").arg(page)));
        const QStringList clipped = ClippedTexts::of(shown);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(tst_InspectorPanelXvfb)
#include "tst_inspectorpanel_xvfb.moc"
