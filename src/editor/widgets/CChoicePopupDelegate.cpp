#include "CChoicePopupDelegate.h"

#include "CChoicePopup.h"
#include "CTreeMenuWalk.h"
#include "ItemModelExtensions.h"

#include <QPointer>

namespace {

// The property that carries the chosen value on the editor.
const char* const choicePopupChosenProperty = "chosenValue";
// Set on the editor once its popup has opened.
const char* const choicePopupOpenedProperty = "choicePopupOpened";

CChoicePopup* choicePopupOf(const QWidget* editor)
{
    return editor ? editor->findChild<CChoicePopup*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

CChoicePopupDelegate::CChoicePopupDelegate(int currentRole, QObject* parent)
    : QStyledItemDelegate(parent), m_currentRole(currentRole)
{
}

QWidget* CChoicePopupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The cell keeps showing its value under the popup; the editor only owns the popup.
    auto* editor = new QWidget(parent);
    editor->setAutoFillBackground(false);
    auto* popup = new CChoicePopup(editor);
    // The view gives its new editor the keyboard: it goes on to the popup's filter line.
    editor->setFocusProxy(popup);
    auto* self = const_cast<CChoicePopupDelegate*>(this);
    const QPointer<QWidget> guarded(editor);
    connect(popup, &CChoicePopup::chosen, self, [self, guarded](const QVariant& value) {
        if (!guarded)
            return;
        guarded->setProperty(choicePopupChosenProperty, value);
        emit self->commitData(guarded);
        emit self->closeEditor(guarded, QAbstractItemDelegate::NoHint);
    });
    connect(popup, &CChoicePopup::dismissed, self, [self, guarded] {
        if (guarded)
            emit self->closeEditor(guarded, QAbstractItemDelegate::NoHint);
    });
    return editor;
}

void CChoicePopupDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    // The popup keeps the place it opened at: the table laid out again under it does not move it
    // from under the pointer.
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}

void CChoicePopupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    CChoicePopup* popup = choicePopupOf(editor);
    // Filled and opened once, when the view has placed the editor over its cell: the view hands
    // the editor its data again whenever the cell changes, and a choice changes it.
    if (!popup || editor->property(choicePopupOpenedProperty).toBool())
        return;
    editor->setProperty(choicePopupOpenedProperty, true);
    popup->setChoices(CTreeMenuWalk::treeData(index.data(ItemModelExtensions::EditTreeDataRole)),
                      index.data(m_currentRole));
    popup->popUpAt(QRect(editor->mapToGlobal(QPoint(0, 0)), editor->size()));
}

void CChoicePopupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QVariant chosen = editor->property(choicePopupChosenProperty);
    if (!chosen.isValid())
        return;
    model->setData(index, chosen, ItemModelExtensions::EditDataRole);
}
