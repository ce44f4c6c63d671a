#pragma once

#include <QDialog>
#include <QItemSelection>
#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class CBlock;
class CSqlDataModel;
class CSqlModel;
class CUndoCommand;
class QComboBox;
class QLoggingCategory;
class QMenu;
class QTableView;
class QTimer;
class QUndoStack;

namespace Ui {
class CFormSqlSettings;
}

// The SQL designer: binds a block to one of the project's databases, builds or takes the
// block's query, picks the fields and first row the block shows (Query tab), edits the table's
// rows (Data tab) and redefines its columns (Fields tab). Every change of the document is an
// undo command; controls the program fills are marked programmatic and make none.
//
// The commands go onto the dialog's own undo stack and take effect at once (Ctrl+Z and Ctrl+Y
// step through them inside the dialog). OK hands the edits in effect to the editor as one undo
// step; Cancel, Escape or closing the dialog takes them all back, a table made again with new
// columns too: its old columns and rows come back.
//
// Author text never shapes the SQL it does not stand for: field names are quoted identifiers
// and the condition value a quoted literal, both with their quotes doubled, and the operator and
// sort order come from fixed lists.
class CFormSqlSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CFormSqlSettings(QWidget* parent = nullptr);
    ~CFormSqlSettings() override;

    void setBlock(CBlock* block);
    void setSqlDatabase(QString name);
    // Binds the block to the database file `file` as a choice in the dialog's list does: an edit
    // of this opening. Nothing when the block has it already or it is not listed.
    void chooseDatabase(const QString& file);
    void setCurrentTab(int index);
    // The result model of the last bound block; null before the first block.
    CSqlModel* model() const;
    QString blockDataSource(int kind) const;
    // The edits of this opening of the dialog.
    QUndoStack* edits() const { return m_edits.get(); }

    void done(int result) override;

    static void setupWhereOperator(QComboBox* box);
    static void setupOrderType(QComboBox* box);
    void setupDatabaseComboBox(QComboBox* box);
    void setupFieldNameComboBox(QComboBox* box);
    void setupSqlQureryMenu();
    QString constructQuery() const;

    void updateEditorView();

public slots:
    void setQueryForBlock();
    void updateQuery();
    void programaticalupdateQuery();
    void on_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_selectDatabase_currentIndexChanged(int index);
    void on_buttonCleanUserQuery_clicked();
    void on_addRowButton_clicked();
    void on_deleteRowButton_clicked();
    void on_pushButtonInfo_clicked();
    void on_result_doubleClicked(const QModelIndex& index);
    CUndoCommand* setBlockSelectedCells(QString rowId, QString fieldName, int rowCount,
                                        CUndoCommand* parentCommand = nullptr);
    void on_addRowRawButton_clicked();
    void on_pushButtonSaveFields_clicked();
    void copyFieldName();
    void on_plainTextFields_textChanged();

public:
    // The header menus are connected by the constructor, not by name: as slots their names would
    // send the form's by-name wiring looking for children "header" and "headerSql".
    void on_header_clicked(const QPoint& point);
    void on_headerSql_clicked(const QPoint& point);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void writeQuery(int reason);
    // Makes the text of "Current query" the block's query (one step) unless it already is.
    void applyTypedQuery();
    // The result model's reason for showing no rows, under the query.
    void showQueryError();
    // While the dialog is shown, the result model's failed runs show here, not on the console.
    void showResultErrors(bool shown);
    void labelResultHeader(const QString& fieldNames, bool lastPositionWins);
    void showHeaderMenu(QTableView* view, const QPoint& point);
    void execCommand(CUndoCommand* command);
    void releaseDataModel();
    // Hands the edits in effect to the editor as one step (`keep`) or takes them back, and
    // starts a new edit stack.
    void finishEdits(bool keep);
    void stepEdits(bool back);
    // Shows the block and the database as the document has them after an undo or redo.
    void showDocument();

    Ui::CFormSqlSettings* ui = nullptr;
    std::unique_ptr<QUndoStack> m_edits;
    QPointer<CBlock> m_block;
    bool m_updateLock = true;
    QPointer<CSqlDataModel> m_dataModel;
    QPointer<CSqlModel> m_resultModel;
    QString m_databaseName;
    QMenu* m_headerMenu = nullptr;
    QString m_headerFieldText;
    // Runs the typed query once the author pauses.
    QTimer* m_queryPause = nullptr;
    // Set while a builder control writes "Current query".
    bool m_builderWrites = false;
};
