#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QScopedPointer>
#include <QStringList>

class QTableWidget;

namespace Ui {
class CCharacterMap;
}

// The icon glyph picker: the glyphs of the icon font in a table, narrowed by a search field.
// A click on a glyph ends the dialog with its name in selectedGlyph.
class CCharacterMap : public QDialog
{
    Q_OBJECT

public:
    explicit CCharacterMap(QWidget* parent = nullptr);
    ~CCharacterMap() override;

    // The glyph name of the cell clicked last; empty until a cell is clicked.
    QString selectedGlyph;

    static constexpr int kRows = 112;
    static constexpr int kColumns = 11;

    // The glyph names of the bundle's list; empty when it cannot be read.
    static QStringList glyphList();
    // Tests read their own list; an empty path returns to the bundle's.
    static void setGlyphListPath(const QString& path);

    // Fills a table with the SVG files of a folder, 11 to a row.
    void fillTable(QTableWidget* table, const QString& folder);

signals:
    void closed();

private slots:
    void on_tableWidget_cellClicked(int row, int column);
    void on_lineEditSearchIcon_textChanged(const QString& text);
    void on_tableWidgetAndroid_clicked(const QModelIndex& index);
    void on_tableWidgetUser_clicked(const QModelIndex& index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fillGlyphs(const QStringList& names);

    QScopedPointer<Ui::CCharacterMap> ui;
};
