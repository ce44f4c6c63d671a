#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QVector>

class CBase;
class CScriptArgumentEditor;
class CScriptsEditorArgumentMenu;
class CScriptsFilterModel;
class CScriptsModel;
#include "CColumnFit.h"
#include "CUndoCommand.h"
class QSpinBox;
class QTimer;

namespace Ui {
class CScriptsEditor;
}

// The "Actions" panel: the script table of the object the author works on, and tabs for the
// current entry's arguments, condition, animation and repeats. The main window embeds it and
// drives its commands from its own buttons; every document change leaves as one execCommand.
class CScriptsEditor : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(CBase* base READ base WRITE setBase NOTIFY baseChanged)

public:
    explicit CScriptsEditor(QWidget* parent = nullptr);
    ~CScriptsEditor() override;

    CBase* base() const;
    CScriptsModel* model() const { return m_model; }
    CScriptsFilterModel* filterModel() const { return m_filterModel; }
    int currentRow() const { return m_currentRow; }
    QModelIndex activeIndex() const { return m_activeIndex; }
    Ui::CScriptsEditor* form() const { return ui; }
    QList<CScriptArgumentEditor*> argumentEditors() const { return m_argumentEditors; }
    QList<CScriptArgumentEditor*> conditionEditors() const { return m_conditionEditors; }
    CScriptsEditorArgumentMenu* argumentMenu() const { return m_argumentMenu; }
    // Why the last Run did nothing; empty after a run that happened or a change of row.
    QString runStatus() const { return m_runStatus; }

    void setCurrentRow(int row);
    void updateRowDetails();
    QModelIndex getModelIndex(int row, int column) const;
    void setupSpinBoxEditor(QSpinBox* spinBox, const QModelIndex& index);
    // Writes a cell of the current row unless `widget` is being set by the code itself.
    void setModelDataFromUser(const QObject* widget, int column, const QVariant& value);

signals:
    void execCommand(CUndoCommand* command);
    void baseChanged(CBase* newBase);
    void showed();
    void closed();
    void showHelp(QString url);
    void tableSize(QSize size);
    void runStatusChanged(const QString& text);

public slots:
    void setBase(CBase* newBase);
    void duplicateScript();
    void on_showAll_toggled(bool checked);
    void addScript();
    void removeScript();
    void showArgumentTab();
    void runCurrentScript();
    void copyScriptToClipboard();
    void on_pushButtonInfo_clicked();
    void whenModelLayoutChanged();
    void whenModelResetted();
    void whenSelectionRowChanged(QModelIndex index);
    void setActiveIndex(QModelIndex index);
    void whenContextMenuRequested(QPoint pos);
    void whenModelDataChanged(QModelIndex topLeft, QModelIndex bottomRight, QVector<int> roles);
    void updateTableSize();
    void on_dataAnimationType_currentIndexChanged(int index);
    void on_dataAnimationDuration_valueChanged(int newDuration);
    void on_dataRepeats_valueChanged(int newRepeats);
    void on_dataRepeatInterval_valueChanged(int newRepeatInterval);
    int addRow();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Tab leaves the table for the shown detail tab, whose fields it visits in screen order.
    bool focusNextPrevChild(bool next) override;
    // A Tab from outside enters the panel at its first field, a Shift+Tab at its last.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTabColor(int tab, bool green);
    // The editors' row of each tab keeps the room of its tallest editor, shown or not.
    void keepEditorsRoom();
    // The shown columns' readable and roomy widths, in their order.
    QVector<CColumnFit::Column> shownColumnWidths() const;
    // The table's width that shows every one of its columns readable.
    int readableTableWidth() const;
    // Fits the shown columns to the table's width and their cells' texts.
    void fitColumns();
    void selectViewRow(int viewRow);
    void setRunStatus(const QString& text);
    // The table, then the shown detail tab's fields in screen order.
    QList<QWidget*> focusOrder() const;

    Ui::CScriptsEditor* ui;
    CScriptsModel* m_model;
    CScriptsFilterModel* m_filterModel;
    QPointer<CBase> m_base;
    QPersistentModelIndex m_activeIndex;
    CScriptsEditorArgumentMenu* m_argumentMenu = nullptr;
    QList<CScriptArgumentEditor*> m_argumentEditors;
    QList<CScriptArgumentEditor*> m_conditionEditors;
    int m_currentRow = -1;
    // Lays the table and the pane out again once the present round of changes is done.
    QTimer* m_layoutTimer;
    // The panel's width and the page (or project) whose table it showed when the table and the
    // pane were last arranged, and whether side by side.
    int m_arrangedWidth = -1;
    const QObject* m_arrangedFor = nullptr;
    bool m_besides = true;
    // The tallest the pane has needed to be under the table.
    int m_stackedPaneHeight = 0;
    QString m_runStatus;
    // The widget that last lost the focus, anywhere in the application.
    QPointer<QWidget> m_focusLeft;
};
