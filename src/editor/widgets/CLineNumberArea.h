#pragma once

#include <QWidget>

class CCodeView;

// The line-number gutter of a CCodeView; the view sizes and paints it.
class CLineNumberArea : public QWidget
{
    Q_OBJECT

public:
    explicit CLineNumberArea(CCodeView* view);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CCodeView* m_view = nullptr;
};
