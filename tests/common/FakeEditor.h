#pragma once

// The editor services as tests see them: commands go onto an undo stack, the selection is what
// a test sets (nothing by default) and the open project is the core's.

#include "CBlock.h"
#include "CBlockGroup.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CPagesContainer.h"
#include "CProject.h"
#include "CUndoCommand.h"
#include "IEditor.h"

#include <QHash>
#include <QList>
#include <QUndoStack>

class CBindingProcessor;
class CEditorContentModel;

class FakeEditor : public IEditor
{
public:
    // One recorded moveItems request.
    struct MoveRequest
    {
        QStringList paths;
        QString newParent;
        int firstDestRow = 0;
    };

    QUndoStack stack;
    int nullCommands = 0;
    // The project's named colours, index for index.
    QStringList systemColors;
    QStringList systemColorsNames;
    // Every value given to setBlocksVisibleOnColorDialog, in order; showBlocks holds the last.
    QList<bool> blocksVisibleCalls;
    bool showBlocks = false;
    CEditorContentModel* model = nullptr;
    QList<MoveRequest> moveRequests;
    // What moveItems answers.
    bool moveResult = false;

    void execCommand(CUndoCommand* command) override
    {
        if (!command) {
            ++nullCommands;
            return;
        }
        stack.push(command);
    }

    // The selection by kind; selectedPaths() gives `selection`, and the delegate paths are
    // looked up by widget kind.
    QStringList selection;
    QStringList selectedPages;
    QStringList selectedGroups;
    QStringList selectedBlocks;
    QHash<int, QStringList> selectedDelegates;
    CBindingProcessor* processor = nullptr;

    QString currentPath() const override { return {}; }
    QStringList selectedPaths() const override { return selection; }
    bool isPathSelected(const QString&) const override { return false; }
    // Whether layouts are made for a page taller than wide.
    bool transpose = false;
    bool isTransposeRequired() const override { return transpose; }
    QStringList selectedPagePaths() const override { return selectedPages; }
    QStringList selectedPageItemPaths() const override { return {}; }
    QStringList selectedBlockGroupPaths() const override { return selectedGroups; }
    QStringList selectedBlockPaths() const override { return selectedBlocks; }
    bool currentPageHaveSelectedItem() const override { return false; }
    QStringList selectedDelegatePaths(int type) const override { return selectedDelegates.value(type); }
    CProject* project() const override { return CProject::instance(); }
    // The open magazine and the current object as a test sets them (none by default); the
    // current page, block and group follow from the current object.
    CMagazine* magazineObject = nullptr;
    CBase* current = nullptr;
    CMagazine* magazine() const override { return magazineObject; }
    CBase* currentBase() const override { return current; }
    CPagesContainer* currentPagesContainer() const override
    {
        return currentPage() ? dynamic_cast<CPagesContainer*>(currentPage()->parentBase()) : nullptr;
    }
    CPage* currentPage() const override
    {
        if (auto* page = qobject_cast<CPage*>(current))
            return page;
        auto* item = qobject_cast<CPageItem*>(current);
        return item ? item->page() : nullptr;
    }
    CBlock* currentBlock() const override { return qobject_cast<CBlock*>(current); }
    CBlockGroup* currentGroup() const override { return qobject_cast<CBlockGroup*>(current); }
    CEditorContentModel* contentModel() const override { return model; }
    double scale() const override { return 1.0; }
    void setScale(double const&) override {}
    QWidget* container = nullptr;
    QWidget* viewContainer() const override { return container; }
    QWidget* editorWidget() override { return nullptr; }
    CBindingProcessor* bindingProcessor() const override { return processor; }
    CCacheController* cacheController() const override { return nullptr; }
    CEditorDataProcessor* data = nullptr;
    CEditorDataProcessor* dataProcessor() const override { return data; }
    CEditorProperties* settings = nullptr;
    CEditorProperties* properties() const override { return settings; }
    // The prototype blocks, when a test gives them.
    const QList<CBlock*>* prototypes = nullptr;
    const QList<CBlock*>* defaultBlocks() const override { return prototypes; }
    // Every address given to showHelpUrl, and every warning shown as its text and its further text, in order.
    QStringList helpUrls;
    QList<QStringList> warnings;
    void showHelpUrl(const QString& url) override { helpUrls << url; }
    void viewWarning(const QString& text, const QString& further) override { warnings.append({text, further}); }
    bool moveItems(QStringList paths, QString newParent, int firstDestRow) override
    {
        moveRequests.append({paths, newParent, firstDestRow});
        return moveResult;
    }
    void setBlocksVisibleOnColorDialog(bool pick) override
    {
        blocksVisibleCalls.append(pick);
        showBlocks = pick;
    }
    void addError(const QString&) override {}
    void removeError() override { ++removeErrorCalls; }
    int removeErrorCalls = 0;
    QList<unsigned int> appliedTablePaths;
    void applyTablePath(unsigned int id) override { appliedTablePaths << id; }
    // Every busy state set, in order.
    QList<bool> busyCalls;
    void setEditorBusy(bool busy) override { busyCalls << busy; }
    QStringList getSystemColors() const override { return systemColors; }
    QStringList getSystemColorsNames() const override { return systemColorsNames; }
    int modifiedMarks = 0;
    void markDocumentModified() override { ++modifiedMarks; }
};
