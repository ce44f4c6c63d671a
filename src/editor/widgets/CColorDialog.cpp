/*
 * Keeps a set of widgets showing one colour and announces every change of it. The 2-D field holds
 * the colour and the alpha controls its opacity; update_widgets() copies them to the other widgets
 * and emits the signals. Input from the numbers, the table, the hex field, a drop or a screen pick
 * sets the 2-D field first and then goes through update_widgets(). Blocking the dialog's own
 * signals doubles as a guard, because set_hsv() and set_rgb() return at once while it is on. A
 * pick lasts from pick() to endPick(), with the mouse grabbed in between.
 */
#include "CColorDialog.h"

#include "ui_CColorDialog.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QtMath>

namespace {

// Starts by closing a rule: set_color_fromtable() puts an open "QTableWidget {" rule and a colour
// in front of it.
const char kTableStyle[] = ";} \nQTableWidget:item { padding: 2px;margin:margin:2px;}\n"
                           "QTableWidget::item:selected { background-color: transparent;border: 2px solid yellow;}";

// Where the project colours go: list entries [first, first + rows) fill rows 0.. of a column.
struct ColourColumn
{
    int first;
    int rows;
};
// Entry 8 of the list is row 0 of column 1, and entry 19 its row 11; entry 20 starts column 2.
constexpr ColourColumn kColourColumns[] = {{0, 8}, {8, 12}, {20, 9}, {29, 12}};
// Column 3 answers clicks only down to row 5, whatever the list's length.
constexpr int kLastClickableRow[] = {7, 11, 8, 5};

} // namespace

CColorDialog::CColorDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , ui(new Ui::CColorDialog)
{
    // The on_edit_hex_ and on_buttonBox_ slots have no connect() here: setupUi() connects them by
    // name, so renaming a slot or its widget breaks the link.
    ui->setupUi(this);
    ui->preview->setDisplayMode(color_widgets::ColorPreview::SplitColor);
    retranslate();
    if (QIcon::hasThemeIcon(QStringLiteral("format-fill-color")))
        setWindowIcon(QIcon::fromTheme(QStringLiteral("format-fill-color")));
    setAcceptDrops(true);

    QPushButton* pickButton =
        ui->buttonBox->addButton(QCoreApplication::translate("ColorDialog", "Pick"), QDialogButtonBox::ActionRole);
    pickButton->setIcon(QIcon::fromTheme(QStringLiteral("color-picker")));

    ui->buttonBox->hide();
    setButtonMode(OkCancel);
    m_chosenName.clear();

    connect(ui->slider2d, &color_widgets::Color2DSlider::colorChanged, this, &CColorDialog::update_widgets);
    // Each spin box once: a second connection would announce every step twice.
    for (QSpinBox* spin : {ui->spin_red, ui->spin_green, ui->spin_blue, ui->spin_saturation, ui->spin_value,
                           ui->spin_alpha})
        connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CColorDialog::set_rgb);
    connect(ui->original, &color_widgets::ColorPreview::clicked, this, &CColorDialog::set_original);
    connect(ui->eyeDropper, &QToolButton::clicked, this, &CColorDialog::pick);
    connect(ui->tableColors, &QTableWidget::cellClicked, this, &CColorDialog::set_color_fromtable);
}

CColorDialog::~CColorDialog() = default;

// Runs at construction and again on a language change. The texts are looked up in the context
// "ColorDialog", whereas tr() would search under this class's name.
void CColorDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("ColorDialog", "Select Color"));
    ui->label_9->setText(QCoreApplication::translate("ColorDialog", "HSV "));
    ui->label_4->setText(QCoreApplication::translate("ColorDialog", "RGBA "));
    const char* headers[] = {QT_TRANSLATE_NOOP("ColorDialog", "T"), QT_TRANSLATE_NOOP("ColorDialog", "F"),
                             QT_TRANSLATE_NOOP("ColorDialog", "C"), QT_TRANSLATE_NOOP("ColorDialog", "G")};
    for (int column = 0; column < 4; ++column) {
        if (QTableWidgetItem* header = ui->tableColors->horizontalHeaderItem(column))
            header->setText(QCoreApplication::translate("ColorDialog", headers[column]));
    }
}

QColor CColorDialog::color() const
{
    // In 8-bit RGB like every colour the dialog shows, not in the 2-D field's own HSV.
    QColor c = QColor::fromRgba(ui->slider2d->color().rgba());
    // With alpha disabled the slider is not consulted and the 2-D field's own alpha stays.
    if (m_alphaEnabled)
        c.setAlpha(ui->slide_alpha->value());
    return c;
}

QString CColorDialog::colorStr() const
{
    return m_chosenName.isEmpty() ? color().name(QColor::HexArgb) : m_chosenName;
}

// Only the standard buttons are replaced; the Pick button added in the constructor stays.
void CColorDialog::setButtonMode(ButtonMode mode)
{
    m_buttonMode = mode;
    QDialogButtonBox::StandardButtons buttons;
    switch (mode) {
    case OkCancel:
        buttons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Reset;
        break;
    case OkApplyCancel:
        buttons = QDialogButtonBox::Ok | QDialogButtonBox::Apply | QDialogButtonBox::Cancel | QDialogButtonBox::Reset;
        break;
    case Close:
        buttons = QDialogButtonBox::Close;
        break;
    }
    ui->buttonBox->setStandardButtons(buttons);
}

void CColorDialog::setPreviewDisplayMode(color_widgets::ColorPreview::DisplayMode mode)
{
    ui->preview->setDisplayMode(mode);
}

color_widgets::ColorPreview::DisplayMode CColorDialog::previewDisplayMode() const
{
    return ui->preview->displayMode();
}

QSize CColorDialog::sizeHint() const
{
    return QSize(400, 0);
}

void CColorDialog::setColor(const QColor& c)
{
    ui->preview->setComparisonColor(c);
    // Must come before setColorInternal(): update_widgets() leaves the hex field alone while it
    // counts as modified.
    ui->edit_hex->setModified(false);
    setColorInternal(c);
    // Only this route changes the original swatch; a drop, a pick or typed hex goes through
    // setColorInternal() and leaves it, so a click on it can bring this colour back.
    ui->original->setColor(c);
}

void CColorDialog::setColorInternal(const QColor& c)
{
    // slider2d's own announcement runs update_widgets first; the later steps read the spins it refreshed.
    ui->slider2d->setColor(c);
    {
        // The hue and alpha sliders only follow here: rebuilding the colour from them (set_hsv,
        // set_rgb) would round its saturation and value and show a neighbouring colour.
        const QSignalBlocker blocker(this);
        // The sliders still emit here. Blocking the dialog works because set_hsv() and set_rgb()
        // test signalsBlocked().
        ui->slide_hue->setValue(c.hslHue());
        ui->slide_alpha->setValue(c.alpha());
    }
    update_widgets(c);
}

void CColorDialog::showColor(const QColor& oldcolor)
{
    setColor(oldcolor);
    show();
}

void CColorDialog::setAlphaEnabled(bool a)
{
    // An unchanged value returns early, so alphaEnabledChanged reports real changes only.
    if (a == m_alphaEnabled)
        return;
    m_alphaEnabled = a;
    ui->edit_hex->setShowAlpha(a);
    ui->slide_alpha->setVisible(a);
    ui->spin_alpha->setVisible(a);
    emit alphaEnabledChanged(a);
}

void CColorDialog::setSystemColors(const QStringList& colorList, const QStringList& colorListNames)
{
    ui->tableColors->clearContents();
    ui->tableColors->setRowCount(12);
    // A list of 33 entries or fewer leaves the table empty. One of 34 fills the first three
    // columns and rows 0 to 4 of the last, with entries 29 to 33.
    if (colorList.size() <= 33)
        return;
    for (int column = 0; column < 4; ++column) {
        const ColourColumn& place = kColourColumns[column];
        for (int row = 0; row < place.rows && place.first + row < colorList.size(); ++row) {
            const int entry = place.first + row;
            auto* item = new QTableWidgetItem(QString());
            // value() gives an empty name where the list of names is shorter than the list of
            // colours.
            item->setToolTip(colorListNames.value(entry));
            QColor colour;
            colour.setNamedColor(colorList.at(entry));
            item->setBackground(colour);
            ui->tableColors->setItem(row, column, item);
        }
    }
}

// Saturation and value are read from the 2-D field and not from `c`, so a caller must set the
// field first. The alpha of `c` is likewise replaced by that of the alpha spin box.
void CColorDialog::update_widgets(QColor c)
{
    // The dialog's own blocking is restored at the end, so a caller that blocked it stays silent.
    // The children are simply unblocked, so a block a caller puts on one of them does not outlast
    // this call.
    const bool wasBlocked = signalsBlocked();
    blockSignals(true);
    const QList<QWidget*> children = findChildren<QWidget*>();
    for (QWidget* child : children)
        child->blockSignals(true);

    c = QColor::fromRgba(c.rgba());
    c.setAlpha(ui->spin_alpha->value());
    ui->spin_red->setValue(c.red());
    ui->spin_green->setValue(c.green());
    ui->spin_blue->setValue(c.blue());
    // The field works in fractions: a saturation of 0.5 is 127.5 of 255 and shows as 128.
    ui->spin_saturation->setValue(qRound(ui->slider2d->saturation() * 255));
    ui->spin_value->setValue(qRound(ui->slider2d->value() * 255));
    QColor opaque = c;
    opaque.setAlpha(255);
    QColor clear = c;
    clear.setAlpha(0);
    ui->slide_alpha->setFirstColor(opaque);
    ui->slide_alpha->setLastColor(clear);
    // Text being typed is not overwritten, which would disturb the user's editing.
    if (!ui->edit_hex->isModified())
        ui->edit_hex->setColor(c);
    ui->preview->setColor(c);

    blockSignals(wasBlocked);
    for (QWidget* child : children)
        child->blockSignals(false);

    emit colorChanged(c);
    // The comparison colour follows each update, so the code that returns to it later finds the
    // colour last shown here.
    ui->preview->setComparisonColor(c);
    emit colorSelected(c);
    emit colorSelectedStr(colorStr());
}

void CColorDialog::set_hsv()
{
    if (signalsBlocked())
        return;
    // Takes the hue from its slider and the rest from the 2-D field. The full alpha given here
    // does not last: update_widgets() puts the spin box's alpha in its place.
    const QColor c = QColor::fromHsv(ui->slide_hue->value(), int(ui->slider2d->saturation() * 255),
                                     int(ui->slider2d->value() * 255), 255);
    {
        // The 2-D field announces every setColor; update_widgets below is the one announcement.
        const QSignalBlocker blocker(ui->slider2d);
        ui->slider2d->setColor(c);
    }
    update_widgets(ui->slider2d->color());
}

void CColorDialog::set_rgb(int)
{
    if (signalsBlocked())
        return;
    QColor c(ui->spin_red->value(), ui->spin_green->value(), ui->spin_blue->value(), ui->spin_alpha->value());
    // A grey has no hue of its own. With 128 in red, green and blue the colour is rebuilt from the
    // slider's hue, saturation 0 and value 128, so the 2-D field keeps its hue.
    if (c.saturation() == 0)
        c = QColor::fromHsv(ui->slide_hue->value(), 0, c.value(), 255);
    {
        const QSignalBlocker blocker(ui->slider2d);
        ui->slider2d->setColor(c);
    }
    update_widgets(c);
}

void CColorDialog::set_original()
{
    setColor(ui->original->color());
}

void CColorDialog::set_color_frombutton()
{
    // Needs to run as a slot, since sender() is null outside a signal's delivery. The button's
    // tool tip holds the colour itself, unlike the table, where it holds the name.
    QObject* button = sender();
    if (!button || !QString::fromLatin1(button->metaObject()->className()).contains(QLatin1String("QPushButton"))
        || !button->objectName().startsWith(QLatin1String("btnColor")))
        return;
    setColor(QColor(button->property("toolTip").toString()));
}

void CColorDialog::set_color_fromtable(int row, int column)
{
    if (column < 0 || column > 3 || row < 0 || row > kLastClickableRow[column])
        return;
    QTableWidgetItem* item = ui->tableColors->item(row, column);
    if (!item)
        return;
    const QBrush background = item->background();
    // A brush without a style still reports a colour, black by default, so it is turned into an
    // invalid colour instead.
    const QColor colour = background.style() == Qt::NoBrush ? QColor() : background.color();
    ui->tableColors->setStyleSheet(QStringLiteral("QTableWidget { background: #333;selection-background-color:")
                                   + colour.name(QColor::HexArgb) + QLatin1String(kTableStyle));
    // Set before setColor(), which already emits colorSelectedStr() with this name.
    m_chosenName = item->toolTip();
    setColor(colour);
}

void CColorDialog::pick()
{
    // The grab brings the mouse release here even when it happens outside the dialog. The flag
    // then tells mouseReleaseEvent() to read a pixel and changeEvent() not to close the dialog.
    grabMouse(Qt::CrossCursor);
    m_picking = true;
    emit pickColor(true);
}

void CColorDialog::endPick()
{
    m_picking = false;
    releaseMouse();
    emit pickColor(false);
}

void CColorDialog::on_edit_hex_colorChanged(QColor color)
{
    setColorInternal(color);
}

void CColorDialog::on_edit_hex_colorEditingFinished(QColor color)
{
    ui->edit_hex->setModified(false);
    setColorInternal(color);
}

void CColorDialog::on_buttonBox_clicked(QAbstractButton* button)
{
    const QDialogButtonBox::ButtonRole role = ui->buttonBox->buttonRole(button);
    switch (role) {
    case QDialogButtonBox::AcceptRole:
    case QDialogButtonBox::ApplyRole:
        ui->preview->setComparisonColor(color());
        emit colorSelected(color());
        emit colorSelectedStr(colorStr());
        // Apply shares this branch but leaves the dialog open.
        if (ui->buttonBox->standardButton(button) == QDialogButtonBox::Ok)
            accept();
        break;
    case QDialogButtonBox::ActionRole:
        pick();
        break;
    // Reset, Cancel and Close come here; of these only Cancel also calls reject().
    default:
        setColorInternal(ui->preview->comparisonColor());
        if (ui->buttonBox->standardButton(button) == QDialogButtonBox::Cancel)
            reject();
        break;
    }
}

void CColorDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return) {
        // Going through close() lets closeEvent() end a pick that is still running.
        close();
        return;
    }
    event->ignore();
}

void CColorDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_picking) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    const QPoint global = event->screenPos().toPoint();
    QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // grabWindow() counts from the screen's own corner: a click at x 2000 on a screen that starts
    // at 1920 reads column 80.
    const QPoint local = global - screen->geometry().topLeft();
    const QColor picked = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage().pixelColor(0, 0);
    // The colour is announced before pickColor(false), so listeners have it when the pick ends.
    setColorInternal(picked);
    endPick();
    activateWindow();
}

void CColorDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // Losing activation closes the dialog unless it is hidden or a pick is running, when the user
    // may be clicking in another window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !m_picking && isVisible()) {
        setColorInternal(ui->preview->comparisonColor());
        close();
    }
}

void CColorDialog::closeEvent(QCloseEvent* event)
{
    // A close in the middle of a pick must still tell the editor that the pick is over.
    if (m_picking)
        endPick();
    QDialog::closeEvent(event);
}

QColor CColorDialog::colorFromMime(const QMimeData* mime)
{
    // Colour data wins over text. Text that names no colour gives an invalid one, which both drag
    // handlers test for.
    if (mime->hasColor())
        return qvariant_cast<QColor>(mime->colorData());
    if (mime->hasText()) {
        QColor colour;
        colour.setNamedColor(mime->text());
        return colour;
    }
    return QColor();
}

void CColorDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (colorFromMime(event->mimeData()).isValid())
        event->acceptProposedAction();
}

void CColorDialog::dropEvent(QDropEvent* event)
{
    const QColor colour = colorFromMime(event->mimeData());
    if (!colour.isValid())
        return;
    setColorInternal(colour);
    event->accept();
}
