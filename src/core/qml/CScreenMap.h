#pragma once

#include "CoreExport.h"

#include <QBasicTimer>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QQuickItem;
class QTextStream;
class QWindow;

// What is on the screen, written for the end-to-end tests that drive the programs as a person
// does: the windows, and the named items of the Qt Quick scenes, each with its place on the
// screen (the editor adds its widgets, menus and item-view rows as `extra`). Off unless the
// environment names a path in QUILLORA_SCREEN_MAP: each program writes its map to that path
// followed by "." and its application name (a player the editor starts inherits the setting),
// atomically, each time a file of that name with ".want" appended appears, which is then
// removed. Lines are tab-separated: kind, name, text, x, y, width, height, state. A line of kind
// "state" tells what the screen does not show (the memory release's progress).
class QUILLORA_CORE_EXPORT CScreenMap : public QObject
{
    Q_OBJECT

public:
    using Writer = std::function<void(QTextStream&)>;

    // Starts the map when the environment asks for one; otherwise does nothing.
    static void startIfWanted(QObject* parent, const Writer& extra = {});

    // Where a window's top left corner is on the screen, from the geometry the window system last
    // reported: asking the window system again on every line would be slow and could name a
    // window that is already gone.
    static QPoint windowOrigin(const QWindow* window);

    // One line of the map; tabs and line breaks in `text` are written as spaces.
    static void writeLine(QTextStream& out, const QString& kind, const QString& name, const QString& text,
                          const QRect& rect, const QString& state = QString());

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    CScreenMap(const QString& path, const Writer& extra, QObject* parent);
    void write() const;
    static void writeItems(QTextStream& out, QQuickItem* item);

    QString m_path;
    Writer m_extra;
    QBasicTimer m_poll;
};
