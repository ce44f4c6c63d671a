/*
 * Lets the gutter widget and the editor share one geometry: the editor supplies the width and
 * paints the numbers, while the gutter only provides the surface.
 */
#pragma once

#include <QPlainTextEdit>

class CLineNumberArea;

// A plain-text code view with a line-number gutter.
class CCodeView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit CCodeView(QWidget* parent = nullptr);

    int lineNumberAreaWidth() const;
    // Paints on the gutter, so call it only from that widget's paint event.
    void lineNumberAreaPaintEvent(QPaintEvent* event);
    CLineNumberArea* lineNumberArea() const { return m_lineNumberArea; }

public slots:
    void updateLineNumberAreaWidth();
    void updateLineNumberArea(const QRect& rect, int dy);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CLineNumberArea* m_lineNumberArea = nullptr;
};
