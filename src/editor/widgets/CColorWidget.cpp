/*
 * Edits one colour, kept twice: m_color holds the value, m_colorText the text handed out, either a
 * project colour's name or the #AARRGGBB form. The menu, the clipboard, the dialog and the swatch
 * go through setColor, the opacity box through setColorWithAlpha. Both renew the caption, look the
 * text up among the project colour names, refresh the swatch and the spin box, then emit
 * colorChanged. Those child widgets signal back into the same setters, so blocked signals and an
 * equality check keep one change from being announced twice.
 */
#include "CColorWidget.h"

#include "CColorDialog.h"
#include "CColoredButton.h"
#include "IEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSignalBlocker>

namespace {

// Without an editor (a form shown on its own) there are no project colours.
QStringList projectColours()
{
    return IEditor::instance ? IEditor::instance->getSystemColors() : QStringList();
}

QStringList projectColourNames()
{
    return IEditor::instance ? IEditor::instance->getSystemColorsNames() : QStringList();
}

} // namespace

CColorWidget::CColorWidget(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_button(new CColoredButton(this))
    , m_copyAction(new QAction(tr("Copy color"), this))
    , m_pasteAction(new QAction(tr("Paste color"), this))
    , m_transparentAction(new QAction(tr("Transparent"), this))
    , m_whiteAction(new QAction(tr("White"), this))
    , m_blackAction(new QAction(tr("Black"), this))
    , m_alphaSpin(new QDoubleSpinBox(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_button->setFixedSize(25, 23);
    m_button->setContextMenuPolicy(Qt::CustomContextMenu);
    m_alphaSpin->setRange(0, 1);
    m_alphaSpin->setSingleStep(0.1);
    m_layout->addWidget(m_button);
    m_layout->addWidget(m_alphaSpin);
    // The actions are made once, from the names known at construction. showContextMenu resolves a
    // choice by its position, so this list must keep the order of the names.
    for (const QString& name : projectColourNames()) {
        auto* action = new QAction(name, this);
        action->setCheckable(true);
        m_projectActions.append(action);
    }

    connect(m_button, &QWidget::customContextMenuRequested, this, &CColorWidget::showContextMenu);
    connect(m_button, &CColoredButton::colorChanged, this, &CColorWidget::setColor);
    connect(m_button, &QPushButton::clicked, this, &CColorWidget::showCollorPicker);
    // The hex form is passed rather than m_colorText, so editing the opacity of a project colour
    // turns it into a plain one: #ffff0000 at 0.5 becomes #80ff0000.
    connect(m_alphaSpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double alpha) { setColorWithAlpha(m_color.name(QColor::HexArgb), alpha); });
    connect(m_copyAction, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(m_colorText); });
    connect(m_pasteAction, &QAction::triggered, this, &CColorWidget::pasteColour);
    connect(m_transparentAction, &QAction::triggered, this, [this] { setColor(QStringLiteral("transparent")); });
    connect(m_whiteAction, &QAction::triggered, this, [this] { setColor(QStringLiteral("white")); });
    connect(m_blackAction, &QAction::triggered, this, [this] { setColor(QStringLiteral("black")); });
}

void CColorWidget::setCaption(const QString& text)
{
    m_button->setToolTip(text);
    // A name shows its first three letters, so white gives whi. A fully transparent hex text such
    // as #00ffffff shows a half-filled square, and other hex texts show nothing.
    if (!text.startsWith(QLatin1Char('#')) && !text.contains(QLatin1String("Inherited")))
        m_button->setText(text.left(3));
    else if (text.startsWith(QLatin1String("#00")) && text.size() == 9)
        m_button->setText(QStringLiteral("\u25E9"));
    else
        m_button->setText(QString());
}

// A negative alpha keeps the project colour's own opacity and leaves the name as the text. Zero or
// more overrides the opacity, and the text becomes the hex form, since the name no longer
// describes the result.
void CColorWidget::showNamedColour(const QString& name, int index, double alpha)
{
    m_colorText = name;
    const QSignalBlocker blockField(this);
    // Unblocked, the swatch would call setColor with the hex text and replace the name in the
    // caption, and the spin box would replace the name in m_colorText.
    const QSignalBlocker blockSwatch(m_button);
    const QSignalBlocker blockSpin(m_alphaSpin);
    // value() yields an empty text, rather than failing, when there are fewer colours than names.
    m_color.setNamedColor(projectColours().value(index));
    if (alpha >= 0) {
        m_color.setAlphaF(alpha);
        m_colorText = m_color.name(QColor::HexArgb);
    }
    m_button->setColor(m_color.name(QColor::HexArgb));
    m_alphaSpin->setValue(m_color.alphaF());
}

void CColorWidget::showColour()
{
    m_colorText = m_color.name(QColor::HexArgb);
    // A changed swatch text comes back through the swatch's colorChanged, which only renews
    // the caption: the colour already equals it.
    m_button->setColor(m_colorText);
    // The opacity handler is for the author's edits; following the colour is no second change.
    const QSignalBlocker blockSpin(m_alphaSpin);
    m_alphaSpin->setValue(m_color.alphaF());
}

void CColorWidget::setColor(const QString& newColor)
{
    setCaption(newColor);
    // Names are looked up before the text is parsed, so a project colour called red wins over Qt's
    // own red.
    const int index = projectColourNames().indexOf(newColor);
    if (index >= 0) {
        showNamedColour(newColor, index, -1);
        emit colorChanged(newColor);
        return;
    }
    if (!QColor::isValidColor(newColor))
        return;
    // The swatch's echo from showColour ends here; without this return, one change would be
    // announced twice. Only the lowercase hex form matches, so setting white on a white field
    // still announces.
    if (newColor == m_color.name(QColor::HexArgb))
        return;
    m_color.setNamedColor(newColor);
    showColour();
    emit colorChanged(m_color.name(QColor::HexArgb));
}

// A negative alphaValue keeps the opacity given by newColor. Unlike setColor, this has no check
// for an equal colour, so each accepted call emits colorChanged.
void CColorWidget::setColorWithAlpha(const QString& newColor, double alphaValue)
{
    setCaption(newColor);
    const int index = projectColourNames().indexOf(newColor);
    if (index >= 0) {
        showNamedColour(newColor, index, alphaValue);
        emit colorChanged(newColor);
        return;
    }
    if (!QColor::isValidColor(newColor))
        return;
    m_color.setNamedColor(newColor);
    if (alphaValue >= 0)
        m_color.setAlphaF(alphaValue);
    showColour();
    emit colorChanged(m_color.name(QColor::HexArgb));
}

void CColorWidget::updateColor(const QString& newColor)
{
    setColor(newColor);
}

void CColorWidget::resetColor()
{
    // A default QColor is invalid but still names itself #ff000000, so a reset means opaque black.
    setColor(QColor().name(QColor::HexArgb));
}

void CColorWidget::pasteColour()
{
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText())
        return;
    const QString text = mime->text();
    // setColor renews the caption before it checks the text, so unusable clipboard text is stopped
    // here and leaves the field as it was.
    if (QColor::isValidColor(text) || projectColourNames().contains(text))
        setColor(text);
}

void CColorWidget::showContextMenu(const QPoint& point)
{
    QMenu menu(this);
    menu.addAction(m_copyAction);
    menu.addAction(m_pasteAction);
    menu.addSeparator();
    menu.addAction(m_transparentAction);
    menu.addAction(m_whiteAction);
    menu.addAction(m_blackAction);
    menu.addSeparator();
    // The menu does not take ownership of the actions; they belong to this widget and outlive each
    // menu. The tick is renewed at each opening, as triggering a checkable action toggles it.
    for (QAction* action : qAsConst(m_projectActions)) {
        action->setChecked(action->text() == m_colorText);
        menu.addAction(action);
    }
    QAction* chosen = menu.exec(m_button->mapToGlobal(point));
    // The fixed actions act through their own triggered connections. They, and a dismissed menu's
    // null, give -1 here, so only project colours are handled below.
    const int index = m_projectActions.indexOf(chosen);
    if (index >= 0)
        setColor(projectColourNames().value(index));
}

void CColorWidget::showCollorPicker()
{
    auto* dialog = new CColorDialog(nullptr);
    dialog->setSystemColors(projectColours(), projectColourNames());
    // With the dialog as context, the connection ends with it. The instance is tested again inside
    // because the call comes later, while the dialog runs.
    if (IEditor::instance)
        connect(dialog, &CColorDialog::pickColor, dialog,
                [](bool pick) {
                    if (IEditor::instance)
                        IEditor::instance->setBlocksVisibleOnColorDialog(pick);
                });
    QColor current;
    // Going through the name gives the dialog a valid colour, opaque black, even while m_color is
    // still invalid.
    current.setNamedColor(m_color.name(QColor::HexArgb));
    dialog->setColor(current);
    dialog->setWindowTitle(tr("Select color..."));
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setStyleSheet(QStringLiteral("QDialog {border: 1px solid #333;}"));
    connect(dialog, &CColorDialog::colorSelectedStr, this, &CColorWidget::setColor);

    QPoint place = m_button->mapToGlobal(QPoint(0, 0));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The last pixel column of a 400-wide dialog is x + 399. On a screen ending at 1919, a button
    // at 1600 would reach 1999, so the dialog moves left to 1200.
    if (place.x() + 399 > screen.right())
        place.rx() -= 400;
    if (place.y() + 299 > screen.bottom())
        place.ry() -= 300;
    dialog->setGeometry(QRect(place, QSize(400, 300)));
    dialog->setFixedSize(400, 300);
    dialog->exec();
    delete dialog;
}
