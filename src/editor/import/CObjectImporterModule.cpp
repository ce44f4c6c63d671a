/*
 * Brings objects of another project or component file into the open project, as copies with new
 * ids. The choice of objects ends in one path: the undo command is prepared first, then the files
 * are cached, and the command is sent out only once caching has succeeded. The list of script
 * references lost on the way is kept in a member between preparing and reporting. A separate path
 * loads a whole file as the project and gives projects of old formats a master page with bars.
 */
#include "CObjectImporterModule.h"

#include "CAddRemoveItemCommand.h"
#include "CAppPaths.h"
#include "CBlock.h"
#include "CCacheController.h"
#include "CContentController.h"
#include "CCreateItemCommand.h"
#include "CDatabaseModelCommand.h"
#include "CDatabasesModel.h"
#include "CEditor.h"
#include "CEditorContentModel.h"
#include "CEditorUtils.h"
#include "CImportedScripts.h"
#include "CMagazine.h"
#include "CObjectImporter.h"
#include "CObjectImportForm.h"
#include "CPage.h"
#include "CPageItem.h"
#include "CParseQueriesModel.h"
#include "CParseQueriesModelCommand.h"
#include "CProject.h"
#include "CScriptAdaptor.h"
#include "CSqlActionsProcessor.h"
#include "CStyle.h"
#include "CVariables.h"
#include "CXmlData.h"
#include "EditorLogging.h"
#include "PendingOperation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>

QPointer<CObjectImporterModule> CObjectImporterModule::s_instance;

namespace {

// A copy with new ids whose style is the source's, as the object showed it in its own file.
CBase* copyWithStyle(const CBase* source, QMap<unsigned, unsigned>* idMap)
{
    CBase* copy = source->copy(idMap);
    if (copy && copy->style() && source->style())
        copy->style()->copy(source->style(), false);
    return copy;
}

// The page the imported page items land on, for a target of this kind; null with `failed`
// when the target cannot take page items.
CBase* landingPage(CBase* target, IModule* module, bool* failed)
{
    // A block or group stands for the page it lies on, and a project for the current page: the
    // module's own, or else the content controller's.
    switch (target->objectType()) {
    case CEnums::ObjectTypeGroup:
    case CEnums::ObjectTypeBlock: {
        auto* item = qobject_cast<CPageItem*>(target);
        CPage* page = item ? item->page() : nullptr;
        *failed = page == nullptr;
        return page;
    }
    case CEnums::ObjectTypeProject: {
        CBase* page = module->currentPage();
        if (!page)
            page = CContentController::m_currentPage;
        *failed = page == nullptr;
        return page;
    }
    case CEnums::ObjectTypePage:
        return target;
    default:
        return nullptr;
    }
}

// The first index says whether a top bar is needed, the second a bottom bar: [1][0] is the top bar
// alone, [1][1] both.
const char* const kBarComponents[2][2] = {{"nobars.vxc", "bottombar.vxc"}, {"topbar.vxc", "bars.vxc"}};

} // namespace

CObjectImporterModule::CObjectImporterModule(IEditor* editor, QObject* parent)
    : IModuleObject(editor, parent),
      m_lastPath(CAppPaths::resourcesPath() + QStringLiteral("components/")),
      m_importer(new CObjectImporter(this))
{
    s_instance = this;
}

CObjectImporterModule::~CObjectImporterModule()
{
    // If a module made later has registered itself meanwhile, it stays registered.
    if (s_instance == this)
        s_instance = nullptr;
}

CObjectImporterModule* CObjectImporterModule::instance() { return s_instance; }

void CObjectImporterModule::showImportDialog()
{
    // The dialog starts in the components folder until importProject has stored a file; from then
    // on it starts at that file.
    const QString fileName = QFileDialog::getOpenFileName(m_editor->editorWidget(), tr("Import a project..."), m_lastPath,
                                                          CVariables::vxcAndVxaFileExtension());
    if (fileName.isEmpty())
        return;
    // Such a file is handed to the editor and does not become the last path.
    if (fileName.endsWith(QLatin1String("quillorax"))) {
        if (CEditor* editor = CEditor::instance())
            editor->importProjectXml(fileName);
        return;
    }
    importProject(fileName);
}

void CObjectImporterModule::importProject(const QString& fileName)
{
    m_lastPath = fileName;
    const bool opened = m_importer->openProject(fileName);
    if (fileName.endsWith(CVariables::componentFileExtension())) {
        // The path of the first item on the first page, the one thing taken from a component.
        const QStringList first{QStringLiteral("0 0")};
        // A component that gives nothing is told, not silently dropped: the author chose it
        // from the menu and would otherwise look for a fault of their own.
        if (!opened || m_importer->getBases(fileName, first).isEmpty()) {
            reportEmptyComponent(fileName, opened);
            return;
        }
        importBases(fileName, first);
        return;
    }
    if (!m_importForm) {
        m_importForm = new CObjectImportForm(m_editor->editorWidget());
        // The slot is named by its signature text because importBases is overloaded. A change to
        // its parameters would not be caught by the compiler here, only by a failed connection at
        // run time.
        connect(m_importForm, SIGNAL(importRequested(QString,QStringList)), this,
                SLOT(importBases(QString,QStringList)));
    }
    m_importForm->setModel(m_importer->contentModel());
    m_importForm->show();
}

void CObjectImporterModule::reportEmptyComponent(const QString& fileName, bool opened)
{
    const QString reason = opened ? tr("Its first page holds no item.") : tr("The file cannot be read.");
    qCWarning(lcEditorImport).noquote() << "component" << fileName << "added nothing:"
                                        << (opened ? "its first page holds no item" : "the file cannot be read");
    m_editor->viewWarning(tr("The component \"%1\" adds nothing.").arg(QFileInfo(fileName).baseName()),
                          reason);
}

// Serves both the import form and components. The row of -1 passed on means no given position, so
// the copies are appended.
bool CObjectImporterModule::importBases(QString fileName, QStringList paths)
{
    const QVector<CBase*> bases = m_importer->getBases(fileName, paths);
    const bool pages = std::any_of(bases.cbegin(), bases.cend(),
                                   [](const CBase* base) { return base->objectType() == CEnums::ObjectTypePage; });
    // Pages go after the current page (or last); page items into the current page, else the
    // master page.
    CBase* target = currentPage();
    if (!target && magazine())
        target = pages ? static_cast<CBase*>(magazine()) : magazine()->pageAt(0);
    return importBasesImplementation(fileName, bases, target, -1);
}

// Here the caller names the target by its path in the open project. An unknown path gives a null
// target, which the preparing step refuses, so the result is false and nothing is added.
bool CObjectImporterModule::importBases(const QString& fileName, const QStringList& paths, const QString& targetPath,
                                        int row)
{
    CBase* target = project() ? project()->baseByPath(targetPath) : nullptr;
    return importBasesImplementation(fileName, m_importer->getBases(fileName, paths), target, row);
}

// True means only that the import has begun: the objects appear when the file operation finishes.
// Until the command is sent out it belongs to this method and its handler, which is why each
// failing way deletes it.
bool CObjectImporterModule::importBasesImplementation(const QString& fileName, const QVector<CBase*>& bases,
                                                      CBase* target, int row)
{
    // Preparing comes before caching so that a target or selection that cannot work is refused
    // without any file being brought in.
    CUndoCommand* command = importBasesImplementationPrepareCommand(bases, target, row);
    if (!command)
        return false;
    PendingOperation* operation = importFiles(fileName, bases);
    if (!operation) {
        delete command;
        return false;
    }
    QPointer<CObjectImporterModule> module(this);
    // The next import clears the member, perhaps before this operation ends, so the handler gets a
    // copy of its own.
    const QStringList cleared = m_clearedReferences;
    connect(operation, &PendingOperation::finished, this, [module, command, bases, cleared](PendingOperation* done) {
        if (!module || done->isError()) {
            if (done->isError())
                qWarning() << "CEditor: Unabled to cache files:" << done->errorMessage();
            delete command;
            return;
        }
        // The database commands become children of the import command before it is sent out, so
        // one undo takes back both.
        module->importDatabaseInfo(bases, command);
        emit module->execCommand(command);
        if (!cleared.isEmpty())
            module->m_editor->viewWarning(
                tr("Some imported actions named objects that were not imported. They now name no object; "
                   "choose their objects again:"),
                cleared.join(QLatin1Char('\n')));
    });
    return true;
}

CUndoCommand* CObjectImporterModule::importBasesImplementationPrepareCommand(const QVector<CBase*>& bases,
                                                                            CBase* target, int row)
{
    // Cleared ahead of the checks, so that an import refused early does not leave the previous
    // one's list behind.
    m_clearedReferences.clear();
    if (!target || bases.isEmpty())
        return nullptr;
    // One map serves all the copies, so a script of one imported object that names another
    // imported object will name that object's copy.
    QMap<unsigned, unsigned> idMap;
    QVector<CBase*> pages;
    QVector<CBase*> items;
    const CPage* sourcePage = nullptr;
    bool failed = false;
    for (const CBase* base : bases) {
        const CEnums::ObjectType type = base->objectType();
        if (type == CEnums::ObjectTypeGroup || type == CEnums::ObjectTypeBlock) {
            auto* item = qobject_cast<const CPageItem*>(base);
            const CPage* page = item ? item->page() : nullptr;
            // Page items must all come from the same page, because only one source page is mapped
            // to the landing page below. Items of two pages make the whole import fail.
            if (!item || (sourcePage && page != sourcePage)) {
                failed = true;
                break;
            }
            if (!sourcePage)
                sourcePage = page;
            items.append(copyWithStyle(base, &idMap));
        } else if (type == CEnums::ObjectTypePage) {
            pages.append(copyWithStyle(base, &idMap));
        } else {
            failed = true;
            break;
        }
    }
    // Scripts of the copies that named their old page name the page they land on.
    if (!failed && sourcePage && pages.isEmpty()) {
        // With pages among the copies this step is left out. An item's reference to its old page
        // then holds only if that page was copied too; otherwise it is cleared and listed.
        CBase* page = landingPage(target, this, &failed);
        if (page) {
            idMap.insert(sourcePage->id(), page->id());
            // The items go onto the page that was found, not straight into the project.
            if (target->objectType() == CEnums::ObjectTypeProject)
                target = page;
        }
    }
    // Pages are pages of the project, never children of a page.
    CBase* pageContainer = nullptr;
    // A row below 0 means appending, and it can also come back from pagePlace when the target is
    // the project.
    int pageRow = -1;
    if (!failed && !pages.isEmpty())
        failed = !pagePlace(target, row, &pageContainer, &pageRow);
    // Page items that come with pages still go onto a page.
    CBase* itemTarget = target;
    if (!failed && !pages.isEmpty() && !items.isEmpty() && target->objectType() == CEnums::ObjectTypeProject)
        itemTarget = landingPage(target, this, &failed);
    // The other project stands for this one in its project actions ("Go to page").
    const CProject* source = bases.first()->project();
    // This has to be in the map before the entries are settled, or actions that name the project
    // would count as having lost their object.
    if (source && source->magazine() && magazine())
        idMap.insert(source->magazine()->id(), magazine()->id());
    CUndoCommand* command = nullptr;
    if (!failed) {
        // Settling comes before the commands are built, as they are built from these copies.
        m_clearedReferences = CImportedScripts::settle(pages + items, idMap);
        // Pages and page items of another page together: one undo step of both.
        CUndoCommand* both = !pages.isEmpty() && !items.isEmpty() ? new CUndoCommand(nullptr) : nullptr;
        if (!pages.isEmpty()) {
            const QVector<const CBase*> constPages = CBase::baseVectorToConst(pages);
            command = pageRow < 0 ? CAddRemoveItemCommand::add(constPages, pageContainer, both)
                                  : CAddRemoveItemCommand::addToRow(constPages, pageContainer, pageRow, both);
        }
        if (!items.isEmpty()) {
            const QVector<const CBase*> constItems = CBase::baseVectorToConst(items);
            // The given row counts positions in the original target. Items sent to another page
            // are appended there instead.
            command = row < 0 || itemTarget != target
                          ? CAddRemoveItemCommand::add(constItems, itemTarget, both)
                          : CAddRemoveItemCommand::addToRow(constItems, itemTarget, row, both);
        }
        // The two commands were made as children of the joint one, so from here on it alone is
        // returned and stands for them.
        if (both) {
            CAddRemoveItemCommand::setAddCommandText(both);
            command = both;
        }
    }
    // The copies are deleted whether or not a command was made, so a command must not keep
    // pointers to them.
    qDeleteAll(pages);
    qDeleteAll(items);
    return command;
}

// Finds the container and row for imported pages. The given row counts only when the target is the
// project itself; otherwise the pages go right after the target's page. For a block on the page at
// row 3 the result is row 4. For a page nested inside the top-level page at row 2 it is row 3.
bool CObjectImporterModule::pagePlace(CBase* target, int row, CBase** container, int* pageRow) const
{
    if (target->objectType() == CEnums::ObjectTypeProject) {
        *container = target;
        *pageRow = row;
        return true;
    }
    // After the page the target is, or lies on.
    CBase* page = target;
    if (target->objectType() != CEnums::ObjectTypePage) {
        auto* item = qobject_cast<CPageItem*>(target);
        page = item ? item->page() : nullptr;
    }
    // A page without a parent has no container to put a neighbour in, and a target that lies on no
    // page has no page to follow.
    if (!page || !page->parentBase())
        return false;
    // A page of pages takes its place after the top-level page that holds it.
    while (page->parentBase() && page->parentBase()->objectType() == CEnums::ObjectTypePage)
        page = page->parentBase();
    *container = page->parentBase();
    *pageRow = page->row() + 1;
    return *container != nullptr;
}

// The names are gathered from the source objects and everything inside them. A null result means
// there is no cache controller or it began no operation; callers then drop what they prepared.
PendingOperation* CObjectImporterModule::importFiles(const QString& fileName, const QVector<CBase*>& bases)
{
    QStringList files;
    for (const CBase* base : bases)
        files += base->filesRecursive();
    CCacheController* cache = m_editor->cacheController();
    return cache ? cache->importFiles(fileName, files) : nullptr;
}

// The same for a single object; a null object gives a null result.
PendingOperation* CObjectImporterModule::importFiles(const QString& fileName, const CBase* base)
{
    CCacheController* cache = m_editor->cacheController();
    return cache && base ? cache->importFiles(fileName, base->filesRecursive()) : nullptr;
}

// Adds to the command the queries and databases that imported blocks refer to by id or name, since
// copying the blocks does not bring these along. It must run before the command is executed, and
// it reads from the private project, which has to be the one the objects came from.
void CObjectImporterModule::importDatabaseInfo(const QVector<CBase*>& bases, CUndoCommand* command)
{
    CMagazine* source = m_importer->project() ? m_importer->project()->magazine() : nullptr;
    if (!source)
        return;
    for (CBase* base : bases) {
        // Blocks may lie at any depth, so children are visited for every kind of object, also for
        // those skipped just below.
        if (base->childCount() > 0)
            importDatabaseInfo(base->children().toVector(), command);
        auto* block = qobject_cast<CBlock*>(base);
        if (!block)
            continue;
        // A query without a class name counts as not found and adds nothing.
        const CParseQuery query = source->parseQueriesModel()->query(block->parseQueryId().toLatin1());
        if (!query.className.isEmpty())
            (new CParseQueriesModelCommand(command))->addItem(query);
        CDatabaseInfo info = source->databasesModel()->getDatabaseInfo(block->database());
        if (info.cachedFile.isEmpty())
            continue;
        info.tables.clear();
        // A database is recognised by its cached file; one the open project already lists is left
        // as it is.
        if (magazine() && magazine()->databasesModel()->databaseInfoIndex(info.cachedFile) < 0) {
            CDatabaseModelCommand::createNew(info.cachedFile, command);
            if (CSqlActionsProcessor::m_instance)
                CSqlActionsProcessor::m_instance->registerDatabase(info, nullptr);
        }
    }
}

// Loads a form from XML into the open project, after copying the files beside it into the cache.
// The side folder has the form's path without its extension: for "forms/order.xml" it is
// "forms/order/".
bool CObjectImporterModule::importXmlForm(const QString& fileName)
{
    qCDebug(lcEditorImport) << "void CObjectImporterModule::showImportDialog()"
             << "Import from: " << fileName;
    QFile file(fileName);
    // Tried before any copying, so that a form that cannot be read leaves the cache untouched.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only plain files of the side folder, each under its own name, and nothing the cache holds.
    const QDir side(fileName.left(fileName.lastIndexOf(QLatin1Char('.'))) + QLatin1Char('/'));
    for (const QFileInfo& entry : side.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // An empty result means the name has no place in the cache; that file is skipped and the
        // others still come in.
        const QString target = CAppPaths::resolveInCache(entry.fileName());
        if (target.isEmpty()) {
            qWarning() << "CObjectImporterModule: skipped" << entry.fileName();
            continue;
        }
        if (!QFileInfo::exists(target))
            QFile::copy(entry.absoluteFilePath(), target);
    }
    const QByteArray converted = CXmlData::generateFileContentFromXmlContent(file.readAll(), false, true);
    file.close();
    return project() && project()->loadFromData(converted, true);
}

// Loads the file as the project itself, not as objects to add. For an old project the bars are
// still to come when this returns true, because their files are cached by an operation that ends
// later.
bool CObjectImporterModule::importXml(const QString& fileName)
{
    if (!CProject::instance()->loadFromFile(fileName)) {
        QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                        tr("<h3>This file was created by a newer version of ") + QCoreApplication::applicationName()
                            + QStringLiteral("</h3>"),
                        QMessageBox::Ok, CEditorUtils::mainWindow);
        box.setModal(true);
        box.exec();
        return false;
    }
    if (CEditorContentModel::m_editableInstance)
        CEditorContentModel::m_editableInstance->updateIds();
    // Format 16 still gets the component, format 17 no longer does.
    if (CProject::instance()->formatNumber() <= 16)
        importBarComponent();
    return true;
}

// Projects of format 16 and older drew their bars themselves: their master page gets the
// component that draws the bars they asked for.
void CObjectImporterModule::importBarComponent()
{
    // The flags are read before the component is opened, so the choice rests on the project just
    // loaded and not on the component.
    const QString component = CAppPaths::resourcesPath() + QStringLiteral("compatibility/")
                              + QLatin1String(kBarComponents[CXmlData::needImportTopBar][CXmlData::needImportBottomBar]);
    m_importer->openProject(component);
    CMagazine* source = m_importer->project() ? m_importer->project()->magazine() : nullptr;
    // The result of opening is not looked at directly: a component that gives no first page ends
    // the work here, with the master page left as loaded.
    const CPage* componentPage = source ? source->pageAt(0) : nullptr;
    if (!componentPage) {
        qWarning() << "CEditor: Invalid master page component";
        return;
    }
    CPage* master = CProject::instance()->magazine() ? CProject::instance()->magazine()->pageAt(0) : nullptr;
    if (!master) {
        qWarning() << "CEditor: There is no master page placeholder";
        return;
    }
    QMap<unsigned, unsigned> idMap;
    CBase* copy = copyWithStyle(componentPage, &idMap);
    CScriptAdaptor::recursiveApplyScriptMapping(copy, idMap);
    idMap.clear();
    idMap.insert(componentPage->id(), master->id());
    CScriptAdaptor::recursiveApplyScriptMapping(copy, idMap);
    // The copy takes over the master page's id, so that whatever names the master page by id finds
    // its replacement.
    copy->setId(master->id());
    PendingOperation* operation = importFiles(component, copy);
    // Without a file operation the bars are given up, but the scripts are still reloaded, as they
    // are when the operation ends.
    if (!operation) {
        delete copy;
        CProject::instance()->reloadScripts();
        return;
    }
    // Caching ends later, and the master page may be gone by then; the guarded pointer turns null
    // in that case and the replacement is left out.
    QPointer<CPage> masterPage(master);
    connect(operation, &PendingOperation::finished, this, [copy, masterPage](PendingOperation* done) {
        if (done->isError()) {
            qWarning() << "CEditor::importXml(): Unable to cache files:" << done->errorMessage();
        } else if (masterPage) {
            // Part of the opened project, not an edit: it never reaches the undo stack.
            CCreateItemCommand* replace = CCreateItemCommand::replacePage(masterPage, static_cast<CPage*>(copy), nullptr);
            // With no undo stack to own the command, it is run and deleted on the spot.
            if (replace) {
                replace->redo();
                delete replace;
            }
        }
        // The copy belongs to this handler and goes after success and failure alike. The scripts
        // are reloaded last, when the master page has its final content.
        delete copy;
        CProject::instance()->reloadScripts();
    });
}
