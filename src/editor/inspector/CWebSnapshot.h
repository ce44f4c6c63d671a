#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class CBlock;
class CStyleMagazine;
class IEditor;

// Takes one picture of a web block as the live view shows it. The block is drawn in snapshot
// mode with the editor busy while its page loads and paints; the wait runs on a timer and
// returns to the event loop between looks, so whatever the page's load needs of this process
// (the web engine's own work, a server answering in it) runs meanwhile. What it changed is given
// back when it ends, and when it is deleted before.
class CWebSnapshot : public QObject
{
    Q_OBJECT

public:
    CWebSnapshot(IEditor* editor, CBlock* block, CStyleMagazine* style, QObject* parent);
    ~CWebSnapshot() override;

    void start();

signals:
    // The live view's picture, taken the moment the editor stopped being busy.
    void taken(const QPixmap& picture);
    // The page never stood within the wait: a picture would show its busy frame.
    void pageNotLoaded();

private:
    void look();
    // Ends the wait and gives back what start() changed; the live view's picture when asked for.
    QPixmap end(bool picture);

    IEditor* m_editor = nullptr;
    QPointer<CBlock> m_block;
    QPointer<CStyleMagazine> m_style;
    int m_resizeDuration = 0;
    bool m_running = false;
    QTimer m_ticks;
    QElapsedTimer m_clock;
    QElapsedTimer m_standing;
};
