/*
 * Checks the static layout and geometry functions of CBlockPlacer on blocks placed on one page,
 * without a real editor. A real controller supplies the magazine, whose width and height shape the
 * layouts, while a fake editor registered as IEditor::instance holds the undo stack and the
 * transpose flag. Positions and sizes are fractions of the page, so the whole page is the
 * rectangle (0, 0, 1, 1). A test builds its blocks with blocks(), runs an operation, then compares
 * rectangles and the number of undo steps. init() restores the shared state that tests change.
 */
#include "FakeEditor.h"

#include "CBlock.h"
#include "CBlockPlacer.h"
#include "CContentController.h"
#include "CMagazine.h"
#include "CPage.h"
#include "CProject.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Lets lists of rectangles serve as data columns for addColumn() and QFETCH.
Q_DECLARE_METATYPE(QList<QRectF>)

namespace {

// Compares with an absolute tolerance, since thirds are not exact in binary and a relative
// comparison would accept nothing but an exact zero where zero is expected.
bool near(const QRectF& a, const QRectF& b)
{
    const auto same = [](double x, double y) { return qAbs(x - y) < 1e-9; };
    return same(a.x(), b.x()) && same(a.y(), b.y()) && same(a.width(), b.width()) && same(a.height(), b.height());
}

} // namespace

// Generated layouts and the align, distribute, resize and fit operations, through the fake editor.
class TestBlockPlacer : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    FakeEditor m_editor;
    // Made once and shared by the tests; blocks() empties it before filling it again.
    CPage* m_page = nullptr;

    CMagazine* magazine() const { return CContentController::m_instance->magazine(); }

    QList<CPageItem*> blocks(const QList<QRectF>& rects)
    {
        // Taking a child out of the page makes the loop end and leaves its deletion to this code.
        // init() has cleared the undo stack by then, so no step recorded for the old blocks is
        // left over.
        while (m_page->childCount() > 0)
            delete m_page->takeChild(0);
        QList<CPageItem*> items;
        for (const QRectF& rect : rects) {
            auto* block = new CBlock(CBlock::DelegateArticle);
            block->setGeometry(rect);
            m_page->insertChild(block, -1);
            items << block;
        }
        // The list keeps the order of the rectangles given, so tests can match items to
        // expectations by index.
        return items;
    }

    static QRectF rectOf(const CPageItem* item) { return QRectF(item->x(), item->y(), item->width(), item->height()); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // Must come before the controller is set up, so that settings are read and written in the
        // temporary folder and not in the user's own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
        CContentController::prepare(QCoreApplication::instance(), CContentController::Editor);
        CContentController::init(CContentController::Editor, QCoreApplication::instance(), nullptr);
        // The fake is a member of this class, so the pointer is valid for all tests; it is reset
        // before the controller shuts down.
        IEditor::instance = &m_editor;
        m_page = new CPage(QStringLiteral("P"));
        magazine()->insertChild(m_page, -1);
    }

    void cleanupTestCase()
    {
        // The recorded steps go first, while the controller and the blocks still exist.
        m_editor.stack.clear();
        IEditor::instance = nullptr;
        CContentController::shutdown();
    }

    void init()
    {
        // Tests set the flag and the page's size without restoring them; one even leaves a width
        // of 0. Each test therefore starts from a landscape page of 1280 by 720.
        m_editor.transpose = false;
        m_editor.stack.clear();
        magazine()->setWidth(1280);
        magazine()->setHeight(720);
    }

    void tables_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<QRectF>>("expected");
        const double t = 1.0 / 3;
        // Five items give three columns and two rows, filled row by row, with the sixth cell left
        // empty.
        QTest::newRow("symmetric") << 2
                                   << QList<QRectF>{{0, 0, t, 0.5}, {t, 0, t, 0.5}, {2 * t, 0, t, 0.5},
                                                    {0, 0.5, t, 0.5}, {t, 0.5, t, 0.5}};
        // The count of 2 fixes the columns; five items then need three rows, filled row by row.
        QTest::newRow("count to x") << 3
                                    << QList<QRectF>{{0, 0, 0.5, t}, {0.5, 0, 0.5, t}, {0, t, 0.5, t},
                                                     {0.5, t, 0.5, t}, {0, 2 * t, 0.5, t}};
        // Here the count of 2 fixes the rows and the filling runs down each column, so the second
        // item sits below the first and not beside it.
        QTest::newRow("x to count") << 4
                                    << QList<QRectF>{{0, 0, t, 0.5}, {0, 0.5, t, 0.5}, {t, 0, t, 0.5},
                                                     {t, 0.5, t, 0.5}, {2 * t, 0, t, 0.5}};
    }

    void tables()
    {
        QFETCH(int, layout);
        QFETCH(QList<QRectF>, expected);
        // The helper is called directly with five items and a count of 2, on the full page.
        const QList<QRectF> rects =
            CBlockPlacer::generateLayout_helper(5, CEnums::PageLayout(layout), QRectF(0, 0, 1, 1), 2);
        QCOMPARE(rects.size(), expected.size());
        for (int i = 0; i < rects.size(); ++i)
            QVERIFY2(near(rects.at(i), expected.at(i)), qPrintable(QString::number(i)));
    }

    void randomTilesThePage_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("landscape") << 1280 << 720;
        QTest::newRow("portrait") << 720 << 1280;
    }

    void randomTilesThePage()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        magazine()->setWidth(width);
        magazine()->setHeight(height);
        // Seeds both generators, so the layouts repeat from run to run whichever of them is used;
        // the warning switch is for Qt versions that mark qsrand() as deprecated.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        qsrand(7);
        QT_WARNING_POP
        std::srand(7);
        // Three facts together prove a tiling: each rectangle lies in the page, no two overlap,
        // and the areas add up to 1.
        for (int count = 1; count <= 30; ++count) {
            const QList<QRectF> rects = CBlockPlacer::placeRandom(count, QRectF(0, 0, 1, 1));
            QCOMPARE(rects.size(), count);
            double area = 0;
            for (int i = 0; i < rects.size(); ++i) {
                area += rects.at(i).width() * rects.at(i).height();
                // The page is widened by 1e-9 on each side, so rounding at an edge does not fail
                // the test.
                QVERIFY(QRectF(-1e-9, -1e-9, 1 + 2e-9, 1 + 2e-9).contains(rects.at(i)));
                for (int j = i + 1; j < rects.size(); ++j) {
                    // Neighbours may share an edge or overlap by a rounding sliver, so the overlap
                    // is judged by its area.
                    const QRectF overlap = rects.at(i).intersected(rects.at(j));
                    QVERIFY(overlap.width() * overlap.height() < 1e-9);
                }
            }
            QVERIFY(qAbs(area - 1) < 1e-9);
        }
    }

    void emptyPageGivesNoLayout()
    {
        // A page without width has no proportions to lay out for, so the result must be an empty
        // list.
        magazine()->setWidth(0);
        QVERIFY(CBlockPlacer::placeRandom(5, QRectF(0, 0, 1, 1)).isEmpty());
        const QList<CPageItem*> items = blocks({{0, 0, 0.1, 0.1}, {0.2, 0, 0.1, 0.1}, {0.4, 0, 0.1, 0.1}});
        CBlockPlacer::setLayoutViaUndo(items, CEnums::PageLayoutRandom, true, 1);
        // With no layout to apply, not even an empty undo step may be pushed.
        QCOMPARE(m_editor.stack.count(), 0);
    }

    // On a portrait page a selection's layout stays inside the selection's own rectangle.
    void portraitSelectionStaysInPlace()
    {
        m_editor.transpose = true;
        magazine()->setWidth(720);
        magazine()->setHeight(1280);
        const QList<CPageItem*> items = blocks({{0.5, 0.1, 0.1, 0.1}, {0.6, 0.2, 0.1, 0.1}, {0.8, 0.3, 0.1, 0.1}});
        CBlockPlacer::setLayoutViaUndo(items, CEnums::PageLayoutSymmetric, true, 1);
        QCOMPARE(m_editor.stack.count(), 1);
        // The union of the three blocks: x runs from 0.5 to 0.8 + 0.1 = 0.9, y from 0.1 to 0.3 +
        // 0.1 = 0.4.
        const QRectF bounds(0.5, 0.1, 0.4, 0.3);
        for (const CPageItem* item : items)
            QVERIFY2(bounds.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(rectOf(item)),
                     qPrintable(QStringLiteral("%1 %2").arg(item->x()).arg(item->y())));
        // The whole page mirrors across its diagonal.
        const QList<QRectF> page = CBlockPlacer::generateLayout(2, CEnums::PageLayoutSymmetric, 1, QRectF(0, 0, 1, 1));
        // Mirroring swaps x with y and width with height, so halves side by side become halves on
        // top of each other: (0.5, 0, 0.5, 1) turns into (0, 0.5, 1, 0.5).
        QVERIFY(near(page.at(0), QRectF(0, 0, 1, 0.5)));
        QVERIFY(near(page.at(1), QRectF(0, 0.5, 1, 0.5)));
    }

    void distributeMovesOnlyTheMiddle()
    {
        const QList<CPageItem*> items = blocks({{0, 0, 0.1, 0.1}, {0.15, 0, 0.1, 0.1}, {0.8, 0, 0.2, 0.1}});
        // The span is 0 to 1 and the blocks fill 0.4 of it, so each of the two gaps gets 0.3. The
        // middle block then starts at 0.1 + 0.3 = 0.4.
        CBlockPlacer::distribute(items, Qt::Horizontal);
        QCOMPARE(m_editor.stack.count(), 1);
        QVERIFY(near(rectOf(items.at(0)), QRectF(0, 0, 0.1, 0.1)));
        QVERIFY(near(rectOf(items.at(1)), QRectF(0.4, 0, 0.1, 0.1)));
        QVERIFY(near(rectOf(items.at(2)), QRectF(0.8, 0, 0.2, 0.1)));
        // Two items have no middle one, so nothing moves and the stack still holds only the first
        // step.
        CBlockPlacer::distribute(items.mid(0, 2), Qt::Horizontal);
        QCOMPARE(m_editor.stack.count(), 1);
    }

    void fitIsOneStep()
    {
        const QList<CPageItem*> items =
            blocks({{0.6, 0.1, 0.1, 0.1}, {0, 0.2, 0.1, 0.1}, {0.3, 0.3, 0.1, 0.1}, {0.9, 0.4, 0.05, 0.1}});
        // The blocks are ordered by their x, not by their place in the list: 0, 0.3, 0.6 and 0.9
        // are items 1, 2, 0 and 3. Each gets a quarter of the width and keeps its y and height.
        CBlockPlacer::fitPage(items, Qt::Horizontal);
        QCOMPARE(m_editor.stack.count(), 1);
        QVERIFY(near(rectOf(items.at(1)), QRectF(0, 0.2, 0.25, 0.1)));
        QVERIFY(near(rectOf(items.at(2)), QRectF(0.25, 0.3, 0.25, 0.1)));
        QVERIFY(near(rectOf(items.at(0)), QRectF(0.5, 0.1, 0.25, 0.1)));
        QVERIFY(near(rectOf(items.at(3)), QRectF(0.75, 0.4, 0.25, 0.1)));
    }

    void align_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("forcePage");
        QTest::addColumn<QList<QRectF>>("items");
        QTest::addColumn<QList<QRectF>>("expected");
        QTest::newRow("one item goes to the page's left")
            << int(Qt::AlignLeft) << false << QList<QRectF>{{0.3, 0.2, 0.2, 0.1}} << QList<QRectF>{{0, 0.2, 0.2, 0.1}};
        // A single item is centred on the page: (1 - 0.2) / 2 = 0.4.
        QTest::newRow("one item centred") << int(Qt::AlignHCenter) << false << QList<QRectF>{{0.3, 0.2, 0.2, 0.1}}
                                          << QList<QRectF>{{0.4, 0.2, 0.2, 0.1}};
        // The span runs from 0.1 to 0.5 with its centre at 0.3, so each block of width 0.2 starts
        // at 0.2.
        QTest::newRow("two items centred on their span")
            << int(Qt::AlignHCenter) << false << QList<QRectF>{{0.1, 0, 0.2, 0.1}, {0.3, 0.5, 0.2, 0.1}}
            << QList<QRectF>{{0.2, 0, 0.2, 0.1}, {0.2, 0.5, 0.2, 0.1}};
        // forcePage makes two items use the page's edge and not their own: 1 - 0.2 = 0.8 and 1 -
        // 0.3 = 0.7.
        QTest::newRow("right edge of the page") << int(Qt::AlignRight) << true
                                                << QList<QRectF>{{0.1, 0, 0.2, 0.1}, {0.3, 0.5, 0.3, 0.1}}
                                                << QList<QRectF>{{0.8, 0, 0.2, 0.1}, {0.7, 0.5, 0.3, 0.1}};
        // A combination of two alignments matches no single case, and the item must stay where it
        // was.
        QTest::newRow("two flags do nothing")
            << int(Qt::AlignLeft | Qt::AlignTop) << false << QList<QRectF>{{0.3, 0.2, 0.2, 0.1}}
            << QList<QRectF>{{0.3, 0.2, 0.2, 0.1}};
    }

    void align()
    {
        QFETCH(int, alignment);
        QFETCH(bool, forcePage);
        QFETCH(QList<QRectF>, items);
        QFETCH(QList<QRectF>, expected);
        const QList<CPageItem*> placed = blocks(items);
        CBlockPlacer::align(placed, Qt::Alignment(alignment), forcePage);
        for (int i = 0; i < placed.size(); ++i)
            QVERIFY2(near(rectOf(placed.at(i)), expected.at(i)), qPrintable(QString::number(i)));
    }

    void transposeTwiceIsIdentity()
    {
        const QList<CPageItem*> items = blocks({{0.1, 0.2, 0.3, 0.4}, {0.5, 0.05, 0.2, 0.6}});
        CBlockPlacer::transpose(m_page);
        // Each block swaps x with y and width with height, so a second call restores the start.
        QVERIFY(near(rectOf(items.at(0)), QRectF(0.2, 0.1, 0.4, 0.3)));
        CBlockPlacer::transpose(m_page);
        QVERIFY(near(rectOf(items.at(0)), QRectF(0.1, 0.2, 0.3, 0.4)));
        QVERIFY(near(rectOf(items.at(1)), QRectF(0.5, 0.05, 0.2, 0.6)));
        // Transposing changes the blocks directly and records nothing to undo.
        QCOMPARE(m_editor.stack.count(), 0);
    }
};

QTEST_MAIN(TestBlockPlacer)
#include "tst_blockplacer.moc"
