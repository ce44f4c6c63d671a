/*
 * Draws one text flowed over several columns of equal width. The text is laid out once, as a
 * single tall strip one column wide, in m_document; columnBreaks() finds the heights at which the
 * strip is cut, and paint() draws it once per column, shifted and clipped to that column's slice.
 * The setters only store a value and emit layoutChanged, which the constructor connects to
 * relayout(); a change of size calls relayout() directly.
 */
#include "CTextColumnsItem.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

CTextColumnsItem::CTextColumnsItem(QQuickItem* parent)
    : QQuickPaintedItem(parent), m_document(new QTextDocument(this))
{
    // Without a margin the first line starts at height 0, where the first column begins, and lines
    // may use the full column width.
    m_document->setDocumentMargin(0);
    connect(this, &CTextColumnsItem::layoutChanged, this, &CTextColumnsItem::relayout);
}

CTextColumnsItem::~CTextColumnsItem() = default;

void CTextColumnsItem::setText(const QString& text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit layoutChanged();
}

void CTextColumnsItem::setRichText(bool rich)
{
    if (m_rich == rich)
        return;
    m_rich = rich;
    emit layoutChanged();
}

void CTextColumnsItem::setFont(const QFont& font)
{
    if (m_font == font)
        return;
    m_font = font;
    emit layoutChanged();
}

void CTextColumnsItem::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit layoutChanged();
}

void CTextColumnsItem::setColumns(int columns)
{
    // Bounded before the comparison, so asking for 0 columns when there is 1 changes nothing and
    // emits nothing.
    columns = qBound(1, columns, 10);
    if (m_columns == columns)
        return;
    m_columns = columns;
    emit layoutChanged();
}

void CTextColumnsItem::setColumnSpacing(qreal spacing)
{
    spacing = qMax<qreal>(0, spacing);
    // A fuzzy comparison is relative and does not work against 0, a valid spacing, hence the 1
    // added to both sides.
    if (qFuzzyCompare(m_spacing + 1, spacing + 1))
        return;
    m_spacing = spacing;
    emit layoutChanged();
}

void CTextColumnsItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        relayout();
}

void CTextColumnsItem::relayout()
{
    m_document->setDefaultFont(m_font);
    // The style sheet applies only to HTML set afterwards, so it must come before setHtml(). Plain
    // text takes its colour from the palette in paint().
    m_document->setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(m_color.name(QColor::HexArgb)));
    if (m_rich)
        m_document->setHtml(m_text);
    else
        m_document->setPlainText(m_text);
    // Width 340 with 3 columns and spacing 20 gives (340 - 40) / 3 = 100. Spacing wider than the
    // item would make this negative, which the document takes as no wrapping, so the width set is
    // at least 1.
    const qreal columnWidth = (width() - m_spacing * (m_columns - 1)) / m_columns;
    m_document->setTextWidth(qMax<qreal>(1, columnWidth));
    columnBreaks(height());
    update();
}

QVector<qreal> CTextColumnsItem::columnBreaks(qreal columnHeight)
{
    QVector<qreal> breaks{0};
    int lines = 0;
    int shown = 0;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const qreal top = m_document->documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal lineTop = top + line.y();
            const qreal lineBottom = lineTop + line.height();
            ++lines;
            // A line that does not fit starts the next column, while there is one.
            if (lineBottom - breaks.last() > columnHeight && lineTop > breaks.last()) {
                if (breaks.size() == m_columns)
                    continue;
                breaks.append(lineTop);
            }
            if (breaks.size() <= m_columns && lineBottom - breaks.last() <= columnHeight)
                ++shown;
        }
    }
    breaks.append(breaks.last() + columnHeight);
    // paint() comes through here too, so laidOut is emitted only when a count has changed.
    if (m_lines != lines || m_shown != shown) {
        m_lines = lines;
        m_shown = shown;
        emit laidOut();
    }
    return breaks;
}

void CTextColumnsItem::paint(QPainter* painter)
{
    const qreal columnWidth = (width() - m_spacing * (m_columns - 1)) / m_columns;
    const QVector<qreal> breaks = columnBreaks(height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    for (int column = 0; column + 1 < breaks.size(); ++column) {
        const qreal from = breaks.at(column);
        // A column ends where the next begins, so no line shows twice.
        const qreal to = column + 2 < breaks.size() ? breaks.at(column + 1) : from + height();
        painter->save();
        // Moves the slice starting at `from` to the item's top, so the clip below is in document
        // coordinates. With columns 100 wide and spacing 20, the second is drawn at x 120.
        painter->translate(column * (columnWidth + m_spacing), -from);
        context.clip = QRectF(0, from, columnWidth, qMin(to - from, height()));
        painter->setClipRect(context.clip);
        m_document->documentLayout()->draw(painter, context);
        painter->restore();
    }
}
