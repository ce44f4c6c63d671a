#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class CColoredButton;
class QAction;
class QDoubleSpinBox;
class QHBoxLayout;

// The colour field of the editor's forms: a swatch that opens the colour dialog, an opacity
// spin box and a context menu with copy, paste, fixed and project colours. It holds a colour
// text: a project colour's name or the #AARRGGBB form.
class CColorWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString color READ color WRITE setColor RESET resetColor NOTIFY colorChanged USER true)

public:
    explicit CColorWidget(QWidget* parent = nullptr);

    QString color() const { return m_colorText; }
    CColoredButton* swatch() const { return m_button; }

public slots:
    void setColor(const QString& newColor);
    void setColorWithAlpha(const QString& newColor, double alphaValue);
    void updateColor(const QString& newColor);
    void resetColor();
    void showCollorPicker();
    void showContextMenu(const QPoint& point);

signals:
    void colorChanged(QString color);

private:
    void setCaption(const QString& text);
    // Shows the colour on the swatch and the opacity spin box without announcing either.
    void showNamedColour(const QString& name, int index, double alpha);
    void showColour();
    void pasteColour();

    QHBoxLayout* m_layout;
    QColor m_color;
    QString m_colorText;
    CColoredButton* m_button;
    QList<QAction*> m_projectActions;
    QAction* m_copyAction;
    QAction* m_pasteAction;
    QAction* m_transparentAction;
    QAction* m_whiteAction;
    QAction* m_blackAction;
    QDoubleSpinBox* m_alphaSpin;
};
