#include "../selection/SelectionFixture.h"
#include "CBlockProcessor.h"
#include "CDataProcessor.h"
#include "CDnDWidget.h"
#include "CEditorDataProcessor.h"
#include "CGenericMapModel.h"
#include "ImportTestSupport.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QQuickView>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace ImportTest;

// A person adds pictures through the drop zone of the real window on a display: the plus
// button's file dialog, three pictures picked at once, Yes to the grouping question; one gallery
// of the three comes onto the shown page, in the live view and in the content tree, as one
// undo step (build/artefacts/dropzone-before.png, dropzone-gallery.png).
class TestDropZoneXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_dir;
    TestHelpers::WindowManager m_windowManager;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid() && m_dir.isValid());
        const QString noWindowManager = m_windowManager.start();
        QVERIFY2(noWindowManager.isEmpty(), qPrintable(noWindowManager));
        const QString failure = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        m_editor->undoStack()->clear();
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void plusButtonMakesOneGalleryOfThreePictures()
    {
        const QStringList names{"red.png", "green.png", "blue.png"};
        for (int i = 0; i < names.size(); ++i)
            QVERIFY(!writePicture(m_dir.path(), names.at(i), 320 + 40 * i, 240, "png").isEmpty());
        auto* zone = m_editor->findChild<CDnDWidget*>(QStringLiteral("dndWidget"));
        QVERIFY(zone);
        auto* plus = zone->findChild<QAbstractButton*>(QStringLiteral("addButton"));
        QVERIFY(plus && plus->isVisible() && plus->isEnabled());
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("1"));
        const int items = page->childCount();
        QTest::qWait(300);
        const QImage before = m_view->grabWindow();
        TestHelpers::screenshot(QStringLiteral("dropzone-before.png"));

        // What the person sees and answers: the file dialog, then the grouping question.
        QStringList seen;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                if (seen.contains(QStringLiteral("files")))
                    return;
                seen << QStringLiteral("files");
                dialog->setDirectory(m_dir.path());
                auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(edit);
                edit->setText(QLatin1Char('"') + names.join(QStringLiteral("\" \"")) + QLatin1Char('"'));
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                if (seen.contains(box->text()))
                    return;
                seen << box->text();
                TestHelpers::screenshot(QStringLiteral("dropzone-question.png"));
                box->button(QMessageBox::Yes)->click();
            }
        });
        answer.start(50);
        QTest::mouseClick(plus, Qt::LeftButton);
        CEditorDataProcessor* processor = m_editor->dataProcessor();
        QVERIFY(QTest::qWaitFor(
            [processor] { return !processor->isBusy() && !processor->pipeline()->isRunning(); }, 120000));
        answer.stop();
        QCOMPARE(seen, QStringList({"files", "<h3>Group items into a single widget? </h3>"}));

        // One step, one gallery holding the three pictures.
        QCOMPARE(m_editor->undoStack()->count(), 1);
        QCOMPARE(m_editor->undoStack()->text(0), QStringLiteral("Files addition"));
        page = m_editor->project()->baseByPath(QStringLiteral("1"));
        QCOMPARE(page->childCount(), items + 1);
        auto* gallery = qobject_cast<CBlock*>(page->childAt(items));
        QVERIFY(gallery);
        QCOMPARE(gallery->delegateType(), CBlock::DelegateGallery);
        CGenericMapModel* points = gallery->processor() ? gallery->processor()->mapModel() : nullptr;
        QVERIFY(points);
        QCOMPARE(points->rowCount(), 3);

        // In the content tree, where the person can see it.
        auto* tree = m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree"));
        QVERIFY(tree);
        const QModelIndex row = m_editor->contentModel()->indexByPath(gallery->path());
        QVERIFY(row.isValid());
        QCOMPARE(row.data().toString(), gallery->title());
        tree->scrollTo(row);
        QVERIFY(!tree->visualRect(row).isEmpty());

        // And drawn in the live view.
        QTRY_VERIFY_WITH_TIMEOUT(m_view->grabWindow() != before, 10000);
        QTest::qWait(500);
        TestHelpers::screenshot(QStringLiteral("dropzone-gallery.png"));

        m_editor->undoStack()->undo();
        QCOMPARE(m_editor->project()->baseByPath(QStringLiteral("1"))->childCount(), items);
    }
};

QTEST_MAIN(TestDropZoneXvfb)
#include "tst_dropzone_xvfb.moc"
