/*
 * Stores a colour as text and paints it inside the button's own bevel. setColor is the single way
 * in: it stores the text, announces it and asks for a repaint, and paintEvent parses the text anew
 * each time, leaving the drawing to QPushButton when it is no valid colour.
 */
#include "CColoredButton.h"

#include <QColor>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int kCheckerCell = 4;

void drawChecker(QPainter& painter, const QRect& area)
{
    painter.fillRect(area, QColor(0xcc, 0xcc, 0xcc));
    for (int y = area.top(); y <= area.bottom(); y += kCheckerCell) {
        // Odd rows start one cell further right: at y = top + 4 the offset is 4 / 4 % 2 * 4 = 4
        // pixels. Cells crossing the edge are clipped to the area.
        for (int x = area.left() + ((y - area.top()) / kCheckerCell % 2) * kCheckerCell; x <= area.right();
             x += 2 * kCheckerCell)
            painter.fillRect(QRect(x, y, kCheckerCell, kCheckerCell).intersected(area), Qt::white);
    }
}

} // namespace

CColoredButton::CColoredButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CColoredButton::setColor(const QString& newColor)
{
    if (newColor == m_color)
        return;
    // Stored before the signal, so a handler that sets the same text again stops at the check
    // above.
    m_color = newColor;
    emit colorChanged(newColor);
    update();
}

void CColoredButton::resetColor() { setColor(QString()); }

QRect CColoredButton::swatchRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CColoredButton::paintEvent(QPaintEvent* event)
{
    const QColor colour(m_color);
    if (!colour.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect swatch = swatchRect();
    if (colour.alpha() < 255)
        drawChecker(painter, swatch);
    painter.fillRect(swatch, colour);

    if (text().isEmpty())
        return;
    // The caption stays readable on any swatch: dark on light colours (and on a mostly
    // transparent one, which shows the light checkerboard), light on dark ones.
    const bool lightSwatch = colour.alpha() < 128 || qGray(colour.rgb()) > 140;
    painter.setPen(lightSwatch ? Qt::black : Qt::white);
    painter.drawText(swatch, Qt::AlignCenter, text());
}
