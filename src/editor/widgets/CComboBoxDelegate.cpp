#include "CComboBoxDelegate.h"

#include "EditorLogging.h"
#include "ItemModelExtensions.h"

#include <QComboBox>
#include <QDebug>
#include <QSignalBlocker>

namespace {

// Set on a box opened on a value that is not among its items, until the author chooses one.
const char* const c_unchosenProperty = "unchosen";

// Where the cell's current value stands among the items; -1 when nowhere.
int currentItem(const QComboBox* box, const QModelIndex& index, bool withData)
{
    if (withData)
        return box->findData(index.data(ItemModelExtensions::EditDataRole), Qt::UserRole);
    return box->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

// A box whose items hold none of the cell's value stands at its first item until a choice.
void markUnchosen(QComboBox* box, int current)
{
    box->setProperty(c_unchosenProperty, current < 0 && box->count() > 0);
}

} // namespace

CComboBoxDelegate::CComboBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QWidget* CComboBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* box = new QComboBox(parent);
    box->setAutoFillBackground(true);
    box->setFrame(false);
    const auto capabilities = ItemModelExtensions::getCapabilities(index.model());
    int current = 0;
    if (capabilities.testFlag(ItemModelExtensions::EditTextList)) {
        const QStringList texts = ItemModelExtensions::getEditTextList(index);
        const bool withData = capabilities.testFlag(ItemModelExtensions::EditDataList);
        if (withData) {
            const QVariantList values = ItemModelExtensions::getEditDataList(index);
            if (texts.size() != values.size())
                qCDebug(lcEditorWidgets) << Q_FUNC_INFO << "textList.count != dataList.count";
            const int count = qMin(texts.size(), values.size());
            for (int i = 0; i < count; ++i)
                box->insertItem(box->count(), QIcon(), texts.at(i), values.at(i));
        } else {
            box->addItems(texts);
        }
        current = currentItem(box, index, withData);
        markUnchosen(box, current);
        current = qMax(0, current);
    }
    box->setCurrentIndex(current);
    // Connected only now: setting the starting item must not commit anything.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CComboBoxDelegate::closeAndCommitEditor);
    // Choosing the item the box opened at changes no index, yet it is a choice.
    connect(box, QOverload<int>::of(&QComboBox::activated), this, &CComboBoxDelegate::whenChosen);
    return box;
}

void CComboBoxDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const bool withData =
        ItemModelExtensions::getCapabilities(index.model()).testFlag(ItemModelExtensions::EditDataList);
    int current = currentItem(box, index, withData);
    markUnchosen(box, current);
    if (current < 0) {
        qCDebug(lcEditorWidgets) << Q_FUNC_INFO << "Value not found";
        current = 0;
    }
    // The cell's value shown in the box is no choice of the author's: it commits nothing.
    const QSignalBlocker quiet(box);
    box->setCurrentIndex(current);
}

void CComboBoxDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (!box) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The first item stands in a box opened on a value of no item: the author chose nothing.
    if (box->property(c_unchosenProperty).toBool())
        return;
    if (ItemModelExtensions::getCapabilities(index.model()).testFlag(ItemModelExtensions::EditDataList))
        model->setData(index, box->currentData(Qt::UserRole), ItemModelExtensions::EditDataRole);
    else
        model->setData(index, box->currentText(), Qt::EditRole);
}

void CComboBoxDelegate::closeAndCommitEditor()
{
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    editor->setProperty(c_unchosenProperty, false);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CComboBoxDelegate::whenChosen()
{
    // Any other item has committed already, through the index change.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (box && box->property(c_unchosenProperty).toBool())
        closeAndCommitEditor();
}
