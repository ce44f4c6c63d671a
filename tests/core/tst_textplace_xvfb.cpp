// Where a text block's text sits, as a person sees it under Xvfb: the same page drawn for editing
// (the editor's live view) and for a reader (play mode and the player, which show pages through
// the same view outside editing) puts the text at the same place of its block, for every
// horizontal and vertical alignment, "Auto" included. Screenshots land in the artefacts' "text"
// folder.
#include "CStyle.h"
#include "CStyleFont.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace ScriptActionsFixture;

namespace {

const char kEditing[] = "import QtQuick 2.15\n"
                        "import \"views\"\n"
                        "PageView { width: 800; height: 600; page: scene.currentPage; editing: true }\n";
const char kReading[] = "import QtQuick 2.15\n"
                        "import \"views\"\n"
                        "PageView { width: 800; height: 600; page: scene.currentPage; editing: false }\n";

// The dark pixels' bounds in the item, in the item's own coordinates; null when none show.
QRect inkOf(const QImage& shot, QQuickItem* item)
{
    const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(shot.pixel(x, y)) < 96)
                ink |= QRect(x - area.left(), y - area.top(), 1, 1);
        }
    }
    return ink;
}

} // namespace

class TextPlaceXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameInEditingAndReading_data();
    void sameInEditingAndReading();

private:
    Project m_fixture;
    CBlock* m_block = nullptr;
    TestHelpers::ShownScene m_editing;
    TestHelpers::ShownScene m_reading;
};

void TextPlaceXvfbTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_fixture.start());
    m_block = m_fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Words"));
    m_block->setGeometry(QRectF(0.2, 0.2, 0.6, 0.6));
    m_block->delegate()->setProperty("text", QStringLiteral("Placed"));
    m_block->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
    CStyleFont* font = m_block->style()->font(0);
    font->setProperty("size", 40);
    font->setProperty("color", QStringLiteral("#000000"));
    m_fixture.controller->setCurrentPageNumber(1, false);
    QString error;
    QVERIFY2(m_editing.show(m_fixture.controller->qmlEngine(), kEditing, QStringLiteral("textediting.qml"), &error),
             qPrintable(error));
    QVERIFY2(m_reading.show(m_fixture.controller->qmlEngine(), kReading, QStringLiteral("textreading.qml"), &error),
             qPrintable(error));
}

void TextPlaceXvfbTest::cleanupTestCase()
{
    m_editing.reset();
    m_reading.reset();
}

void TextPlaceXvfbTest::sameInEditingAndReading_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    const QList<QPair<const char*, int>> horizontal = {{"Auto", 0}, {"Left", 1}, {"Right", 2}, {"Center", 4}};
    const QList<QPair<const char*, int>> vertical = {{"Top", 32}, {"Bottom", 64}, {"Center", 128}};
    for (const auto& h : horizontal) {
        for (const auto& v : vertical)
            QTest::addRow("%s, %s", h.first, v.first) << h.second << v.second;
    }
}

void TextPlaceXvfbTest::sameInEditingAndReading()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);
    CStyleFont* font = m_block->style()->font(0);
    font->setProperty("horizontalAlignment", horizontal);
    font->setProperty("verticalAlignment", vertical);
    const QString name = QStringLiteral("pageItem_%1").arg(m_block->id());
    QQuickItem* edited = nullptr;
    QQuickItem* read = nullptr;
    QTRY_VERIFY((edited = TestHelpers::findItem(m_editing.root.get(), name)));
    QTRY_VERIFY((read = TestHelpers::findItem(m_reading.root.get(), name)));
    QCOMPARE(edited->size(), read->size());

    // Outside editing the view comes a few frames after the page.
    QRect inEditing;
    QRect inReading;
    QTRY_VERIFY(!(inEditing = inkOf(m_editing.window->grabWindow(), edited)).isNull());
    QTRY_VERIFY(!(inReading = inkOf(m_reading.window->grabWindow(), read)).isNull());
    const QString folder = TestHelpers::artefacts() + QStringLiteral("/text");
    QVERIFY(QDir().mkpath(folder));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("-"));
    m_editing.window->grabWindow().save(folder + QStringLiteral("/editing-%1.png").arg(tag));
    m_reading.window->grabWindow().save(folder + QStringLiteral("/reading-%1.png").arg(tag));

    const QString where = QStringLiteral("editing %1,%2 %3x%4, reading %5,%6 %7x%8")
                              .arg(inEditing.x()).arg(inEditing.y()).arg(inEditing.width()).arg(inEditing.height())
                              .arg(inReading.x()).arg(inReading.y()).arg(inReading.width()).arg(inReading.height());
    QVERIFY2(qAbs(inEditing.x() - inReading.x()) <= 1 && qAbs(inEditing.y() - inReading.y()) <= 1, qPrintable(where));
    QVERIFY2(qAbs(inEditing.width() - inReading.width()) <= 2 && qAbs(inEditing.height() - inReading.height()) <= 2,
             qPrintable(where));
    // "Auto" and "Left" both start at the block's left; the others move the text away from it.
    if (horizontal <= 1)
        QVERIFY2(inEditing.x() < edited->width() / 4, qPrintable(where));
    else
        QVERIFY2(inEditing.x() > edited->width() / 4, qPrintable(where));
    if (vertical == 32)
        QVERIFY2(inEditing.y() < edited->height() / 4, qPrintable(where));
    else
        QVERIFY2(inEditing.y() > edited->height() / 4, qPrintable(where));
}

QTEST_MAIN(TextPlaceXvfbTest)
#include "tst_textplace_xvfb.moc"
