#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CBase;
class CBindingProcessor;
class CBlock;
class CBlockGroup;
class CCacheController;
class CEditorContentModel;
class CEditorDataProcessor;
class CEditorProperties;
class CMagazine;
class CPage;
class CPagesContainer;
class CProject;
class CUndoCommand;
class QWidget;

// The editor's services as seen by models, panels, dialogs and utilities. The main window is
// its only implementation; code without an editor pointer of its own uses IEditor::instance,
// which is null before the main window is built and after it is gone.
class IEditor
{
public:
    virtual ~IEditor();

    virtual QString currentPath() const = 0;
    virtual QStringList selectedPaths() const = 0;
    virtual bool isPathSelected(const QString& path) const = 0;
    virtual bool isTransposeRequired() const = 0;
    virtual QStringList selectedPagePaths() const = 0;
    virtual QStringList selectedPageItemPaths() const = 0;
    virtual QStringList selectedBlockGroupPaths() const = 0;
    virtual QStringList selectedBlockPaths() const = 0;
    virtual bool currentPageHaveSelectedItem() const = 0;
    virtual QStringList selectedDelegatePaths(int type) const = 0;
    virtual CProject* project() const = 0;
    virtual CMagazine* magazine() const = 0;
    virtual CBase* currentBase() const = 0;
    virtual CPagesContainer* currentPagesContainer() const = 0;
    virtual CPage* currentPage() const = 0;
    virtual CBlock* currentBlock() const = 0;
    virtual CBlockGroup* currentGroup() const = 0;
    virtual CEditorContentModel* contentModel() const = 0;
    virtual double scale() const = 0;
    virtual void setScale(double const& scale) = 0;
    virtual QWidget* viewContainer() const = 0;
    virtual QWidget* editorWidget() = 0;
    virtual CBindingProcessor* bindingProcessor() const = 0;
    virtual CCacheController* cacheController() const = 0;
    virtual CEditorDataProcessor* dataProcessor() const = 0;
    virtual CEditorProperties* properties() const = 0;
    virtual const QList<CBlock*>* defaultBlocks() const = 0;
    virtual void showHelpUrl(const QString& url) = 0;
    virtual void execCommand(CUndoCommand* command) = 0;
    virtual void viewWarning(const QString& text, const QString& informativeText) = 0;
    // Moves the objects at `paths` under `newParent` from `firstDestRow` on as one undo step;
    // false, with nothing pushed, when the move is refused.
    virtual bool moveItems(QStringList paths, QString newParent, int firstDestRow) = 0;
    virtual void setBlocksVisibleOnColorDialog(bool pick) = 0;
    virtual void addError(const QString& text) = 0;
    virtual void removeError() = 0;
    virtual void applyTablePath(unsigned int id) = 0;
    virtual void setEditorBusy(bool busy) = 0;
    virtual QStringList getSystemColors() const = 0;
    virtual QStringList getSystemColorsNames() const = 0;
    // A change written around the undo stack still makes the document unsaved: closing asks to
    // save and the autosave runs.
    virtual void markDocumentModified() = 0;

    static IEditor* instance;
};

Q_DECLARE_INTERFACE(IEditor, "IEditor")
