#pragma once

#include <QPushButton>

// A push button that holds a colour text and shows that colour as a swatch.
//
// The swatch is painted with the exact colour: a palette built from it would be shaded by the
// style (Fusion lightens a button's face), so the author would see another colour than the one
// stored. A colour with alpha is drawn over a checkerboard; without a valid colour the button
// draws as a plain push button.
class CColoredButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor RESET resetColor NOTIFY colorChanged USER true)

public:
    explicit CColoredButton(QWidget* parent = nullptr);

    QString color() const { return m_color; }
    // Where the colour is painted, in the button's coordinates: inside the button's frame.
    QRect swatchRect() const;

public slots:
    void setColor(const QString& newColor);
    void resetColor();

signals:
    void colorChanged(QString newColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_color;
};
