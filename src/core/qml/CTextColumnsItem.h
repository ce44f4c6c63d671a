#pragma once

#include "CoreExport.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>

class QTextDocument;

// A text laid out in columns for the text view: one QTextDocument, its lines flowing from the
// foot of one column to the head of the next, whole lines only (a line that does not fit
// starts the next column). Lines beyond the last column are not drawn. QML type "TextColumns"
// of "Quillora.Scene 1.0".
class QUILLORA_CORE_EXPORT CTextColumnsItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY layoutChanged)
    Q_PROPERTY(bool richText READ richText WRITE setRichText NOTIFY layoutChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY layoutChanged)
    // The gap between two columns in pixels.
    Q_PROPERTY(qreal columnSpacing READ columnSpacing WRITE setColumnSpacing NOTIFY layoutChanged)
    // The number of lines drawn, and of lines in all (more than drawn: the text overflows).
    Q_PROPERTY(int shownLines READ shownLines NOTIFY laidOut)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY laidOut)

public:
    explicit CTextColumnsItem(QQuickItem* parent = nullptr);
    ~CTextColumnsItem() override;

    QString text() const { return m_text; }
    void setText(const QString& text);
    bool richText() const { return m_rich; }
    void setRichText(bool rich);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    int columns() const { return m_columns; }
    void setColumns(int columns);
    qreal columnSpacing() const { return m_spacing; }
    void setColumnSpacing(qreal spacing);
    int shownLines() const { return m_shown; }
    int lineCount() const { return m_lines; }

    void paint(QPainter* painter) override;

signals:
    void layoutChanged();
    void laidOut();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    // Where each column starts in the document, in document pixels; the last entry ends the
    // last column.
    QVector<qreal> columnBreaks(qreal columnHeight);
    void relayout();

    QString m_text;
    bool m_rich = false;
    QFont m_font;
    QColor m_color = Qt::black;
    int m_columns = 1;
    qreal m_spacing = 0;
    int m_shown = 0;
    int m_lines = 0;
    QTextDocument* m_document = nullptr;
};
