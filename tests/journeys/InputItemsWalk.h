#pragma once

// The hand going through the input-item project as one program plays it (the editor in play
// mode, the player): on each page it waits for the item's view to stand, checks what a control
// that keeps the pointer does with it, clicks the item with a press and release in place, and
// sees the next page's colour fill the page. Failures are reported with QVERIFY; the caller
// asks QTest::currentTestFailed().

#include "InputItemsProject.h"
#include "Journey.h"

class InputItemsWalk
{
public:
    // `application` names the screen map of the program that plays (empty: the program's own),
    // `pageView` the object name of its page in the map; screenshots are named after `stage`.
    InputItemsWalk(JourneyProgram& program, const QString& application, const QString& pageView, const QString& stage);

    void walk(const InputItemsProject& project);
    // How long each page took, from its colour showing to the next page's, for the log.
    QStringList timings() const { return m_timings; }

private:
    // The page as the map places it now.
    QRect pageRect();
    // Waits until the page shows `colour`; keeps the last screenshot as `failureShot` if it never does.
    bool pageShows(const QColor& colour, const QString& failureShot, int timeoutMs = kHangMs);
    // The item once its view stands: the view's part named, its text shown, no busy frame.
    ScreenEntry waitForItem(const InputItemsPage& page);
    void dragSlider(const InputItemsPage& page);
    void typeIntoField(const InputItemsPage& page);
    QString shotName(int index, const InputItemsPage& page, const QString& what) const;

    JourneyProgram& m_program;
    QString m_application;
    QString m_pageView;
    QString m_stage;
    bool m_settled = false;
    QStringList m_timings;
};
