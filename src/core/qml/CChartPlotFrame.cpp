#include "CChartPlotFrame.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsWidget>

namespace {

// What follows the plot's size (the category labels, the value axis's ticks) changes the chart's
// margins and ticks, and so its layout, again; a few rounds settle it.
constexpr int kLayoutRounds = 4;

} // namespace

CChartPlotFrame::CChartPlotFrame(QQuickItem* parent) : QQuickItem(parent) {}

void CChartPlotFrame::setView(QQuickItem* view)
{
    if (m_view == view)
        return;
    if (m_view)
        disconnect(m_view, nullptr, this, nullptr);
    m_view = view;
    m_chart = nullptr;
    if (view) {
        // A new size is laid out and painted by the view on its own turns too.
        connect(view, &QQuickItem::widthChanged, this, &CChartPlotFrame::redraw);
        connect(view, &QQuickItem::heightChanged, this, &CChartPlotFrame::redraw);
    }
    emit viewChanged();
    redraw();
}

void CChartPlotFrame::redraw()
{
    polish();
}

QGraphicsWidget* CChartPlotFrame::chart()
{
    if (m_chart)
        return m_chart;
    // The view keeps its chart, a widget of a graphics scene, in a scene of its own, for its
    // lifetime.
    const auto* scene = m_view->findChild<QGraphicsScene*>(QString(), Qt::FindDirectChildrenOnly);
    const QList<QGraphicsItem*> items = scene ? scene->items() : QList<QGraphicsItem*>();
    for (QGraphicsItem* item : items) {
        if (!item->parentItem() && item->isWidget()) {
            m_chart = static_cast<QGraphicsWidget*>(item);
            break;
        }
    }
    return m_chart;
}

bool CChartPlotFrame::layOut()
{
    // What the layout request the chart posted for itself does on a later turn.
    QGraphicsLayout* layout = chart() ? m_chart->layout() : nullptr;
    if (!layout || layout->isActivated())
        return false;
    layout->activate();
    return true;
}

void CChartPlotFrame::updatePolish()
{
    // A view of no size has no picture to paint into.
    if (!m_view || m_view->width() <= 0 || m_view->height() <= 0)
        return;
    layOut();
    for (int round = 0; round < kLayoutRounds; ++round) {
        emit laidOut();
        if (!layOut())
            break;
    }
    // The call the view paints its scene with once its queued notice of the scene's change comes;
    // a view without it paints on its own turns, as it always did.
    if (m_view->metaObject()->indexOfMethod("renderScene()") >= 0)
        QMetaObject::invokeMethod(m_view, "renderScene", Qt::DirectConnection);
}
