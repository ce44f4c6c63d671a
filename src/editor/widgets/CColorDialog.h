#pragma once

#include <QtColorWidgets/ColorPreview>

#include <QColor>
#include <QDialog>
#include <QScopedPointer>
#include <QStringList>

class QAbstractButton;
class QMimeData;

namespace Ui {
class CColorDialog;
}

// The editor's colour dialog: a 2-D saturation/value field with hue and alpha sliders, HSV and
// RGBA numbers, a hexadecimal field, the project's named colours and a pick from the screen.
// It commits live: every colour it shows is announced at once, and it closes itself on Escape,
// Return or when it loses activation.
class CColorDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool alphaEnabled READ alphaEnabled WRITE setAlphaEnabled NOTIFY alphaEnabledChanged)

public:
    enum ButtonMode { OkCancel = 0, OkApplyCancel = 1, Close = 2 };
    Q_ENUM(ButtonMode)
    // Display options of a colour wheel; declared for callers that follow them, never changed here.
    enum WheelFlag { WheelDefault = 0x00 };
    Q_DECLARE_FLAGS(WheelFlags, WheelFlag)
    Q_FLAG(WheelFlags)

    explicit CColorDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CColorDialog() override;

    QColor color() const;
    // The chosen project colour's name, else the colour as #AARRGGBB.
    QString colorStr() const;
    bool alphaEnabled() const { return m_alphaEnabled; }
    ButtonMode buttonMode() const { return m_buttonMode; }
    void setButtonMode(ButtonMode mode);
    bool isPicking() const { return m_picking; }

    void setPreviewDisplayMode(color_widgets::ColorPreview::DisplayMode mode);
    color_widgets::ColorPreview::DisplayMode previewDisplayMode() const;

    QSize sizeHint() const override;

public slots:
    void setColor(const QColor& c);
    void showColor(const QColor& oldcolor);
    void setAlphaEnabled(bool a);
    void setSystemColors(const QStringList& colorList, const QStringList& colorListNames);

signals:
    void colorChanged(QColor);
    void colorSelected(QColor);
    void colorSelectedStr(QString);
    void wheelFlagsChanged(CColorDialog::WheelFlags);
    void alphaEnabledChanged(bool alphaEnabled);
    void pickColor(bool pick);

private slots:
    void update_widgets(QColor color);
    void set_hsv();
    void set_rgb(int value);
    void set_original();
    void set_color_frombutton();
    void set_color_fromtable(int row, int column);
    void pick();
    void on_edit_hex_colorChanged(QColor color);
    void on_edit_hex_colorEditingFinished(QColor color);
    void on_buttonBox_clicked(QAbstractButton* button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void retranslate();
    // Shows a colour that came from outside the sliders (a drop, a pick, the hex field, a reset).
    void setColorInternal(const QColor& c);
    void endPick();
    static QColor colorFromMime(const QMimeData* mime);

    QScopedPointer<Ui::CColorDialog> ui;
    ButtonMode m_buttonMode = OkCancel;
    bool m_picking = false;
    bool m_alphaEnabled = true;
    QString m_chosenName;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CColorDialog::WheelFlags)
