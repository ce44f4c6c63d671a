#pragma once

// An entry made in the Actions panel as an author makes it: a new row, then its event, target and
// action chosen in the panel's model from the texts it offers.

#include "CBase.h"
#include "CEditor.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"

#include <QTableView>
#include <QTest>

// A new entry on the click of the block at "1 0" running `action` on `target`, its row current in
// the panel; the model row, or -1.
inline int addClickEntry(CEditor* editor, const QString& action, const CBase* target)
{
    CScriptsEditor* panel = editor->scriptsEditor();
    if (!panel || !target || !editor->setCurrentPath(QStringLiteral("1 0")))
        return -1;
    CScriptsModel* model = panel->model();
    const QString text = model->possibleObjectTexts().value(model->possibleObjectIds().indexOf(target->id()));
    const int row = panel->addRow();
    if (row < 0 || !model->setData(model->index(row, 2), QStringLiteral("Click"), Qt::EditRole)
        || !model->setData(model->index(row, 3), text, Qt::EditRole)
        || !model->setData(model->index(row, 4), action, Qt::EditRole)
        || model->index(row, 4).data().toString() != action)
        return -1;
    panel->findChild<QTableView*>(QStringLiteral("scriptTable"))->selectRow(panel->getModelIndex(row, 1).row());
    return QTest::qWaitFor([panel, row] { return panel->currentRow() == row; }) ? row : -1;
}
