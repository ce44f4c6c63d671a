/*
 * Leaves both its width and its painting to the code view, keeping no line data itself.
 */
#include "CLineNumberArea.h"

#include "CCodeView.h"

CLineNumberArea::CLineNumberArea(CCodeView* view)
    : QWidget(view)
    , m_view(view)
{
}

QSize CLineNumberArea::sizeHint() const { return QSize(m_view->lineNumberAreaWidth(), 0); }

void CLineNumberArea::paintEvent(QPaintEvent* event) { m_view->lineNumberAreaPaintEvent(event); }
