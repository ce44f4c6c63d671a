#pragma once

#include "CoreExport.h"

#include <QPointer>
#include <QQuickItem>

class QGraphicsWidget;

// Draws the plot of a chart view (Qt Charts' ChartView) in the frame that shows the change which
// made it, together with what the view draws over and beside it (ChartsContent.qml: its legend,
// category labels and note). Left to itself the ChartView lays its chart out on a posted event and
// paints its scene into the picture it shows on queued calls of its own, a turn or two later:
// the frames between showed the new legend and labels over the old plot. Asked to redraw, this
// item waits for the window's next frame and, on the window's thread just before that frame takes
// in the items (the polish step), lays the chart out, lets `laidOut` fit what follows the plot's
// size until the layout holds, and paints the scene into the view's picture, so that one frame
// swaps all of it.
// The view's own later paint draws the same scene again.
// QML type "ChartPlotFrame" of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CChartPlotFrame : public QQuickItem
{
    Q_OBJECT
    // The ChartView whose plot is drawn.
    Q_PROPERTY(QQuickItem* view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit CChartPlotFrame(QQuickItem* parent = nullptr);

    QQuickItem* view() const { return m_view; }
    void setView(QQuickItem* view);

    // The chart changed: its plot is drawn for the window's next frame.
    Q_INVOKABLE void redraw();

signals:
    void viewChanged();
    // The chart has been laid out at its size: what depends on its plot area can be set now and
    // is drawn in the same frame (the chart is laid out again while that changes it).
    void laidOut();

protected:
    void updatePolish() override;

private:
    // The chart the view draws, found in its scene.
    QGraphicsWidget* chart();
    // Lays the chart out if it waits for a layout; whether it did.
    bool layOut();

    QPointer<QQuickItem> m_view;
    QPointer<QGraphicsWidget> m_chart;
};
