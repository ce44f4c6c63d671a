/*
 * Resets items to their defaults as undoable changes. A reset gathers child commands under one
 * parent, comparing the properties of a source (the magazine's style or one of the editor's
 * default blocks) with the target and adding a child only where they differ; pushIfChanged then
 * runs the parent or drops it. resetSettings asks first and covers the whole selection, choosing
 * the property range by the button that sent it, while resetDelegateButton works on one path and
 * resetPlaybackMenu on the current item, both without asking.
 */
#include "CInspector.h"

#include "CBasePropertyCommand.h"
#include "CBlock.h"
#include "CDelegatePropertyCommand.h"
#include "CInspectorWidget.h"
#include "CMagazine.h"
#include "CPageItem.h"
#include "CProject.h"
#include "CStyle.h"
#include "CStyleFont.h"
#include "CStyleFontPropertyCommand.h"
#include "CStylePropertyCommand.h"
#include "IEditor.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>

namespace {

using CommandMaker = std::function<CAbstractGeneratedClassCommand*(CUndoCommand* parent)>;

constexpr int xIndex = 4;
constexpr int yIndex = 5;
constexpr int widthIndex = 6;
constexpr int heightIndex = 7;

// One child command that sets `index` of `target` to `value`, only when that changes it.
// Runtime values are the player's, never the author's: they are left alone.
void addChange(CUndoCommand* parent, const CAbstractGeneratedClass* target, int index, const QString& value,
               const CommandMaker& make)
{
    if (!target || index < 0 || index >= target->propertiesCount() || target->xmlFilterProperty(index))
        return;
    if (target->getProperty(index) == value)
        return;
    // The new command hangs under the parent, which owns it from then on. The parent's child count
    // thus tells whether anything changed.
    make(parent)->setProperty(index, value);
}

void addCopies(CUndoCommand* parent, const CAbstractGeneratedClass* source, const CAbstractGeneratedClass* target,
               int first, int last, const CommandMaker& make)
{
    if (!source || !target)
        return;
    // Both ends are included. INT_MAX as the last index means up to the end: with 70 and 66
    // properties the loop stops at 65.
    last = std::min(last, std::min(source->propertiesCount(), target->propertiesCount()) - 1);
    for (int index = first; index <= last; ++index)
        addChange(parent, target, index, source->getProperty(index), make);
}

QString clampText(double value) { return QString::number(value, 'g', 6); }

// The size becomes at least 0.01 and at most 1; the position then keeps the item inside.
void addGeometryClamps(CUndoCommand* parent, const CPageItem* item, const CommandMaker& make)
{
    // Handles one axis, size first because the position depends on it. Position 0.8 with size 0.5
    // ends at 1.3, so the position becomes 0.5; size 1.5 at 0.3 becomes size 1 at 0; size -0.2
    // becomes 0.01.
    const auto clamp = [&](int positionIndex, int sizeIndex, double position, double size) {
        double newSize = size;
        if (size <= 0)
            newSize = 0.01;
        else if (size >= 1)
            newSize = 1;
        if (newSize != size)
            addChange(parent, item, sizeIndex, clampText(newSize), make);
        double newPosition = position;
        if (position < 0)
            newPosition = 0;
        else if (position + newSize >= 1)
            newPosition = 1 - newSize;
        if (newPosition != position)
            addChange(parent, item, positionIndex, clampText(newPosition), make);
    };
    clamp(xIndex, widthIndex, item->x(), item->width());
    clamp(yIndex, heightIndex, item->y(), item->height());
}

// An empty list skips nothing, while a kind without a row is not reset at all. Kind 14 keeps 0, 3,
// 4, 11 and 12; kind 6 keeps none.
struct DelegateSkips
{
    int kind;
    std::initializer_list<int> skipped;
};

// Identity settings of a block's content (its text, its source) stay when the content is reset.
const DelegateSkips delegateSkips[] = {
    {0, {0}},  {1, {}},  {2, {0}},  {3, {0}},  {4, {0}},  {5, {1}},  {6, {}},
    {7, {5}},  {8, {}},  {9, {}},   {10, {0}}, {11, {}},  {12, {}},  {13, {}},
    {14, {0, 3, 4, 11, 12}}, {15, {}}, {16, {}}, {17, {0}}, {18, {}},
};

// Style rows 34 to 39 lie in neither range of the item style reset, which copies 0 to 33 and 64
// onward, so the playback menu is reset with the content.
constexpr int playbackFirst = 34;
constexpr int playbackLast = 39;
// Form-control styling is 40 to 63; the item style reset leaves it to the content reset.
constexpr int controlsFirst = 40;
constexpr int controlsLast = 63;
constexpr int styleLastBeforeControls = 33;
constexpr int styleFirstAfterControls = 64;

CommandMaker stylesOf(const QString& path)
{
    return [path](CUndoCommand* parent) { return new CStylePropertyCommand(QStringList{path}, parent); };
}

// Copies the content defaults from the prototype whose place in the list equals the block's kind,
// so the list has to be ordered by kind.
void addDelegateReset(CUndoCommand* parent, const CBlock* block, const QList<CBlock*>& prototypes)
{
    const int kind = int(block->delegateType());
    const auto* skips = std::find_if(std::begin(delegateSkips), std::end(delegateSkips),
                                     [kind](const DelegateSkips& row) { return row.kind == kind; });
    // The table holds no negative kind, so one is stopped here before at(kind) is reached.
    if (skips == std::end(delegateSkips) || kind >= prototypes.size() || !prototypes.at(kind))
        return;
    const CAbstractGeneratedClass* source = prototypes.at(kind)->delegate();
    const CAbstractGeneratedClass* target = block->delegate();
    if (!source || !target)
        return;
    const QString path = block->path();
    const CommandMaker make = [path, kind](CUndoCommand* owner) {
        return new CDelegatePropertyCommand(QStringList{path}, kind, owner);
    };
    const int count = std::min(source->propertiesCount(), target->propertiesCount());
    for (int index = 0; index < count; ++index) {
        if (std::find(skips->skipped.begin(), skips->skipped.end(), index) == skips->skipped.end())
            addChange(parent, target, index, source->getProperty(index), make);
    }
}

// Pushes a parent that holds changes, else drops it: a reset that changes nothing is no step.
void pushIfChanged(CUndoCommand* parent, IEditor* editor)
{
    // The parent is given away or deleted here; callers must not use it afterwards.
    if (parent->childCount() > 0 && editor)
        editor->execCommand(parent);
    else
        delete parent;
}

} // namespace

void CInspector::resetSettings()
{
    if (!currentPageItem() || !magazine())
        return;
    // The button's object name picks the range to reset. Without a sender, or with a name not
    // tested below, the method falls through to the content reset.
    const QString senderName = sender() ? sender()->objectName() : QString();
    QString name = senderName;
    // The longer prefix goes first: pushButtonResetWidgetStyle gives Style, while the other order
    // would leave WidgetStyle.
    name.remove(QStringLiteral("pushButtonResetWidget"));
    name.remove(QStringLiteral("pushButtonReset"));
    name.remove(QStringLiteral("CInspectorWidget"));
    if (name.isEmpty())
        name = QStringLiteral("content");

    Prompt prompt;
    prompt.text = QStringLiteral("<h3>Reset settings</h3>This will reset selected item ") + name
                  + QStringLiteral(" settings.");
    prompt.buttons = QMessageBox::Yes | QMessageBox::No;
    prompt.captions = {{QMessageBox::Yes, tr("Reset")}, {QMessageBox::No, tr("Cancel")}};
    if (ask(prompt) != QMessageBox::Yes)
        return;

    const QList<CBlock*>* prototypes = m_editor->defaultBlocks();
    if (!prototypes || prototypes->isEmpty())
        return;
    const CPageItem* prototype = prototypes->constFirst();
    const CStyle* magazineStyle = magazine()->style();
    // One parent for all selected items: a single undo takes the whole reset back.
    auto* parent = new CUndoCommand(tr("Reset %1 settings").arg(name));
    for (const QString& path : selectedPaths()) {
        auto* item = qobject_cast<CPageItem*>(project() ? project()->baseByPath(path) : nullptr);
        if (!item)
            continue;
        const CommandMaker items = [path](CUndoCommand* owner) {
            return new CBasePropertyCommand(QStringList{path}, owner);
        };
        if (senderName == QLatin1String("pushButtonResetWidgetGeometry")) {
            // Position and size (rows 4 to 7) lie outside the copied range: they are only clamped,
            // so an item that already fits stays where it is.
            addCopies(parent, prototype, item, 8, 38, items);
            addGeometryClamps(parent, item, items);
        } else if (senderName == QLatin1String("pushButtonResetWidgetStyle")) {
            addCopies(parent, magazineStyle, item->style(), 0, styleLastBeforeControls, stylesOf(path));
            addCopies(parent, magazineStyle, item->style(), styleFirstAfterControls, INT_MAX, stylesOf(path));
        } else if (senderName == QLatin1String("pushButtonResetWidgetInteraction")) {
            addCopies(parent, prototype, item, 39, 55, items);
        } else if (senderName == QLatin1String("pushButtonResetFont")) {
            const CommandMaker fonts = [path](CUndoCommand* owner) {
                // The font index 0 has to match font(0) in the copy below; otherwise the compared
                // font and the changed one would differ.
                return new CStyleFontPropertyCommand(QStringList{path}, 0, owner);
            };
            addCopies(parent, magazineStyle->font(0), item->style()->font(0), 0, INT_MAX, fonts);
        } else if (auto* block = qobject_cast<CBlock*>(item)) {
            // Reached by blocks alone: other page items fail the cast and add no content changes.
            const int kind = int(block->delegateType());
            // The media kinds' controls (34 to 38) are part of the playback menu copied below.
            if (kind == CBlock::DelegateControls)
                addCopies(parent, magazineStyle, block->style(), controlsFirst, controlsLast, stylesOf(path));
            addDelegateReset(parent, block, *prototypes);
            // The playback menu of the block being reset, not of whichever item is current.
            addCopies(parent, magazineStyle, block->style(), playbackFirst, playbackLast, stylesOf(path));
        }
    }
    pushIfChanged(parent, m_editor);
}

// The content reset for one given path, without the form-control rows 40 to 63 that resetSettings
// also copies for a controls block.
void CInspector::resetDelegateButton(const QString& path)
{
    auto* block = qobject_cast<CBlock*>(project() ? project()->baseByPath(path) : nullptr);
    const QList<CBlock*>* prototypes = m_editor->defaultBlocks();
    if (!block || !prototypes || !magazine())
        return;
    auto* parent = new CUndoCommand(tr("Reset %1 settings").arg(QStringLiteral("content")));
    addDelegateReset(parent, block, *prototypes);
    if (block->delegateType() == CBlock::DelegateRecord)
        widgetInspector()->setDefaultRecordDelegate();
    addCopies(parent, magazine()->style(), block->style(), playbackFirst, playbackLast, stylesOf(path));
    pushIfChanged(parent, m_editor);
}

void CInspector::resetPlaybackMenu()
{
    CPageItem* item = currentPageItem();
    if (!item || !magazine())
        return;
    auto* parent = new CUndoCommand(tr("Reset %1 settings").arg(QStringLiteral("content")));
    // Works for a page item that is no block too, since the playback rows belong to the style and
    // not to the content.
    addCopies(parent, magazine()->style(), item->style(), playbackFirst, playbackLast, stylesOf(item->path()));
    pushIfChanged(parent, m_editor);
}
