#pragma once

// An entry made in the Actions panel's model (`CScriptsModel`) as the author's choices in its
// cells make it: "<event> of <source> → Append text <tag>; to <log>". The event tests count the
// runs of an entry in the log's text.

#include "../../core/ScriptCatalogue.h"
#include "CBase.h"
#include "CScriptArgument.h"
#include "CScriptMethod.h"
#include "CScriptsModel.h"
#include "ItemModelExtensions.h"

#include <QString>
#include <QVariantList>

namespace PanelEntry {

// Its row in the model (the table's only one), or -1. `logName` is a part of the log's title as
// the target box shows it; `chosen` gets the event box's text.
inline int make(CScriptsModel* model, CBase* source, const CatalogueRow& row, const QString& logName,
                const QString& tag, QString* chosen = nullptr)
{
    model->setBase(source);
    model->reset();
    // One entry at a time: the table's only row, wherever an edit moves it.
    const auto only = [model] { return model->rowCount() == 1 ? model->index(0, 0) : QModelIndex(); };
    if (model->addRow() < 0 || !only().isValid())
        return -1;
    const auto cell = [&only](int column) { return only().siblingAtColumn(column); };
    // The event box offers the events of the source and its content; the author picks this row's.
    const QVariantList values = cell(2).data(ItemModelExtensions::EditDataListRole).toList();
    const QVariantList texts = cell(2).data(ItemModelExtensions::EditTextListRole).toList();
    QVariant picked;
    for (int i = 0; i < values.size(); ++i) {
        const CScriptMethod event = CScriptMethod::fromString(values.at(i).toString());
        if (event.name() == row.name && int(event.spec().subObject()) == row.subObject
            && (row.subType < 0 || event.spec().subType() == row.subType)) {
            picked = values.at(i);
            if (chosen)
                *chosen = texts.value(i).toString();
            break;
        }
    }
    if (!picked.isValid() || !model->setData(cell(2), picked, CScriptsModel::EditDataRole))
        return -1;
    QString logText;
    for (const QString& text : model->possibleObjectTexts()) {
        if (text.contains(logName))
            logText = text;
    }
    if (!model->setData(cell(3), logText, Qt::EditRole)
        || !model->setData(cell(4), QStringLiteral("Append text"), Qt::EditRole)
        || !model->setData(cell(CScriptsModel::FirstArgumentColumn),
                           CScriptArgument::createConstArg(tag + QLatin1Char(';')).toString(),
                           CScriptsModel::EditDataRole))
        return -1;
    return only().isValid() ? 0 : -1;
}

} // namespace PanelEntry
