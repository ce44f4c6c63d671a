/*
 * Adds one block of each listed kind to an empty page of a shown editor, then checks its size in
 * the model, its chip in the Qt Quick scene and its pixels in a grab of the screen. The editor and
 * its view are started once; each data row adds its block to page 3, and cleanup() undoes it so
 * that the next row finds the page empty. The pixel checks count colours by range, so they depend
 * neither on fonts nor on exact shades.
 */
#include "../selection/SelectionFixture.h"
#include "TestHelpers.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QUndoStack>
#include <QtTest>

#include <memory>

// A block without a view, made by the author on an empty page of the real window with the
// editor's default settings: it takes the chip's size, not half the page, and the live view
// draws the chip with the kind's name and the block's title.
class TestChipBlocksXvfb : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_settingsDir;
    std::unique_ptr<CEditor> m_editor;
    // Filled by startShown() and only used here, not deleted.
    QQuickView* m_view = nullptr;

    // The chip's pale fill, tinted by the selection's highlight: light, but not the page's white.
    static bool isChipFill(QRgb pixel)
    {
        const int lowest = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
        const int highest = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
        // Pure white fails the upper bound with its 255, and dark text fails the lower one. A pale
        // (230, 235, 245) passes both.
        return lowest >= 190 && highest < 252;
    }
    // The kind's name is written in blue.
    static bool isKindText(QRgb pixel) { return qBlue(pixel) > qRed(pixel) + 50 && qBlue(pixel) > qGreen(pixel) + 20; }

private slots:
    void initTestCase()
    {
        // The test grabs the real screen, so it cannot run without an X display.
        QVERIFY(!qEnvironmentVariableIsEmpty("DISPLAY"));
        QVERIFY(m_settingsDir.isValid());
        const QString failed = SelectionFixture::startShown(m_settingsDir, &m_editor, &m_view);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        SelectionFixture::display(3);
        // The selection follows the shown page with a delay, so this waits until page 3 has become
        // current.
        QTRY_COMPARE(m_editor->selectedPaths(), QStringList{"3"});
    }

    void cleanupTestCase()
    {
        // The editor goes first, then the controller's pointer to the view, and the controller
        // last.
        m_editor.reset();
        CContentController::setView(nullptr);
        CContentController::shutdown();
    }

    // A failed row leaves the page empty for the next.
    void cleanup()
    {
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("3"));
        // Stops when the page is empty, or when there is nothing left to undo, so a page filled in
        // some other way cannot cause an endless loop.
        while (page && page->childCount() > 0 && m_editor->undoStack()->canUndo())
            m_editor->undoStack()->undo();
    }

    void madeAtChipSizeAndSeen_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        const struct
        {
            CBlock::DelegateEnum kind;
            const char* name;
        } kinds[] = {{CBlock::DelegateVarNumber, "number"},   {CBlock::DelegateVarString, "string"},
                     {CBlock::DelegateVarBoolean, "boolean"}, {CBlock::DelegateVarDate, "date"},
                     {CBlock::DelegateVarArray, "array"},     {CBlock::DelegateVarTimer, "timer"},
                     {CBlock::DelegateHttpRequest, "http"},   {CBlock::DelegatePurchase, "purchase"}};
        // The kind travels as an int and is cast back in the test; the name labels the row and the
        // saved picture.
        for (const auto& row : kinds)
            QTest::newRow(qPrintable(QStringLiteral("a new %1 block").arg(QLatin1String(row.name))))
                << int(row.kind) << QString::fromLatin1(row.name);
    }

    void madeAtChipSizeAndSeen()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        // The editor's default: placeholders of empty views hidden.
        QVERIFY(m_editor->hidePlaceHolder());
        QVERIFY(m_editor->setCurrentPath(QStringLiteral("3")));
        CBase* page = m_editor->project()->baseByPath(QStringLiteral("3"));
        // The new block is fetched as child 0 below, which holds only if the page starts empty.
        QCOMPARE(page->childCount(), 0);
        m_editor->addBlock(CBlock::DelegateEnum(kind));
        QCOMPARE(page->childCount(), 1);
        auto* block = qobject_cast<CBlock*>(page->childAt(0));
        QVERIFY(block);
        const CMagazine* magazine = m_editor->magazine();
        // Width and height are stored as fractions of the magazine, so they are multiplied back to
        // 280 by 48 pixels, within one pixel for rounding.
        QVERIFY(qAbs(block->width() * magazine->width() - 280) < 1);
        QVERIFY(qAbs(block->height() * magazine->height() - 48) < 1);

        QQuickItem* item = nullptr;
        // The scene creates its items after the model has changed, so the lookup is repeated until
        // the item named after the block's id appears.
        QTRY_VERIFY((item = TestHelpers::findItem(m_view->rootObject(),
                                                  QStringLiteral("pageItem_%1").arg(block->id()))) != nullptr);
        QQuickItem* chip = nullptr;
        QTRY_VERIFY((chip = TestHelpers::findItem(item, QStringLiteral("variableChip"))) != nullptr);
        QTRY_VERIFY(chip->isVisible());
        QQuickItem* kindText = TestHelpers::findItem(chip, QStringLiteral("chipKind"));
        QQuickItem* title = TestHelpers::findItem(chip, QStringLiteral("chipTitle"));
        QVERIFY(kindText && title);
        QVERIFY(!kindText->property("text").toString().isEmpty());
        QCOMPARE(title->property("text").toString(), block->title());

        // On screen: the chip's fill over most of the block, and its kind written in dark blue.
        QTest::qWait(300);
        // Window 0 stands for the whole screen, so the picture is addressed with global
        // coordinates.
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        // Saved before the pixels are judged, so the picture is there to look at when a check
        // below fails.
        QVERIFY(shot.save(TestHelpers::artefacts() + QStringLiteral("/chip-%1.png").arg(name)));
        const QPointF topLeft = item->mapToScene(QPointF(0, 0));
        // Goes from the item to the scene and from the view to the screen, to match the grab.
        const QPoint origin = m_view->mapToGlobal(topLeft.toPoint());
        const QRect area(origin, QSize(int(item->width()), int(item->height())));
        // An area of almost no pixels would make the counts below meaningless.
        QVERIFY(area.width() > 20 && area.height() > 5);
        int fill = 0;
        int text = 0;
        // Leaves out two pixels on each side, where the border would disturb the count.
        const QRect inside = area.adjusted(2, 2, -2, -2);
        // The bounds are inclusive because QRect::bottom() and right() name the last pixel inside.
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                fill += isChipFill(pixel) ? 1 : 0;
                text += isKindText(pixel) ? 1 : 0;
            }
        }
        const int all = inside.width() * inside.height();
        // More than half must be fill. An area of 280 by 48 leaves 276 by 44 inside, 12144 pixels,
        // so over 6072 are needed.
        QVERIFY2(fill * 2 > all, qPrintable(QStringLiteral("%1 of %2 pixels are the chip's; the middle one is %3")
                                                .arg(fill)
                                                .arg(all)
                                                .arg(QColor(shot.pixel(inside.center())).name())));
        QVERIFY2(text > 10, qPrintable(QStringLiteral("%1 pixels of the kind's name").arg(text)));
    }
};

QTEST_MAIN(TestChipBlocksXvfb)
#include "tst_chipblocks_xvfb.moc"
