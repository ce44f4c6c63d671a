#include "InputItemsWalk.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

// Where a slider's handle is across a screenshot: the middle of the white of its knob, which the
// Default style of Qt Quick Controls draws over a grey groove; -1 when none shows.
int handleX(const QImage& shot, const QRect& slider)
{
    const QRect inside = slider.intersected(shot.rect());
    qint64 sum = 0;
    int hits = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (Hand::near(shot.pixel(x, y), Qt::white, 8)) {
                sum += x;
                ++hits;
            }
        }
    }
    return hits ? int(sum / hits) : -1;
}

// A page counts as shown when most of it has its colour; the item on it covers the rest.
constexpr double pageShare = 0.5;

} // namespace

InputItemsWalk::InputItemsWalk(JourneyProgram& program, const QString& application, const QString& pageView,
                               const QString& stage)
    : m_program(program), m_application(application), m_pageView(pageView), m_stage(stage)
{
}

QRect InputItemsWalk::pageRect()
{
    return m_program.look(m_application).named(QStringLiteral("item"), m_pageView).rect;
}

QString InputItemsWalk::shotName(int index, const InputItemsPage& page, const QString& what) const
{
    return QStringLiteral("%1-%2-%3-%4")
        .arg(m_stage)
        .arg(index + 1, 2, 10, QLatin1Char('0'))
        .arg(QString(page.name).replace(QLatin1Char(' '), QLatin1Char('-')), what);
}

bool InputItemsWalk::pageShows(const QColor& colour, const QString& failureShot, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QImage screen;
    do {
        const QRect page = pageRect();
        screen = Hand::grab();
        if (!page.isEmpty() && Hand::share(screen, page, colour) > pageShare)
            return true;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs && m_program.isRunning());
    Hand::keep(screen, failureShot);
    return false;
}

ScreenEntry InputItemsWalk::waitForItem(const InputItemsPage& page)
{
    const QString name = InputItemsProject::itemName(page);
    return m_program.waitFor(
        [&](const ScreenMap& map) {
            const ScreenEntry item = map.named(QStringLiteral("item"), name);
            if (item.rect.isEmpty() || !map.contains(QStringLiteral("item"), page.view)
                || map.contains(QStringLiteral("item"), QStringLiteral("busyFrame"))
                || (!page.text.isEmpty() && map.withText(QStringLiteral("item"), page.text).isNull()))
                return ScreenEntry{};
            return item;
        },
        kHangMs, m_application);
}

void InputItemsWalk::walk(const InputItemsProject& project)
{
    const QList<InputItemsPage>& pages = project.pages();
    QElapsedTimer clock;
    clock.start();
    // The program shows the first page once it has started and opened the project, which on a
    // busy machine takes longer than a page takes to turn: the colour is looked for from then on.
    if (!pages.isEmpty()) {
        const QString first = InputItemsProject::itemName(pages.first());
        const ScreenEntry started = m_program.waitFor(
            [&](const ScreenMap& map) {
                return map.contains(QStringLiteral("item"), first) ? map.named(QStringLiteral("item"), m_pageView)
                                                                   : ScreenEntry{};
            },
            kHangMs, m_application);
        QVERIFY2(!started.isNull(), "the program shows the first page");
    }
    for (int i = 0; i < pages.size(); ++i) {
        const InputItemsPage& page = pages.at(i);
        QVERIFY2(pageShows(page.background, shotName(i, page, QStringLiteral("not-shown"))),
                 qPrintable(QStringLiteral("the %1 page shows").arg(page.name)));
        ScreenEntry item = waitForItem(page);
        QVERIFY2(!item.isNull(), qPrintable(QStringLiteral("the %1 stands on its page").arg(page.name)));
        if (!m_settled) {
            // The player sizes its window to the project once the first page shows.
            item = m_program.waitUntilStill(QStringLiteral("item"), item.name, m_application);
            QVERIFY2(!item.isNull(), "the first item holds still");
            m_settled = true;
        }
        if (page.kept == InputItemsPage::SliderDrag)
            dragSlider(page);
        else if (page.kept == InputItemsPage::TypedText)
            typeIntoField(page);
        if (QTest::currentTestFailed())
            return;

        // Kept only when the page does not turn: writing every screenshot would slow the walk.
        const QImage ready = Hand::grab();
        Hand::click(m_program.look(m_application).named(QStringLiteral("item"), page.view));
        const QColor next = i + 1 < pages.size() ? pages.at(i + 1).background : project.endColour();
        if (!pageShows(next, shotName(i, page, QStringLiteral("not-turned")))) {
            Hand::keep(ready, shotName(i, page, QStringLiteral("ready")));
            QFAIL(qPrintable(QStringLiteral("a click on the %1 does not turn the page").arg(page.name)));
        }
        m_timings << QStringLiteral("%1 %2 ms").arg(page.name).arg(clock.restart());
    }
}

// Dragged along, the slider moves its handle with the hand; the page stays.
void InputItemsWalk::dragSlider(const InputItemsPage& page)
{
    const ScreenEntry slider = m_program.look(m_application).named(QStringLiteral("item"), page.view);
    QVERIFY(!slider.rect.isEmpty());
    const QRect& r = slider.rect;
    const int before = handleX(Hand::grab(), r);
    QVERIFY2(before >= 0 && before < r.left() + r.width() / 4, "the slider's handle shows at its start");
    Hand::drag(QPoint(before, r.center().y()), QPoint(r.left() + r.width() * 4 / 5, r.center().y()));
    // A turn would come at the release, at once.
    QTest::qWait(300);
    const QImage dragged = Hand::grab();
    Hand::keep(dragged, QStringLiteral("%1-slider-dragged").arg(m_stage));
    const int after = handleX(dragged, r);
    QVERIFY2(
        after > before + r.width() / 2,
        qPrintable(QStringLiteral("the slider's handle follows the drag (from x %1 to %2)").arg(before).arg(after)));
    QVERIFY2(Hand::share(dragged, pageRect(), page.background) > pageShare, "a slider's drag does not turn the page");
}

// A drag across the field gives it the keyboard without a click, which would turn the page; the
// text typed shows in the field, and the page stays. The drag selects what the field holds, so
// that the text typed replaces it.
void InputItemsWalk::typeIntoField(const InputItemsPage& page)
{
    const ScreenEntry field = m_program.look(m_application).named(QStringLiteral("item"), page.view);
    QVERIFY(!field.rect.isEmpty());
    const QRect& r = field.rect;
    ScreenEntry typed;
    // On X11 the window manager and a press into the editor's embedded view can race for the
    // keyboard when the machine is busy, and the press may leave it with the main window: the
    // hand tries once more, as a person whose typing went nowhere does.
    for (int attempt = 0; attempt < 2 && typed.isNull(); ++attempt) {
        if (attempt > 0)
            qInfo("The %s did not take the keyboard at the first drag; the hand tries again.", qPrintable(page.name));
        Hand::drag(QPoint(r.left() + r.width() / 20, r.center().y()),
                   QPoint(r.left() + r.width() * 19 / 20, r.center().y()));
        Hand::type(InputItemsProject::typedText());
        typed = m_program.waitFor(
            [](const ScreenMap& map) { return map.withText(QStringLiteral("item"), InputItemsProject::typedText()); },
            3000, m_application);
    }
    Hand::shot(QStringLiteral("%1-text-typed").arg(m_stage));
    QVERIFY2(!typed.isNull(), "the text typed shows in the field");
    QVERIFY2(pageShows(page.background, QStringLiteral("%1-text-typed-turned").arg(m_stage), 0),
             "typing into the field does not turn the page");
}
