/*
 * Opens the content tree in a real window with one block hidden, one page set in bold and one
 * block selected, and checks the fonts, check states and icons the model reports. It then opens
 * the context menu over the tree and saves two pictures. Both windows must be exposed before
 * anything is measured or grabbed, so each show is followed by a wait.
 */
#include "CContentTreeMenu.h"
#include "TestHelpers.h"
#include "CContentTreeView.h"
#include "CIconProvider.h"
#include "ContentTreeFixture.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScreen>
#include <QStyleFactory>
#include <QtTest>

using Fixture = ContentTreeFixture;

namespace {

using TestHelpers::artefacts;

} // namespace

// The content tree as the author sees it, kept as a picture for a person to look at: icons,
// visibility boxes on groups and blocks only, the shown page in bold, and the context menu.
class tst_ContentTreeXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fusion is drawn by Qt itself, so the pictures do not vary with a platform's native
        // style.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        CIconProvider::ensureResources();
    }

    void treeShowsTheProject()
    {
        Fixture f;
        qobject_cast<CPageItem*>(f.byTitle("T3"))->setVisible(false);
        CContentTreeView view;
        view.setHeaderHidden(true);
        view.setUniformRowHeights(true);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setFont(QFont(QStringLiteral("Sans"), 9));
        f.model->setDefaultFont(view.font());
        view.setModel(f.model.get());
        f.model->setBoldBaseId(f.page(1)->id());
        view.resize(300, 360);
        view.move(10, 10);
        view.expandAll();
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.selectionModel()->select(f.model->indexByPath("2 1"), QItemSelectionModel::Select);

        const QModelIndex a = f.model->indexByPath("1");
        // On Qt 5's weight scale 75 is bold and 50 is normal, so page 1 is bold and page 2 is not.
        QCOMPARE(qvariant_cast<QFont>(a.data(Qt::FontRole)).weight(), 75);
        QCOMPARE(qvariant_cast<QFont>(f.model->indexByPath("2").data(Qt::FontRole)).weight(), 50);
        // A null check state, unlike Qt::Unchecked, makes the delegate draw no box at all, which
        // is what top-level rows need.
        for (const char* path : {"0", "1", "2", "3"})
            QVERIFY(f.model->indexByPath(QLatin1String(path)).data(Qt::CheckStateRole).isNull());
        for (const char* path : {"1 0", "1 1", "1 1 0", "1 1 1", "1 2", "2 0", "2 0 0", "2 1"}) {
            const QModelIndex index = f.model->indexByPath(QLatin1String(path));
            QVERIFY(!index.data(Qt::CheckStateRole).isNull());
            QVERIFY2(!qvariant_cast<QPixmap>(index.data(Qt::DecorationRole)).isNull(), path);
            QVERIFY(view.visualRect(index).isValid());
        }

        CContentTreeMenu menu;
        menu.showMenu(view.mapToGlobal(view.visualRect(a).center()), f.byTitle("A"));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::qWait(100);
        // The menu is a window of its own, so grabbing the view would miss it; window 0 stands for
        // the whole screen.
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        QVERIFY(screen.save(artefacts() + QStringLiteral("/contenttree.png")));
        // The tree alone as well, for a close look at the rows.
        QVERIFY(view.grab().save(artefacts() + QStringLiteral("/contenttree-rows.png")));
        menu.hide();
    }
};

QTEST_MAIN(tst_ContentTreeXvfb)
#include "tst_contenttree_xvfb.moc"
