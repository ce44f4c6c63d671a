/*
 * Carries editing hints between item models and their editors without a common model base class.
 * Capabilities are a string list in a dynamic property of the model, translated to and from flags
 * by one table; per-cell hints are read through item roles. A data transaction is likewise held in
 * two properties of the model, a flag and a command pointer. beginSetDataTransaction() sets them,
 * getSetDataTransactionCommand() reads the command in between, and endSetDataTransaction() resets
 * both.
 */
#include "ItemModelExtensions.h"

#include "EditorLogging.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QModelIndex>

const char* const CapabilitiesPropertyName = "capabilities";

namespace {

struct CapabilityRow
{
    ItemModelExtensions::CapabilityFlag flag;
    const char* text;
};

// Reading, writing and listing the capabilities all run over this table, so a new flag needs just
// a row here to be known to them. A flag without a row would be lost when written.
const CapabilityRow kCapabilities[] = {
    {ItemModelExtensions::EditTextList, "edit-text-list"},
    {ItemModelExtensions::EditDataList, "edit-data-list"},
    {ItemModelExtensions::EditDataTree, "edit-data-tree"},
    {ItemModelExtensions::EditExtendedSpinbox, "edit-extended-spinbox"},
    {ItemModelExtensions::EditExtendedDoubleSpinbox, "edit-extended-double-spinbox"},
    {ItemModelExtensions::SetDataTransaction, "set-data-transaction"},
};

// Runs once during static initialisation, so that the tree types are known to Qt's type system by
// name.
const int kTreeDataTypes = [] {
    qRegisterMetaType<ItemModelExtensions::TreeData>("ItemModelExtensions::TreeData");
    return qRegisterMetaType<QVector<ItemModelExtensions::TreeData>>();
}();

// An index without a model gives an invalid variant, which the getters below turn into an empty
// string or list, or 0.
QVariant roleOf(const QModelIndex& index, int role)
{
    return index.model() ? index.data(role) : QVariant();
}

bool supportsTransactions(const QAbstractItemModel* model)
{
    if (ItemModelExtensions::getCapabilities(model).testFlag(ItemModelExtensions::SetDataTransaction))
        return true;
    qWarning() << "The model" << model << "does not support transactions";
    return false;
}

} // namespace

QStringList ItemModelExtensions::capabilityStrings()
{
    QStringList result;
    for (const CapabilityRow& row : kCapabilities)
        result << QLatin1String(row.text);
    return result;
}

void ItemModelExtensions::setCapabilities(CapabilityFlags flags, QAbstractItemModel* model)
{
    if (!model)
        return;
    QStringList list;
    for (const CapabilityRow& row : kCapabilities) {
        if (flags.testFlag(row.flag))
            list << QLatin1String(row.text);
    }
    // Replaces the whole list. Strings outside the table, such as the "deletion-series" that
    // CTableView looks for in this same property, are dropped and have to be added after this
    // call.
    model->setProperty(CapabilitiesPropertyName, list);
}

QStringList ItemModelExtensions::getCapabilitiesList(const QAbstractItemModel* model)
{
    if (!model)
        return {};
    const QVariant value = model->property(CapabilitiesPropertyName);
    // A model may also hold a single string here; Qt converts it to a list of one.
    return value.canConvert<QStringList>() ? value.toStringList() : QStringList();
}

ItemModelExtensions::CapabilityFlags ItemModelExtensions::getCapabilities(const QAbstractItemModel* model)
{
    const QStringList list = getCapabilitiesList(model);
    CapabilityFlags flags;
    for (const CapabilityRow& row : kCapabilities) {
        if (list.contains(QLatin1String(row.text), Qt::CaseSensitive))
            flags |= row.flag;
    }
    return flags;
}

QStringList ItemModelExtensions::getEditTextList(const QModelIndex& index)
{
    return roleOf(index, EditTextListRole).toStringList();
}

QVariantList ItemModelExtensions::getEditDataList(const QModelIndex& index)
{
    return roleOf(index, EditDataListRole).toList();
}

int ItemModelExtensions::getEditPrecision(const QModelIndex& index) { return roleOf(index, EditPrecisionRole).toInt(); }

double ItemModelExtensions::getEditMinimumValue(const QModelIndex& index)
{
    return roleOf(index, EditMinimumValueRole).toDouble();
}

double ItemModelExtensions::getEditMaximumValue(const QModelIndex& index)
{
    return roleOf(index, EditMaximumValueRole).toDouble();
}

double ItemModelExtensions::getEditSingleStep(const QModelIndex& index)
{
    return roleOf(index, EditSingleStepRole).toDouble();
}

double ItemModelExtensions::getUiValueFactor(const QModelIndex& index)
{
    // A cell without a factor answers 0, not 1, so a caller has to handle that before multiplying
    // or dividing by it.
    return roleOf(index, UiValueFactorRole).toDouble();
}

QString ItemModelExtensions::getImageFileName(const QModelIndex& index)
{
    return roleOf(index, ImageFileNameRole).toString();
}

QString ItemModelExtensions::treeMenuEntryData() { return QStringLiteral("treeMenuEntry"); }

const char* ItemModelExtensions::dataTransactionProperty() { return "dataTransactionInProgress"; }

const char* ItemModelExtensions::dataTransactionCommandProperty() { return "dataTransactionCommand"; }

bool ItemModelExtensions::beginSetDataTransaction(QAbstractItemModel* model, CUndoCommand* command)
{
    Q_UNUSED(kTreeDataTypes)
    qCDebug(lcEditorWidgets) << "beginSetDataTransaction" << model << getCapabilities(model);
    // Also turns away a null model, which has no capabilities, before the property calls below
    // would dereference it.
    if (!supportsTransactions(model))
        return false;
    // Transactions do not nest: the running one keeps its command and the second caller gets
    // false. That caller must not call endSetDataTransaction(), which would close the first one's
    // transaction.
    if (model->property(dataTransactionProperty()).toBool()) {
        qWarning() << "The model" << model << "already has a transaction in progress";
        return false;
    }
    // The model holds a bare pointer and does not own the command, which therefore has to outlive
    // the transaction. It is stored before the flag goes up, so whoever sees the flag finds the
    // command in place.
    if (command)
        model->setProperty(dataTransactionCommandProperty(), QVariant::fromValue(static_cast<void*>(command)));
    model->setProperty(dataTransactionProperty(), true);
    return true;
}

bool ItemModelExtensions::endSetDataTransaction(QAbstractItemModel* model)
{
    if (!supportsTransactions(model))
        return false;
    if (!model->property(dataTransactionProperty()).toBool()) {
        qWarning() << "The model" << model << "has no transaction in progress";
        return false;
    }
    model->setProperty(dataTransactionProperty(), false);
    // Cleared so that no pointer to a finished command stays behind, and so that a later
    // transaction begun without a command reports none.
    model->setProperty(dataTransactionCommandProperty(), QVariant::fromValue(static_cast<void*>(nullptr)));
    return true;
}

CUndoCommand* ItemModelExtensions::getSetDataTransactionCommand(const QAbstractItemModel* model)
{
    if (!supportsTransactions(model))
        return nullptr;
    const QVariant value = model->property(dataTransactionCommandProperty());
    if (!value.isValid() || !value.canConvert<void*>())
        return nullptr;
    // The pointer was stored as a CUndoCommand* cast to void*, so it must be cast back to exactly
    // that type. A null result means no command was given or no transaction is running.
    return static_cast<CUndoCommand*>(value.value<void*>());
}
