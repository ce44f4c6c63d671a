#include "../publishing/ModalAnswerer.h"
#include "../selection/SelectionFixture.h"
#include "CBlockProcessor.h"
#include "CContentController.h"
#include "CEditorDataProcessor.h"
#include "CPageItemEditor.h"
#include "TestHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QQuickItem>
#include <QQuickView>
#include <QTreeView>
#include <QtTest>

#include <memory>

// A new block lands where the author looks: on the page the live view shows, which is the page
// it goes to; and the 3D tool asks for its model as the picture and sound tools ask for theirs.
// Screenshots of the window land among the artefacts.
class TestNewBlockInViewXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    QQuickView* m_view = nullptr;

    CBase* at(const QString& path) const { return m_editor->project()->baseByPath(path); }
    void click(const char* button)
    {
        auto* widget = m_editor->findChild<QAbstractButton*>(QLatin1String(button));
        QVERIFY2(widget, button);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // A click on the page's row of the content tree, as the author picks it.
    void clickInTree(int page)
    {
        auto* tree = m_editor->findChild<QTreeView*>(QStringLiteral("contentsTree"));
        const QModelIndex index = m_editor->contentModel()->index(page, 0);
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        const QString error = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_editor->resize(1280, 800);
    }

    void cleanupTestCase()
    {
        SelectionFixture::dropLiveView();
        SelectionFixture::stopEditor(m_editor);
    }

    void init()
    {
        QVERIFY(SelectionFixture::buildShowingPage1(m_editor.get()));
        QTRY_COMPARE(static_cast<CBase*>(CContentController::m_currentPage), at(QStringLiteral("1")));
    }

    // Add page (the tree's button), then a block: both the block and the live view are on the new page.
    void aBlockAfterAddPageIsOnTheShownPage()
    {
        const int pages = m_editor->magazine()->pagesCount();
        click("commandLinkAddPage");
        QCOMPARE(m_editor->magazine()->pagesCount(), pages + 1);
        auto* added = static_cast<CPage*>(m_editor->currentPage());
        QVERIFY(added && added != at(QStringLiteral("1")));
        click("pushButtonBlockText");
        CBlock* block = m_editor->currentBlock();
        QVERIFY(block);
        QCOMPARE(block->parentBase(), static_cast<CBase*>(added));
        QTRY_COMPARE(static_cast<CBase*>(CContentController::m_currentPage), static_cast<CBase*>(added));
        TestHelpers::screenshot(QStringLiteral("newblock-after-add-page.png"));
    }

    // Page 1 duplicated (the view shows the duplicate), the original clicked in the tree, a button
    // added: the view shows the original, where the button went.
    void aBlockAfterPickingTheOriginalIsOnTheShownPage()
    {
        m_editor->setSelectedPaths({QStringLiteral("1")});
        m_editor->duplicateItem();
        QTRY_VERIFY(CContentController::m_currentPage && CContentController::m_currentPage != at(QStringLiteral("1")));
        clickInTree(1);
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{QStringLiteral("1")});
        auto* button = m_editor->findChild<QAction*>(QStringLiteral("actionButton"));
        QVERIFY(button);
        button->trigger();
        CBlock* block = m_editor->currentBlock();
        QVERIFY(block);
        QCOMPARE(block->parentBase(), at(QStringLiteral("1")));
        QTRY_COMPARE(static_cast<CBase*>(CContentController::m_currentPage), at(QStringLiteral("1")));
        TestHelpers::screenshot(QStringLiteral("newblock-after-duplicate.png"));
    }

    // Every edge of every block's bounding box shows, wherever on the screen's pixels the block
    // stands: a line one pixel wide that falls between two pixels must not vanish (the right or
    // bottom edge of some blocks of a grid went missing).
    void everyEdgeOfABoundingBoxShows()
    {
        m_editor->setShowBoundingBoxes(true);
        QList<CBlock*> blocks;
        for (int i = 0; i < 8; ++i) {
            click("pushButtonBlockText");
            CBlock* block = m_editor->currentBlock();
            QVERIFY(block);
            m_editor->pageItemEditor()->setGeometry((i % 4) * 0.25 + 0.02, (i / 4) * 0.5 + 0.05, 0.21, 0.4);
            blocks << block;
        }
        // Nothing selected: a selection frame would hide the box.
        m_editor->setSelectedPaths({QStringLiteral("1")});
        QList<QRect> rects;
        for (CBlock* block : qAsConst(blocks)) {
            QQuickItem* item = nullptr;
            QTRY_VERIFY((item = TestHelpers::findItem(m_view->rootObject(), QStringLiteral("pageItem_%1").arg(block->id()))));
            QQuickItem* box = nullptr;
            QTRY_VERIFY((box = TestHelpers::findItem(item, QStringLiteral("boundingBox"))) && box->isVisible());
            rects << item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
        }
        // A pixel of the box's grey, or of the grey spread over two pixels, within two pixels of
        // the edge, in most of the edge's length (its middle, clear of the corners).
        const auto grey = [](QRgb pixel) {
            const int low = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
            const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
            return high - low < 12 && high < 0xf0;
        };
        const auto edgeShows = [&grey](const QImage& shot, const QRect& rect, int edge) {
            const bool across = edge == 0 || edge == 2;
            const int length = across ? rect.width() : rect.height();
            int found = 0, tried = 0;
            for (int along = length / 5; along < length * 4 / 5; ++along, ++tried) {
                for (int depth = -2; depth <= 2; ++depth) {
                    const QPoint at = edge == 0 ? QPoint(rect.left() + along, rect.top() + depth)
                                      : edge == 2 ? QPoint(rect.left() + along, rect.bottom() + depth)
                                      : edge == 1 ? QPoint(rect.right() + depth, rect.top() + along)
                                                  : QPoint(rect.left() + depth, rect.top() + along);
                    if (shot.valid(at) && grey(shot.pixel(at))) {
                        ++found;
                        break;
                    }
                }
            }
            return found * 10 >= tried * 9;
        };
        const char* const names[] = {"top", "right", "bottom", "left"};
        QString wrong;
        QImage shot;
        const bool shown = QTest::qWaitFor([&] {
            shot = m_view->grabWindow();
            wrong.clear();
            for (int i = 0; i < rects.size(); ++i) {
                for (int edge = 0; edge < 4; ++edge) {
                    if (!edgeShows(shot, rects.at(i), edge))
                        wrong += QStringLiteral("block %1 has no %2 edge; ").arg(i + 1).arg(QLatin1String(names[edge]));
                }
            }
            return wrong.isEmpty();
        });
        shot.save(TestHelpers::artefacts() + QStringLiteral("/newblock-bounding-boxes.png"));
        QVERIFY2(shown, qPrintable(wrong));
    }

    // The 3D tool opens its file dialog at once; the chosen model fills the new block.
    void theModelToolAsksForItsFile()
    {
        const QString model = QStringLiteral("/usr/share/assimp/models/OBJ/box.obj");
        QVERIFY2(QFileInfo::exists(model), "the 3D import library's test models are not installed");
        ModalAnswerer answerer({model});
        click("pushButtonBlock3dModel");
        QTRY_COMPARE(answerer.seen.size(), 1);
        QVERIFY(answerer.seen.first().fileDialog);
        CEditorDataProcessor* processor = m_editor->dataProcessor();
        QVERIFY(QTest::qWaitFor([processor] { return !processor->isBusy(); }, 60000));
        CBlock* block = m_editor->currentBlock();
        QVERIFY(block);
        QCOMPARE(int(block->delegateType()), int(CBlock::DelegateModel3D));
        QTRY_VERIFY(block->delegate()->property("modelFilename").toString().endsWith(QLatin1String("/box.obj")));
        TestHelpers::screenshot(QStringLiteral("newblock-model-asked.png"));
    }
};

QTEST_MAIN(TestNewBlockInViewXvfb)
#include "tst_newblockinview_xvfb.moc"
