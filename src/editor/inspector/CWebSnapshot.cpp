#include "CWebSnapshot.h"

#include "CBlock.h"
#include "CEditorUtils.h"
#include "CStyleMagazine.h"
#include "IEditor.h"

#include <QQuickItem>
#include <QQuickView>

namespace {

// A second lets the block settle in snapshot mode.
constexpr qint64 kSettleMs = 1000;
// The longest wait for a web page to stand in the live view.
constexpr qint64 kLoadMs = 20000;
// How long a page that stands is left to paint before its picture is taken.
constexpr qint64 kPaintMs = 1000;
constexpr int kLookMs = 25;

const QQuickItem* findSceneItem(const QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (const QQuickItem* child : children) {
        if (const QQuickItem* found = findSceneItem(child, name))
            return found;
    }
    return nullptr;
}

// The live view draws a block in snapshot mode anew, in a view of its own made a while after
// the mode is set (seconds on a busy machine). A heavy view (a web page) shows a busy frame until
// its content says it is ready, and a picture of that frame is no snapshot of the page: until the
// snapshot's content is made and ready, it is still loading, not standing. A page that failed, or
// an address that opens nothing, stands as a frame saying why: no snapshot of a page either.
bool stillLoading()
{
    const QQuickView* view = CEditorUtils::view;
    const QQuickItem* root = view ? view->rootObject() : nullptr;
    if (!root)
        return false;
    const QQuickItem* snapshot = findSceneItem(root, QStringLiteral("snapshot"));
    const QQuickItem* itemView = snapshot && !snapshot->childItems().isEmpty() ? snapshot->childItems().first() : nullptr;
    const QObject* loader = itemView ? itemView->property("contentLoader").value<QObject*>() : nullptr;
    const QObject* content = loader ? loader->property("item").value<QObject*>() : nullptr;
    return !content || !content->property("ready").toBool() || content->property("failed").toBool()
           || !content->property("refusal").toString().isEmpty();
}

} // namespace

CWebSnapshot::CWebSnapshot(IEditor* editor, CBlock* block, CStyleMagazine* style, QObject* parent)
    : QObject(parent), m_editor(editor), m_block(block), m_style(style)
{
    m_ticks.setInterval(kLookMs);
    connect(&m_ticks, &QTimer::timeout, this, &CWebSnapshot::look);
}

CWebSnapshot::~CWebSnapshot() { end(false); }

void CWebSnapshot::start()
{
    if (m_running || !m_block)
        return;
    m_running = true;
    // The block is pictured where it stands, not while it grows into place.
    if (m_style) {
        m_resizeDuration = m_style->blockResizeDuration();
        m_style->setBlockResizeDuration(0);
    }
    m_block->takeSnapshot(true);
    m_editor->setEditorBusy(true);
    m_clock.start();
    m_standing.start();
    m_ticks.start();
}

void CWebSnapshot::look()
{
    if (!m_block) {
        end(false);
        return;
    }
    if (stillLoading())
        m_standing.restart();
    const qint64 waited = m_clock.elapsed();
    if (waited < kSettleMs || (waited < kLoadMs && m_standing.elapsed() < kPaintMs))
        return;
    // A page that never stood is not pictured: the picture would be its busy frame.
    const bool loading = stillLoading();
    const QPixmap picture = end(!loading);
    if (loading)
        emit pageNotLoaded();
    else
        emit taken(picture);
}

QPixmap CWebSnapshot::end(bool picture)
{
    m_ticks.stop();
    if (!m_running)
        return QPixmap();
    m_running = false;
    m_editor->setEditorBusy(false);
    // The view covers itself while the editor is busy: the picture is taken once it is not, and
    // before anything else can run and change the page.
    const QPixmap taken = picture ? CEditorUtils::grabView() : QPixmap();
    if (m_block)
        m_block->takeSnapshot(false);
    if (m_style)
        m_style->setBlockResizeDuration(m_resizeDuration);
    return taken;
}
