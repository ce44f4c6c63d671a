#include "CColoredButton.h"

#include <QApplication>
#include <QColor>

CColoredButton::CColoredButton(QWidget* parent)
    : QPushButton(parent)
{
}

void CColoredButton::setColor(const QString& newColor)
{
    if (newColor == m_color)
        return;
    m_color = newColor;
    emit colorChanged(newColor);
    applyColorPalette();
}

void CColoredButton::resetColor()
{
    setColor(QString());
    setPalette(QApplication::palette(this));
}

void CColoredButton::showEvent(QShowEvent* event)
{
    applyColorPalette();
    QPushButton::showEvent(event);
}

void CColoredButton::applyColorPalette()
{
    setPalette(QPalette(QColor(m_color)));
}
