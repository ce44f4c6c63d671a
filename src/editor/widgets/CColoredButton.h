#pragma once

#include <QPushButton>

// A push button that holds a colour text and paints itself in that colour.
class CColoredButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor RESET resetColor NOTIFY colorChanged USER true)

public:
    explicit CColoredButton(QWidget* parent = nullptr);

    QString color() const { return m_color; }

public slots:
    void setColor(const QString& newColor);
    void resetColor();

signals:
    void colorChanged(QString newColor);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyColorPalette();

    QString m_color;
};
