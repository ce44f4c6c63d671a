#pragma once

// A player project of three coloured pages (red, blue, green), each with one white block, and a
// yellow block in the top-left corner of the master page, shown in a window through the page
// changer; the animation clock is the test's own, so that a page change stands still at any
// moment the test steps it to. The page change tests run on it, offscreen and under Xvfb.

#include "CBlock.h"
#include "CStyle.h"
#include "CStyleMagazine.h"
#include "Sanitized.h"
#include "ScriptActionsFixture.h"
#include "TestHelpers.h"

#include <QAnimationDriver>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace PageChangeFixture {

// Time for the scene's animations that moves only when the test steps it.
class StepClock : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_time; }
    void step(int milliseconds)
    {
        m_time += milliseconds;
        advance();
    }

private:
    qint64 m_time = 0;
};

// The animation that never stops keeps the clock running: Qt measures a new animation from the
// clock's last step only while the clock runs, and from the wall clock when it starts again.
const char kScene[] =
    "import QtQuick 2.15\n"
    "import \"views\"\n"
    "Item {\n"
    "    width: 800; height: 600\n"
    "    NumberAnimation on z { from: 0; to: 0; duration: 1000; loops: Animation.Infinite }\n"
    "    PageChanger {\n"
    "        id: changer; objectName: \"changer\"; anchors.fill: parent; page: scene.currentPage\n"
    "        PageView { objectName: \"pageView\"; anchors.fill: parent; page: changer.shownPage }\n"
    "    }\n"
    "}\n";

struct Pages
{
    ScriptActionsFixture::Project fixture;
    QList<CPage*> pages;   // absolute numbers 1, 2, 3
    QList<CBlock*> blocks; // one on each
    CBlock* navigation = nullptr;
    std::unique_ptr<QQuickView> view;
    std::unique_ptr<QQuickItem> root;
    StepClock clock;

    bool start(QString* error)
    {
        QStandardPaths::setTestModeEnabled(true);
        // The threaded render loop keeps its own animation clock, which would refuse the test's.
        qputenv("QSG_RENDER_LOOP", "basic");
        if (!fixture.start())
            return false;
        // The fixture's page comes first: it is the master page.
        CPage* master = fixture.page;
        const QStringList colours{QStringLiteral("#ff0000"), QStringLiteral("#0000ff"), QStringLiteral("#00ff00")};
        for (int i = 0; i < colours.size(); ++i) {
            auto* page = new CPage(QStringLiteral("Page %1").arg(i + 1));
            if (!fixture.magazine->insertChild(page, -1))
                return false;
            page->style()->setProperty("pageBackgroundColor", colours.at(i));
            fixture.page = page;
            CBlock* block = fixture.addBlock(CBlock::DelegateArticle, QStringLiteral("Note %1").arg(i + 1));
            block->setGeometry(QRectF(0.6, 0.6, 0.2, 0.2));
            block->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#ffffff"));
            pages << page;
            blocks << block;
        }
        navigation = new CBlock(CBlock::DelegateArticle);
        navigation->setTitle(QStringLiteral("Menu"));
        navigation->setGeometry(QRectF(0, 0, 0.25, 0.25));
        navigation->style()->setProperty("pageItemBackgroundColor", QStringLiteral("#ffff00"));
        master->insertChild(navigation, -1);
        fixture.project->scriptEngine()->rebuild();
        fixture.controller->setCurrentPageNumber(1, false);

        view = std::make_unique<QQuickView>(fixture.controller->qmlEngine(), nullptr);
        view->resize(800, 600);
        root.reset(TestHelpers::createScene(fixture.controller->qmlEngine(), kScene,
                                            QStringLiteral("pagechange.qml"), error));
        if (!root)
            return false;
        root->setParentItem(view->contentItem());
        view->show();
        if (!QTest::qWaitForWindowExposed(view.get()))
            return false;
        clock.install();
        return true;
    }

    void stop()
    {
        clock.uninstall();
        root.reset();
        view.reset();
    }

    CStyleMagazine* style() const { return fixture.magazine->styleMagazine(); }
    QQuickItem* changer() const { return TestHelpers::findItem(root.get(), QStringLiteral("changer")); }
    QQuickItem* named(const QString& name) const { return TestHelpers::findItem(root.get(), name); }
    QQuickItem* blockView(int page) const
    {
        return named(QStringLiteral("pageItem_%1").arg(blocks.at(page - 1)->id()));
    }
    // The one page view shows the page of that number.
    bool shows(int number) const { return changer()->property("shownPage").value<QObject*>() == pages.at(number - 1); }
    bool moving() const { return changer()->property("moving").toBool(); }
    bool running() const { return changer()->property("running").toBool(); }

    // The shown page's views have all loaded: a view still loading when its page goes warns. A
    // view's root item stands while the rest of it is still being made: its loader says when
    // it is done.
    bool settled() const
    {
        const auto loaded = [](QQuickItem* owner) {
            QQuickItem* view = TestHelpers::findItem(owner, QStringLiteral("textView"));
            QQuickItem* loader = view ? view->parentItem() : nullptr;
            return loader && loader->property("status").toInt() == 1; // Loader.Ready
        };
        const int number = fixture.controller->currentPageNumber();
        return number >= 1 && loaded(blockView(number))
            && loaded(TestHelpers::findItem(root.get(), QStringLiteral("pageItem_%1").arg(navigation->id())));
    }

    // Shows a page at once, with nothing left running.
    bool showAtOnce(int number)
    {
        fixture.controller->setCurrentPageNumber(number, false);
        finish();
        return QTest::qWaitFor([this] { return settled(); });
    }

    // Turns to a page with the animation and waits for it to move (the old page's picture taken).
    bool turnTo(int number)
    {
        fixture.controller->setCurrentPageNumber(number, true);
        return QTest::qWaitFor([this] { return moving(); }, int(5000 * TestHelpers::kSlowdown));
    }

    // Steps the clock by `milliseconds`, letting the animations that just started join first.
    void step(int milliseconds)
    {
        QCoreApplication::processEvents();
        for (int done = 0; done < milliseconds; done += 50) {
            clock.step(qMin(50, milliseconds - done));
            QCoreApplication::processEvents();
        }
    }

    // Steps the clock through whatever runs until it stops and the page has settled.
    bool finish()
    {
        for (int i = 0; i < 1000 && running(); ++i)
            step(50);
        return QTest::qWaitFor([this] { return settled(); });
    }

    QImage grab() const
    {
        QImage shot = view->grabWindow();
        // Offscreen with the software scene graph, the window is grabbed through its screen.
        if (shot.isNull())
            shot = view->screen()->grabWindow(view->winId()).toImage();
        return shot;
    }

    // The drawn colour at a point given as fractions of the page.
    QColor colourAt(double fx, double fy) const
    {
        return grab().pixelColor(QPoint(int(fx * 800), int(fy * 600)));
    }
};

} // namespace PageChangeFixture
