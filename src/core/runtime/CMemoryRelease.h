#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

class CProject;
class QQmlEngine;

// Gives the memory of a project that went back to the system once the next one is there. The
// scenes' items of the old pages are deleted through the event loop and the script heap keeps
// what it no longer reaches until it collects; the allocator then keeps the freed pages for the
// process unless asked to return them, so an editor that replaced a large project by a small
// one would go on holding the large one's memory. The same holds after items left the project
// (a delete, an undo of an addition), once the scene let their views go.
class QUILLORA_CORE_EXPORT CMemoryRelease : public QObject
{
    Q_OBJECT

public:
    CMemoryRelease(CProject* project, QQmlEngine* engine, QObject* parent = nullptr);
    ~CMemoryRelease() override;

    // Collects the script heap, drops the compiled components nothing uses, empties the caches of
    // drawn and decoded pictures and returns the allocator's free pages, now. Runs the deletions waiting for
    // the event loop: call it from the event loop, not from inside an object's own handler.
    void release();
    // The same a moment after items stopped leaving the project (a delete, an undo of an addition).
    void releaseSoon();

    // The releases of this process that have ended, the trims after their scenes' next frames
    // included; and whether one is under way (due, or waiting for a frame). The screen map tells
    // them to the journeys, which read the memory once the release they wait for has run.
    static int releasesEnded() { return s_ended; }

    // Has the allocator give every block of a megabyte or more back when it is freed. By default
    // it raises the size it maps on its own to the largest block freed so far, up to 32 MB, and
    // the pictures a reader's pages decode (megabytes each) then land in the heap among small
    // blocks that pin it: a player turning through a guide grew from 110 to 200 MB in ten minutes
    // and went on. The player's: the editor's save and open go through megabyte buffers, and
    // mapped anew each time they cost a save a quarter more time. Call first thing in main, before
    // any thread allocates.
    static void keepLargeBlocksApart();
    static bool releaseUnderWay();
    // Drops the decoded pictures that no scene's item shows any more, from the scenes' own cache
    // (the picture store keeps its own).
    static void purgeScenePictures();
    // The processor time the last trim took on its own thread, in ms: what the window's thread
    // would have spent on it.
    static double lastTrimMs() { return s_lastTrimMicroseconds.load() / 1000.0; }

signals:
    // A release has run to its end: the shown scenes drew their frame without what left, and
    // the allocator's free pages went back after it.
    void released();

private:
    // One shown scene drew its frame after the release: the last one ends it.
    void sceneDrew();

    // Returns the allocator's free pages to the system, on the trim's own thread: the walk over a
    // heap from which a hundred megabytes of views and pictures just went takes a tenth of a
    // second and more (each range given back costs the system a round of all processors), which
    // held the window that long. The allocator locks one arena at a time while it walks it, so the
    // window's own allocations wait at most for the walk of one.
    void trim();
    // A trim has run to its end.
    void trimmed();
    // Ends the release once its scenes drew and its trims ran.
    void endWhenDone();

    // The release has run to its end: counted, and told.
    void ended();

    QPointer<QQmlEngine> m_engine;
    bool m_scheduled = false;
    // Shown scenes whose frame after the release is still to come.
    int m_scenesToDraw = 0;
    // Trims asked for and not yet run to their end; and whether a release waits for them.
    int m_trimsUnderWay = 0;
    bool m_endDue = false;
    // One thread, so that trims asked for in a row run one after the other.
    QThreadPool m_trimThread;
    QTimer m_afterRemoval;
    static int s_ended;
    static std::atomic<qint64> s_lastTrimMicroseconds;
};
