/*
 * Draws a line-number gutter beside a plain-text editor and keeps the two in step. The gutter is a
 * child widget lying in the left viewport margin; a change in the number of blocks resets that
 * margin, and each update request of the text scrolls or repaints the gutter. The numbers
 * themselves are painted here, from the editor's own block geometry, so they line up with the
 * text.
 */
#include "CCodeView.h"

#include "CLineNumberArea.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

CCodeView::CCodeView(QWidget* parent)
    : QPlainTextEdit(parent)
{
    QFont font;
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    setFont(font);
    QPalette palette(QColor(QStringLiteral("#bbb")));
    palette.setBrush(QPalette::All, QPalette::Highlight, QBrush(QColor(QStringLiteral("#aaa")), Qt::SolidPattern));
    setPalette(palette);
    m_lineNumberArea = new CLineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &CCodeView::updateLineNumberAreaWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &CCodeView::updateLineNumberArea);
    updateLineNumberAreaWidth();
}

int CCodeView::lineNumberAreaWidth() const
{
    // One digit is counted for each division by ten that still leaves 10 or more: 250 blocks go
    // 250, 25, 2 and give 3 digits, so the width is 10 pixels plus three times that of a "9".
    int digits = 1;
    for (int count = qMax(1, blockCount()); count >= 10; count /= 10)
        ++digits;
    return 10 + digits * fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

void CCodeView::updateLineNumberAreaWidth() { setViewportMargins(lineNumberAreaWidth(), 0, 0, 0); }

void CCodeView::updateLineNumberArea(const QRect& rect, int dy)
{
    // A non-zero `dy` means the text was scrolled, so the gutter's pixels move along; otherwise
    // just the changed strip is repainted.
    if (dy != 0)
        m_lineNumberArea->scroll(0, dy);
    else
        m_lineNumberArea->update(0, rect.y(), m_lineNumberArea->width(), rect.height());
    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth();
}

void CCodeView::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    const QRect contents = contentsRect();
    // The gutter is not in a layout, so it has to be placed by hand at each resize.
    m_lineNumberArea->setGeometry(QRect(contents.left(), contents.top(), lineNumberAreaWidth(), contents.height()));
}

void CCodeView::lineNumberAreaPaintEvent(QPaintEvent* event)
{
    QPainter painter(m_lineNumberArea);
    const QTextBlock current = textCursor().block();
    QRectF band = blockBoundingGeometry(current).translated(contentOffset());
    if (current == document()->lastBlock())
        band.setHeight(band.height() - document()->documentMargin());
    painter.fillRect(event->rect(), palette().color(QPalette::Light).lighter(150));
    painter.fillRect(band, palette().color(QPalette::Highlight));

    // Starts at the first visible block, whose zero-based number is raised by one for display, and
    // stops below the area to repaint. Hidden blocks are not drawn but still counted, so the
    // numbers after them stay right.
    QTextBlock block = firstVisibleBlock();
    int number = block.blockNumber() + 1;
    int top = int(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + int(blockBoundingRect(block).height());
    painter.setPen(Qt::black);
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(3, top, m_lineNumberArea->width(), fontMetrics().height(), Qt::AlignLeft,
                             QString::number(number));
        block = block.next();
        top = bottom;
        bottom = top + int(blockBoundingRect(block).height());
        ++number;
    }
}

void CCodeView::keyPressEvent(QKeyEvent* event)
{
    // Qt maps the Command key to ControlModifier on macOS.
    if (event->modifiers() & Qt::ControlModifier) {
        const bool left = event->key() == Qt::Key_Left;
        if (left || event->key() == Qt::Key_Right) {
            // Replaces the base class's handling of these keys; returning early keeps it from
            // moving the cursor a second time.
            QTextCursor cursor = textCursor();
            cursor.movePosition(left ? QTextCursor::StartOfLine : QTextCursor::EndOfLine);
            setTextCursor(cursor);
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}
