#pragma once

#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

class CUndoCommand;
class QAbstractItemModel;
class QModelIndex;

// The name of the dynamic model property that lists a model's capability strings.
extern const char* const CapabilitiesPropertyName;

// How an item model tells generic views and delegates what editing help it offers, without
// them knowing its class: capability strings, extra item roles, tree data for nested menus
// and set-data transactions that turn a series of setData calls into one undo step.
class ItemModelExtensions : public QObject
{
    Q_OBJECT

public:
    enum CapabilityFlag {
        EditTextList = 1,
        EditDataList = 2,
        EditDataTree = 4,
        EditExtendedSpinbox = 8,
        EditExtendedDoubleSpinbox = 16,
        SetDataTransaction = 32
    };
    Q_DECLARE_FLAGS(CapabilityFlags, CapabilityFlag)
    Q_FLAG(CapabilityFlags)

    enum Role {
        EditTextListRole = 259,
        EditDataListRole = 260,
        EditTreeDataRole = 261,
        EditPrecisionRole = 262,
        EditMinimumValueRole = 263,
        EditMaximumValueRole = 264,
        EditSingleStepRole = 265,
        EditSuffixRole = 266,
        EditPrefixRole = 267,
        UiValueFactorRole = 268,
        ImageFileNameRole = 269
    };
    Q_ENUM(Role)

    // The cell's value itself, as models that declare "edit-data-list" serve and take it; the
    // delegates read and write choices through it.
    static constexpr int EditDataRole = Qt::UserRole + 1;

    // One entry of a nested menu, in pre-order: a submenu entry carries data beginning with
    // treeMenuEntryData() and is followed by its children one level deeper.
    struct TreeData
    {
        QString text;
        QVariant data;
        QString icon;
        qint32 depth = 0;
    };

    // Replaces the whole list with the strings of the set flags, in flag order.
    static void setCapabilities(CapabilityFlags flags, QAbstractItemModel* model);
    static QStringList getCapabilitiesList(const QAbstractItemModel* model);
    // Strings that are not flags are ignored; letter case matters.
    static CapabilityFlags getCapabilities(const QAbstractItemModel* model);

    static QStringList getEditTextList(const QModelIndex& index);
    static QVariantList getEditDataList(const QModelIndex& index);
    static int getEditPrecision(const QModelIndex& index);
    static double getEditMinimumValue(const QModelIndex& index);
    static double getEditMaximumValue(const QModelIndex& index);
    static double getEditSingleStep(const QModelIndex& index);
    static double getUiValueFactor(const QModelIndex& index);
    static QString getImageFileName(const QModelIndex& index);

    static QString treeMenuEntryData();
    static const char* dataTransactionProperty();
    static const char* dataTransactionCommandProperty();

    // Opens a transaction; `command` (when not null) is stored before the flag is raised, so a
    // model whose flag is a declared property finds it in place.
    static bool beginSetDataTransaction(QAbstractItemModel* model, CUndoCommand* command);
    // Lowers the flag, then clears the stored command.
    static bool endSetDataTransaction(QAbstractItemModel* model);
    static CUndoCommand* getSetDataTransactionCommand(const QAbstractItemModel* model);

    // The flag strings in flag order.
    static QStringList capabilityStrings();
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ItemModelExtensions::CapabilityFlags)
Q_DECLARE_METATYPE(ItemModelExtensions::TreeData)
Q_DECLARE_METATYPE(QVector<ItemModelExtensions::TreeData>)
