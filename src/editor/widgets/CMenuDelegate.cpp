/*
 * Edits a cell through a popup menu owned by an otherwise empty editor widget. The view creates
 * the editor, places it, which opens the menu, and then has setEditorData fill the menu from the
 * model's choices. Each choice carries its value as a property on its action; closeAndCommitEditor
 * copies that property to the editor, where setModelData reads it. The delegate itself stores
 * nothing about the cell being edited.
 */
#include "CMenuDelegate.h"

#include "CGuiEventFilter.h"
#include "CTreeMenuWalk.h"
#include "EditorLogging.h"
#include "ItemModelExtensions.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>

namespace {

// Searches the editor's direct children only, where createEditor puts the one top menu; a null
// editor gives null.
QMenu* menuOf(const QWidget* editor)
{
    return editor ? editor->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void popUpOver(QMenu* menu, const QWidget* editor)
{
    menu->popup(editor->mapToGlobal(QPoint(0, 0)));
}

// Forces 16 by 16 without regard to proportions, so a 32 by 16 picture is squeezed to half its
// width.
QIcon smallIcon(const QString& path)
{
    return QIcon(QPixmap(path).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void addChoice(QMenu* menu, const QString& text, const QVariant& value, const QIcon& icon = QIcon())
{
    QAction* action = menu->addAction(icon, text);
    action->setProperty(CMenuDelegate::editorDataProperty(), value);
}

} // namespace

CMenuDelegate::CMenuDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

const char* CMenuDelegate::editorDataProperty() { return "uiEditorDataProperty"; }

QWidget* CMenuDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* editor = new QWidget(parent);
    editor->setAutoFillBackground(false);
    auto* menu = new QMenu(editor);
    menu->setAutoFillBackground(true);
    // The "macintosh" style exists on macOS only; elsewhere the menu keeps the application's style.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("macintosh"))) {
        // QWidget::setStyle does not take ownership, so the style is parented to the menu and goes
        // away with it.
        style->setParent(menu);
        menu->setStyle(style);
    }
    auto* filter = new CGuiEventFilter(editor);
    editor->installEventFilter(filter);
    // The menu is the context object of this connection, so the lambda cannot run once the menu is
    // destroyed.
    connect(filter, &CGuiEventFilter::doubleClicked, menu, [menu, editor] { popUpOver(menu, editor); });
    connect(menu, &QMenu::triggered, this, &CMenuDelegate::closeAndCommitEditor);
    return editor;
}

void CMenuDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    // The base class moves the editor onto the cell first; the popup position is computed from
    // where the editor then is.
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    if (QMenu* menu = menuOf(editor))
        popUpOver(menu, editor);
}

void CMenuDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    QMenu* menu = menuOf(editor);
    if (!menu)
        return;
    // Views fill an open editor again when the model's data changes, so old choices must go before
    // new ones are added.
    CTreeMenuWalk::clear(menu);
    const auto capabilities = ItemModelExtensions::getCapabilities(index.model());
    // Tree data takes precedence: a model that offers both a tree and a text list gets the nested
    // menu. With neither, the menu stays empty.
    if (capabilities.testFlag(ItemModelExtensions::EditDataTree)) {
        const bool complete = CTreeMenuWalk::walk(
            menu, CTreeMenuWalk::treeData(index.data(ItemModelExtensions::EditTreeDataRole)), Q_FUNC_INFO,
            smallIcon, [](QMenu* parent, const ItemModelExtensions::TreeData& entry) {
                addChoice(parent, entry.text, entry.data, entry.icon.isEmpty() ? QIcon() : smallIcon(entry.icon));
            });
        // Stopped on bad data: the menu stays where it opened over the cell.
        if (!complete)
            return;
    } else if (capabilities.testFlag(ItemModelExtensions::EditTextList)) {
        const QStringList texts = ItemModelExtensions::getEditTextList(index);
        if (capabilities.testFlag(ItemModelExtensions::EditDataList)) {
            const QVariantList values = ItemModelExtensions::getEditDataList(index);
            if (texts.size() != values.size())
                qCDebug(lcEditorWidgets) << Q_FUNC_INFO << "textList.count != dataList.count";
            // Texts and values are paired by position, and the surplus of the longer list is left
            // out: 3 texts with 2 values give 2 choices.
            const int count = qMin(texts.size(), values.size());
            for (int i = 0; i < count; ++i)
                addChoice(menu, texts.at(i), values.at(i));
        } else {
            // Without separate values the text serves as both label and value, and setModelData
            // writes it under the edit role.
            for (const QString& text : texts)
                addChoice(menu, text, text);
        }
    }
    // The menu is already open by now, since views place an editor before filling it; this shifts
    // it to just beside the mouse pointer.
    menu->move(QCursor::pos() + QPoint(2, 2));
}

void CMenuDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QVariant chosen = editor->property(editorDataProperty());
    // A menu dismissed without a choice leaves the cell as it was.
    if (!chosen.isValid())
        return;
    // The role depends on the data-list flag alone, so a value picked from a tree also goes to the
    // edit role when the model does not set that flag.
    const bool withData =
        ItemModelExtensions::getCapabilities(index.model()).testFlag(ItemModelExtensions::EditDataList);
    model->setData(index, chosen, withData ? ItemModelExtensions::EditDataRole : int(Qt::EditRole));
}

void CMenuDelegate::closeAndCommitEditor(QAction* selectedAction)
{
    // The sender is the top menu connected in createEditor, so its parent widget is the editor. A
    // direct call has no sender and does nothing.
    auto* menu = qobject_cast<QWidget*>(sender());
    QWidget* editor = menu ? menu->parentWidget() : nullptr;
    if (!editor || !selectedAction)
        return;
    // The value must be on the editor before commitData, because the view answers that signal by
    // calling setModelData. Closing comes last, as the view then lets go of the editor.
    editor->setProperty(editorDataProperty(), selectedAction->property(editorDataProperty()));
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
