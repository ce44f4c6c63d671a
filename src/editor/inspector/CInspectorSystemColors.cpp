/*
 * Shows the project's system colours in a table and lets a click on a swatch replace one of them.
 * The colours are stored as a single text, with rows parted by '|' and the fields name, light and
 * dark parted by ';'. setupTableSystemColor turns that text into cells, while a click opens a
 * modal dialog whose choice goes through writeBackSystemColor and systemColorsWith into a command.
 * The table is only a view: a pick previews there, but the new text is always built from the
 * stored one. updateStylesSystemColors passes a change on to the styles already made.
 */
#include "CInspector.h"

#include "CColorDialog.h"
#include "CMagazine.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleMagazine.h"
#include "CStyleMagazinePropertyCommand.h"
#include "IEditor.h"
#include "CInspectorForm.h"

#include <QHeaderView>
#include <QTableWidget>

#include <optional>

namespace {

constexpr int systemColorsIndex = 40;
// Table columns, not field positions: column 2 is a narrow spacer, so the dark colour sits in
// column 3 but is field 2 of the stored row.
constexpr int lightColumn = 1;
constexpr int darkColumn = 3;

QString tableStyleSheet(const QString& selection)
{
    return QStringLiteral("QTableWidget { background: #333;selection-background-color:") + selection
           + QStringLiteral(";} \nQTableWidget:item { padding: 2px;margin:margin:2px;}\n"
                            "QTableWidget::item:selected { background-color: transparent;border: 2px solid yellow;}");
}

QStringList systemColorRows(const QString& text)
{
    // An empty text holds no colour, not one nameless row.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
}

// Text that is no valid colour still shows as the tooltip, with the background left unset. The
// table takes ownership once setItem receives the item.
QTableWidgetItem* swatch(const QString& colorText)
{
    auto* item = new QTableWidgetItem;
    item->setToolTip(colorText);
    const QColor color(colorText);
    if (!colorText.isEmpty() && color.isValid())
        item->setBackground(color);
    return item;
}

} // namespace

void CInspector::setupTableSystemColor()
{
    QTableWidget* table = m_ui->tableSystemColor;
    const CMagazine* projectMagazine = magazine();
    // Without a project the text is empty, which leaves the table with no rows.
    const QStringList rows = systemColorRows(projectMagazine ? projectMagazine->styleMagazine()->systemColors() : QString());
    table->clearContents();
    table->setRowCount(rows.size());
    table->setColumnWidth(lightColumn, 40);
    table->setColumnWidth(2, 10);
    table->setColumnWidth(darkColumn, 40);
    for (int row = 0; row < rows.size(); ++row) {
        // A short row shows its name and empty swatches rather than reading past its end.
        const QStringList fields = rows.at(row).split(QLatin1Char(';'));
        table->setItem(row, 0, new QTableWidgetItem(fields.value(0)));
        table->setItem(row, lightColumn, swatch(fields.value(1)));
        table->setItem(row, 2, new QTableWidgetItem);
        table->setItem(row, darkColumn, swatch(fields.value(2)));
    }
}

void CInspector::updateStylesSystemColors()
{
    CMagazine* projectMagazine = magazine();
    if (!projectMagazine)
        return;
    CBase::Container<CBase*>::iterator it(projectMagazine, 0);
    const CBase::Container<CBase*>::iterator end(nullptr, 1);
    // The step before the first test passes over the iterator's starting position.
    for (++it; it != end; ++it) {
        const CEnums::ObjectType type = (*it)->objectType();
        if (type != CEnums::ObjectTypePage && type != CEnums::ObjectTypeGroup && type != CEnums::ObjectTypeBlock)
            continue;
        // Only a made style can have listeners to tell.
        if (CStyle* style = (*it)->styleIfMade()) {
            style->updateSystemColors();
            if (CStyleFont* font = style->fontIfMade(0))
                font->updateSystemColors();
        }
    }
}

QString CInspector::systemColorsWith(int row, int column, const QColor& color) const
{
    const CMagazine* projectMagazine = magazine();
    QStringList rows = systemColorRows(projectMagazine ? projectMagazine->styleMagazine()->systemColors() : QString());
    // Any other column gives -1, and the text then returns unchanged, which writeBackSystemColor
    // takes as nothing to do.
    const int field = column == lightColumn ? 1 : column == darkColumn ? 2 : -1;
    if (row < 0 || row >= rows.size() || field < 0)
        return rows.join(QLatin1Char('|'));
    QStringList fields = rows.at(row).split(QLatin1Char(';'));
    // Pads a short row up to the wanted field: "Ink" with a dark colour becomes "Ink;;#ff102030".
    while (fields.size() <= field)
        fields.append(QString());
    fields[field] = color.name(QColor::HexArgb);
    rows[row] = fields.join(QLatin1Char(';'));
    return rows.join(QLatin1Char('|'));
}

void CInspector::writeBackSystemColor(int row, int column, const QColor& color)
{
    CMagazine* projectMagazine = magazine();
    if (!projectMagazine)
        return;
    CStyleMagazine* style = projectMagazine->styleMagazine();
    const QString text = systemColorsWith(row, column, color);
    // The comparison is textual: picking opaque red over a stored "#ff0000" gives "#ffff0000" and
    // still issues a command.
    if (text == style->systemColors())
        return;
    auto* command = new CStyleMagazinePropertyCommand(style);
    command->setProperty(systemColorsIndex, text);
    emit execCommand(command);
}

void CInspector::on_tableSystemColor_cellClicked(int row, int column)
{
    if (column != lightColumn && column != darkColumn)
        return;
    QTableWidget* table = m_ui->tableSystemColor;
    CColorDialog dialog(nullptr);
    dialog.setSystemColors(m_editor->getSystemColors(), m_editor->getSystemColorsNames());
    IEditor* editor = m_editor;
    connect(&dialog, &CColorDialog::pickColor, &dialog, [editor](bool pick) { editor->setBlocksVisibleOnColorDialog(pick); },
            Qt::DirectConnection);
    const QTableWidgetItem* cell = table->item(row, column);
    const QColor current = cell ? cell->background().color() : QColor();
    table->setStyleSheet(tableStyleSheet(current.name(QColor::HexArgb)));
    dialog.setColor(current);
    dialog.setWindowTitle(tr("Select color..."));
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog);
    dialog.setStyleSheet(QStringLiteral("QDialog {border: 1px solid #333;}"));
    // Holds the last colour signalled and stays empty if there was none, so closing the dialog
    // untouched writes nothing.
    std::optional<QColor> chosen;
    connect(&dialog, &CColorDialog::colorSelected, &dialog, [&chosen, table, row, column](const QColor& color) {
        chosen = color;
        // Looked up anew for each pick, because the item found before the dialog opened may be
        // gone.
        if (QTableWidgetItem* item = table->item(row, column)) {
            item->setBackground(color);
            item->setToolTip(color.name(QColor::HexArgb));
        }
        table->setStyleSheet(tableStyleSheet(color.name(QColor::HexArgb)));
    }, Qt::DirectConnection);
    dialog.setFixedSize(400, 300);
    const QPoint corner = table->mapToGlobal(QPoint(0, 0));
    // Puts the dialog's bottom right corner on the table's top left: a table at (900, 500) gives a
    // dialog at (500, 200).
    dialog.move(corner.x() - 400, corner.y() - 300);
    dialog.exec();
    table->clearSelection();
    table->setStyleSheet(tableStyleSheet(QStringLiteral("transparent")));
    // Written from the stored text, not the table: the table may have been rebuilt meanwhile.
    if (chosen)
        writeBackSystemColor(row, column, *chosen);
}
