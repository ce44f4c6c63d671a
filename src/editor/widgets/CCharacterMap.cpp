/*
 * Shows glyph names as table cells drawn in the icon font. The list is read from its file at
 * construction and again on each search edit, and fillGlyphs() lays the names out row by row. A
 * clicked cell stores its name and closes the dialog, which emits closed().
 */
#include "CCharacterMap.h"

#include "EditorLogging.h"

#include "ui_CCharacterMap.h"

#include "CIconFont.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

QString& glyphListPath()
{
    static QString path;
    return path;
}

} // namespace

CCharacterMap::CCharacterMap(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CCharacterMap)
{
    CIconFont::ensureLoaded();
    ui->setupUi(this);
    ui->label->setText(tr("Icons by") + QStringLiteral(" <a href=\"https://framework7.io/icons/\">Framework7</a>"));
    // The table gets its full size before it is filled, since setItem() ignores cells outside it.
    ui->tableWidget->setRowCount(kRows);
    ui->tableWidget->setColumnCount(kColumns);
    ui->tabWidget->tabBar()->hide();
    fillGlyphs(glyphList());
}

// Defined here, where the generated Ui class is complete, as QScopedPointer needs to delete it.
CCharacterMap::~CCharacterMap() = default;

QStringList CCharacterMap::glyphList()
{
    const QString path =
        glyphListPath().isEmpty() ? QStringLiteral(":/resources/designer/symbols.txt") : glyphListPath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QTextStream stream(&file);
    const QString text = stream.readAll();
    // Splitting an empty text would give one empty name and so a blank cell that can be clicked.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char(','));
}

void CCharacterMap::setGlyphListPath(const QString& path)
{
    glyphListPath() = path;
}

void CCharacterMap::fillGlyphs(const QStringList& names)
{
    const QFont font = CIconFont::font(20);
    // Names beyond the 112 * 11 = 1232 cells are not shown.
    const int count = qMin(names.size(), kRows * kColumns);
    for (int k = 0; k < count; ++k) {
        auto* item = new QTableWidgetItem(names.at(k));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(font);
        // With 11 columns, name 25 lands in row 2, column 3, both counted from 0.
        ui->tableWidget->setItem(k / kColumns, k % kColumns, item);
    }
}

void CCharacterMap::on_lineEditSearchIcon_textChanged(const QString& text)
{
    // Deletes the old items but keeps the rows and columns, so a shorter result leaves no stale
    // glyphs behind it.
    ui->tableWidget->clearContents();
    const QStringList all = glyphList();
    qCDebug(lcEditorWidgets) << Q_FUNC_INFO << all;
    QStringList kept;
    for (const QString& name : all) {
        // An empty search text is contained in every name, so clearing the field brings the whole
        // list back.
        if (name.contains(text, Qt::CaseInsensitive))
            kept.append(name);
    }
    qCDebug(lcEditorWidgets) << Q_FUNC_INFO << "filtred" << kept;
    fillGlyphs(kept);
}

void CCharacterMap::on_tableWidget_cellClicked(int row, int column)
{
    QTableWidgetItem* item = ui->tableWidget->item(row, column);
    // A cell past the last name holds no glyph to choose.
    if (!item)
        return;
    qCDebug(lcEditorWidgets) << Q_FUNC_INFO << item->text();
    // Stored before close(), so that whoever handles closed() can already read it.
    selectedGlyph = item->text();
    close();
}

void CCharacterMap::on_tableWidgetAndroid_clicked(const QModelIndex&) {}

void CCharacterMap::on_tableWidgetUser_clicked(const QModelIndex&) {}

void CCharacterMap::closeEvent(QCloseEvent* event)
{
    // QDialog's own handler, which would call reject(), is not run.
    event->accept();
    emit closed();
}

void CCharacterMap::fillTable(QTableWidget* table, const QString& folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.svg")}, QDir::Files);
    table->setStyleSheet(QStringLiteral(
        "QTableView { background: #ddd;font-family: Icons; font-size:36px;text-align: center;} \n"
        "QTableView:item { font-size:36px;}\nQTableView::item:selected { background-color: #0381ef;}"));
    table->setIconSize(QSize(48, 48));
    table->setColumnCount(kColumns);
    // The extra row holds the remainder: 25 files give 3 rows, while 22 give 3 with the last one
    // empty.
    table->setRowCount(files.size() / kColumns + 1);
    for (int k = 0; k < files.size(); ++k) {
        auto* item = new QTableWidgetItem(QIcon(folder + QLatin1Char('/') + files.at(k)), files.at(k));
        item->setSizeHint(QSize(48, 48));
        table->setItem(k / kColumns, k % kColumns, item);
    }
}
