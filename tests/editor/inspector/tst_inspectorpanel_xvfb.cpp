#include "../view/ViewFixture.h"

#include "CBlock.h"
#include "CInspector.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"
#include "ClippedTexts.h"
#include "CObjectImportForm.h"
#include "EditorStartup.h"
#include "TestHelpers.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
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

    // Widgets given less height than they need to draw: rows of a section laid over each other.
    static QStringList squashed(QWidget* page)
    {
        QStringList found;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            const bool row = qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget)
                             || qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QCheckBox*>(widget)
                             || qobject_cast<QLineEdit*>(widget);
            if (!row || !widget->isVisible())
                continue;
            // A wrapping label needs the height of its lines at the width it was given.
            auto* label = qobject_cast<QLabel*>(widget);
            const int needed = label && label->wordWrap() ? label->heightForWidth(label->width())
                                                           : widget->minimumSizeHint().height();
            if (widget->height() < needed)
                found << QStringLiteral("%1 %2 < %3").arg(widget->objectName()).arg(widget->height()).arg(needed);
        }
        return found;
    }

    // Buttons given less width than their text: "Remove all" cut to "emove a".
    static QStringList narrowButtons(QWidget* page)
    {
        QStringList found;
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            const int needed = button->fontMetrics().horizontalAdvance(button->text());
            if (button->width() < needed)
                found << QStringLiteral("%1 \"%2\" %3 < %4")
                             .arg(button->objectName(), button->text())
                             .arg(button->width())
                             .arg(needed);
        }
        return found;
    }

    void blockSettingsShowWhole_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("gallery") << int(CBlock::DelegateGallery);
        QTest::newRow("video") << int(CBlock::DelegateVideo);
        QTest::newRow("form controls") << int(CBlock::DelegateControls);
        QTest::newRow("HTTP request") << int(CBlock::DelegateHttpRequest);
    }

    // A block's settings in the window as it opens on a 1920 x 1080 screen: every label whole,
    // every row as tall as it needs.
    void blockSettingsShowWhole()
    {
        QFETCH(int, kind);
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1920, 1080));
        m_fixture.editor->showMaximized();
        auto* panel = m_fixture.child<CInspector>("CInspector");
        CMagazine* magazine = CProject::instance()->magazine();
        if (magazine->childCount() == 0)
            magazine->insertChild(new CPage(QStringLiteral("Master")), -1);
        auto* page = new CPage(QStringLiteral("Settings"));
        magazine->insertChild(page, -1);
        auto* block = new CBlock(CBlock::DelegateEnum(kind), page);
        block->setGeometry(0.1, 0.1, 0.3, 0.2);
        m_fixture.editor->setSelectedPaths({block->path()});
        QVERIFY(m_fixture.editor->setCurrentPath(block->path()));
        QTest::mouseClick(panel->findChild<QToolButton*>(QStringLiteral("tbSettings")), Qt::LeftButton);
        auto* shown = panel->findChild<QWidget*>(QStringLiteral("scrollAreaWidgetContents"));
        QTRY_VERIFY(shown->isVisible());
        QTest::qWait(100);
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
            TestHelpers::artefacts() + QStringLiteral("/inspector-settings-%1.png").arg(QTest::currentDataTag())));
        const QStringList problems = ClippedTexts::of(shown) + squashed(shown) + narrowButtons(shown);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The window of File > Import... opens over the main window, large enough for a project's
    // tree, with its buttons whole.
    void importWindowStandsOverTheEditor()
    {
        m_fixture.editor->showMaximized();
        CObjectImportForm form(m_fixture.editor.get());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect editor = m_fixture.editor->frameGeometry();
        const QRect shown = form.frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(TestHelpers::artefacts()
                                                                    + QStringLiteral("/import-window.png")));
        QVERIFY2(shown.width() >= 420 && shown.height() >= 560, qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        QVERIFY2(qAbs(shown.center().x() - editor.center().x()) < 40 && qAbs(shown.center().y() - editor.center().y()) < 40,
                 qPrintable(QStringLiteral("%1,%2 over %3,%4").arg(shown.center().x()).arg(shown.center().y())
                                .arg(editor.center().x()).arg(editor.center().y())));
        for (QAbstractButton* button : form.findChild<QDialogButtonBox*>()->buttons())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        // Hidden and shown again, it stays where the author left it.
        form.move(shown.topLeft() + QPoint(30, 20));
        const QPoint moved = form.pos();
        form.hide();
        form.show();
        QCOMPARE(form.pos(), moved);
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
