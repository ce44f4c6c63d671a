// The blur of an item as a person sees it: on the OpenGL scene graph under Xvfb, a script sets
// the blur strength of an item whose texture is half red, half blue; the sharp edge between
// the halves turns into a wide run of mixed colours, and goes back once the blur is 0. Screenshots of
// both land in the artefacts' "drawing" folder.
#include "CStyle.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>
#include <memory>

using namespace ScriptActionsFixture;

namespace {

const char kScene[] = "import QtQuick 2.15\n"
                      "import \"views\"\n"
                      "PageView { width: 800; height: 600; page: scene.currentPage; editing: false }\n";

} // namespace

class ItemDrawingXvfbTest : public QObject
{
    Q_OBJECT

private slots:
    void blurSoftensTheItem();

private:
    // The pixels across the item's middle, left to right.
    QVector<QColor> middleRow(QQuickView* view, QQuickItem* item) const;
    // How many of them are neither side's pure colour.
    static int mixed(const QVector<QColor>& row);
};

QVector<QColor> ItemDrawingXvfbTest::middleRow(QQuickView* view, QQuickItem* item) const
{
    const QImage shot = view->grabWindow();
    QVector<QColor> row;
    for (int x = 4; x < int(item->width()) - 4; ++x)
        row << shot.pixelColor(item->mapToScene(QPointF(x, item->height() / 2)).toPoint());
    return row;
}

int ItemDrawingXvfbTest::mixed(const QVector<QColor>& row)
{
    int count = 0;
    for (const QColor& colour : row)
        count += (colour.red() > 245 && colour.blue() < 10) || (colour.blue() > 245 && colour.red() < 10) ? 0 : 1;
    return count;
}

void ItemDrawingXvfbTest::blurSoftensTheItem()
{
    QStandardPaths::setTestModeEnabled(true);
    Project fixture;
    QVERIFY(fixture.start());
    CBlock* block = fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Card"));
    block->setGeometry(QRectF(0.25, 0.25, 0.5, 0.5));
    QImage texture(64, 64, QImage::Format_RGB32);
    texture.fill(Qt::red);
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            texture.setPixel(x, y, qRgb(0, 0, 255));
    QVERIFY(texture.save(fixture.project->mediaPath() + QStringLiteral("/texture.png")));
    block->style()->setProperty("pageItemBackgroundMedia", QStringLiteral("texture.png"));
    fixture.controller->setCurrentPageNumber(1, false);

    QQuickView view(fixture.controller->qmlEngine(), nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(800, 600);
    QString error;
    std::unique_ptr<QQuickItem> root(
        TestHelpers::createScene(fixture.controller->qmlEngine(), kScene, QStringLiteral("itemdrawing.qml"), &error));
    QVERIFY2(root, qPrintable(error));
    root->setParentItem(view.contentItem());
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QQuickItem* item = nullptr;
    QTRY_VERIFY((item = TestHelpers::findItem(root.get(), QStringLiteral("pageItem_%1").arg(block->id()))));

    const QString folder = TestHelpers::artefacts() + QStringLiteral("/drawing");
    QVERIFY(QDir().mkpath(folder));
    // Sharp: red, then blue, with only the few pixels of the image's scaling between.
    // In play the item's view comes a few frames after the page, over a neutral frame until then.
    QTRY_VERIFY(middleRow(&view, item).value(4).red() > 245 && middleRow(&view, item).value(4).blue() < 10);
    QVERIFY2(mixed(middleRow(&view, item)) <= 10, qPrintable(QString::number(mixed(middleRow(&view, item)))));
    view.grabWindow().save(folder + QStringLiteral("/sharp.png"));

    QVERIFY(fixture.run(block, QStringLiteral("actionSetBlur"), {24}, true));
    QTRY_VERIFY2(mixed(middleRow(&view, item)) >= 16, qPrintable(QString::number(mixed(middleRow(&view, item)))));
    view.grabWindow().save(folder + QStringLiteral("/blurred.png"));

    QVERIFY(fixture.run(block, QStringLiteral("actionSetBlur"), {0}, true));
    QTRY_VERIFY(mixed(middleRow(&view, item)) <= 10);
    root.reset();
}

QTEST_MAIN(ItemDrawingXvfbTest)
#include "tst_itemdrawing_xvfb.moc"
