/*
 * Computes the scales and offset that place a page in a window, and the window's rectangle in page
 * coordinates. The setters go through one helper that stores a changed value, announces it and
 * recalculates, while the getters read the stored result. The calculation is static and depends on
 * its arguments alone, so it also works without an instance.
 */
#include "CRatioFit.h"

#include "CMagazine.h"

namespace {

// Where the leftover room goes: 0 before the page, 0.5 on both sides, 1 after it.
qreal share(int anchor, int before, int after)
{
    if (anchor == before)
        return 0;
    if (anchor == after)
        return 1;
    return 0.5;
}

} // namespace

// Both sizes start at QSizeF's -1 by -1, so the page counts as empty and the default Fit already
// matches without an update.
CRatioFit::CRatioFit(QObject* parent)
    : QObject(parent)
    , m_mode(CMagazine::ExportRatioFit)
    , m_horizontalAnchor(Qt::AlignHCenter)
    , m_verticalAnchor(Qt::AlignVCenter)
{
}

CRatioFit::Fit CRatioFit::fit(const QSizeF& window, const QSizeF& page, int mode, int horizontalAnchor,
                              int verticalAnchor)
{
    Fit result;
    const QSizeF area(qMax<qreal>(0, window.width()), qMax<qreal>(0, window.height()));
    if (page.width() > 0 && page.height() > 0) {
        if (mode == CMagazine::ExportRatioStretch) {
            result.scaleX = area.width() / page.width();
            result.scaleY = area.height() / page.height();
        } else {
            // The smaller ratio keeps the whole page visible: 400 by 400 in 1600 by 800 gets scale
            // 2 and leaves 800 across; centred, the offset is 400 and windowArea runs from -200,
            // 800 wide.
            result.scaleX = result.scaleY = qMin(area.width() / page.width(), area.height() / page.height());
        }
        const qreal roomX = area.width() - page.width() * result.scaleX;
        const qreal roomY = area.height() - page.height() * result.scaleY;
        result.offset = QPointF(roomX * share(horizontalAnchor & Qt::AlignHorizontal_Mask, Qt::AlignLeft, Qt::AlignRight),
                                roomY * share(verticalAnchor & Qt::AlignVertical_Mask, Qt::AlignTop, Qt::AlignBottom));
    }
    // A window of no size has no scale to divide by: its area is the page's corner.
    if (result.scaleX > 0 && result.scaleY > 0)
        result.windowArea = QRectF(-result.offset.x() / result.scaleX, -result.offset.y() / result.scaleY,
                                   area.width() / result.scaleX, area.height() / result.scaleY);
    return result;
}

// Handlers of inputChanged run before the recalculation and still read the old fit.
template <typename T> void CRatioFit::setInput(T& field, T value)
{
    if (field == value)
        return;
    field = value;
    emit inputChanged();
    update();
}

void CRatioFit::setWindowWidth(qreal width) { setInput(m_window, QSizeF(width, m_window.height())); }

void CRatioFit::setWindowHeight(qreal height) { setInput(m_window, QSizeF(m_window.width(), height)); }

void CRatioFit::setPageWidth(qreal width) { setInput(m_page, QSizeF(width, m_page.height())); }

void CRatioFit::setPageHeight(qreal height) { setInput(m_page, QSizeF(m_page.width(), height)); }

void CRatioFit::setMode(int mode) { setInput(m_mode, mode); }

void CRatioFit::setHorizontalAnchor(int anchor) { setInput(m_horizontalAnchor, anchor); }

void CRatioFit::setVerticalAnchor(int anchor) { setInput(m_verticalAnchor, anchor); }

bool CRatioFit::padded() const { return m_mode == CMagazine::ExportRatioPad; }

// Emits even when the numbers stay the same: padded is announced by this signal too, and a switch
// between Fit and Pad changes nothing else.
void CRatioFit::update()
{
    m_fit = fit(m_window, m_page, m_mode, m_horizontalAnchor, m_verticalAnchor);
    emit fitChanged();
}
