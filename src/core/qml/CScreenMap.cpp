/*
 * Writes a text map of the visible windows and Qt Quick items on request, where the request is a
 * file that appears beside the map. A timer looks for that file; when it is there, write() goes
 * through the top-level windows, then the item tree of each visible Quick window, then the memory
 * release state and the caller's extra lines. Every line written here goes through writeLine(),
 * and item places are turned into screen coordinates with windowOrigin().
 */
#include "CScreenMap.h"

#include "CMemoryRelease.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSaveFile>
#include <QTextStream>
#include <QTimerEvent>

namespace {
constexpr int pollMs = 20;
}

// With the variable set to "/tmp/map" and an application named "editor", the map is
// "/tmp/map.editor" and the request "/tmp/map.editor.want". The object belongs to `parent`.
void CScreenMap::startIfWanted(QObject* parent, const Writer& extra)
{
    const QString path = qEnvironmentVariable("QUILLORA_SCREEN_MAP");
    if (!path.isEmpty())
        new CScreenMap(path + QLatin1Char('.') + QCoreApplication::applicationName(), extra, parent);
}

CScreenMap::CScreenMap(const QString& path, const Writer& extra, QObject* parent)
    : QObject(parent), m_path(path), m_extra(extra)
{
    m_poll.start(pollMs, this);
}

void CScreenMap::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_poll.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    const QString want = m_path + QStringLiteral(".want");
    if (!QFile::exists(want))
        return;
    // The request is removed only after write() has returned, so whoever waits for it to vanish
    // does not read while the map is still being written.
    write();
    QFile::remove(want);
}

QPoint CScreenMap::windowOrigin(const QWindow* window)
{
    // A child window's geometry is relative to its parent.
    QPoint origin;
    // A child at 10, 20 in a window at 100, 50 gives 110, 70. A null window gives 0, 0.
    for (; window; window = window->parent())
        origin += window->geometry().topLeft();
    return origin;
}

void CScreenMap::writeLine(QTextStream& out, const QString& kind, const QString& name, const QString& text,
                           const QRect& rect, const QString& state)
{
    // Only `text` is flattened; `name` and `state` go out as given, so callers must pass them
    // without tabs or line breaks.
    QString flat = text;
    for (QChar& c : flat) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    out << kind << '\t' << name << '\t' << flat << '\t' << rect.x() << '\t' << rect.y() << '\t' << rect.width()
        << '\t' << rect.height() << '\t' << state << '\n';
}

void CScreenMap::write() const
{
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            writeLine(out, QStringLiteral("window"), window->objectName(), window->title(), window->geometry(),
                      window->isActive() ? QStringLiteral("active") : QString());
    }
    // Also the scenes shown inside widgets, which are not windows of their own.
    for (QWindow* window : QGuiApplication::allWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && quick->isVisible())
            writeItems(out, quick->contentItem());
    }
    // The memory release: how many have ended, and whether one is under way.
    writeLine(out, QStringLiteral("state"), QStringLiteral("memoryRelease"),
              QString::number(CMemoryRelease::releasesEnded()), QRect(),
              CMemoryRelease::releaseUnderWay() ? QStringLiteral("underWay") : QString());
    if (m_extra)
        m_extra(out);
    // The stream buffers its text, so it must reach the file before commit() puts the finished
    // file in place of the old map.
    out.flush();
    file.commit();
}

// Named visible items, placed on the screen; the children of a hidden item are hidden too.
void CScreenMap::writeItems(QTextStream& out, QQuickItem* item)
{
    if (!item || !item->isVisible())
        return;
    // Named items, and the texts a person reads.
    const QVariant textProperty = item->property("text");
    // An item without a `text` property, or with one that is not a string, counts as having no
    // text. It is then listed only if it has an object name, but its children are still visited.
    const QString text = textProperty.type() == QVariant::String ? textProperty.toString() : QString();
    if ((!item->objectName().isEmpty() || !text.isEmpty()) && item->window()) {
        const QRectF scene = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        writeLine(out, QStringLiteral("item"), item->objectName(), text,
                  scene.toAlignedRect().translated(windowOrigin(item->window())));
    }
    for (QQuickItem* child : item->childItems())
        writeItems(out, child);
}
