// What the window offers its panels and helpers: commands, warnings, errors, the busy
// state, the font cache, the live view's scale and rotation.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CStyleMagazine.h"
#include "CProject.h"
#include "CMagazine.h"
#include "EditorLogging.h"
#include "CAppPaths.h"
#include "CCacheFonts.h"
#include "CMoveItemCommand.h"
#include "CEditorEventsFilter.h"
#include "CObjectPropertySelector.h"
#include "CUndoCommand.h"
#include "CPagesContainer.h"

#include <QAction>
#include <QCoreApplication>
#include <algorithm>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUndoView>

namespace {

// The folders searched for installed fonts: the subfolders of the system font folder, the
// platform's font locations, the user's and the machine's font folders; repeats dropped.
QStringList systemFontFolders()
{
    QStringList folders;
    const QDir systemFonts(QStringLiteral("/System/Library/Fonts"));
    const QStringList subfolders = systemFonts.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : subfolders)
        folders << systemFonts.filePath(name);
    folders << QStandardPaths::standardLocations(QStandardPaths::FontsLocation);
    folders << QStringLiteral("/Users/") + QFileInfo(QDir::homePath()).fileName() + QStringLiteral("/Library/Fonts");
    folders << QStringLiteral("/Library/Fonts") << QStringLiteral("/Network/Library/Fonts");
    folders.removeDuplicates();
    return folders;
}

} // namespace

void CEditor::startFontCache()
{
    auto* fonts = new CCacheFonts(true);
    fonts->setSystemFontPath(systemFontFolders());
    fonts->setResourceFontPath(CAppPaths::resourcesPath() + QStringLiteral("fonts/"));
    fonts->setCacheFontPath(CAppPaths::fontsPath());
    fonts->start();
}

CEditor* CEditor::instance()
{
    return dynamic_cast<CEditor*>(IEditor::instance);
}

void CEditor::constructUndoView()
{
    m_undoView = new QUndoView(m_undoStack, this);
    m_undoView->setWindowFlags(Qt::Tool);
    m_undoView->setWindowTitle(tr("Undo stack view"));
    ui->actionShowUndoActions->setShortcut(QKeySequence(QStringLiteral("Ctrl+U")));
    connect(ui->actionShowUndoActions, &QAction::toggled, m_undoView, &QWidget::setVisible);
    // The window owns the view's filter; closing the view unchecks the action.
    auto* undoViewFilter = new CEditorEventsFilter(this);
    m_undoView->installEventFilter(undoViewFilter);
    connect(undoViewFilter, &CEditorEventsFilter::visibleChanged, ui->actionShowUndoActions, &QAction::setChecked);
}

bool CEditor::isPathSelected(const QString& path) const { return m_selection.paths.contains(path); }

bool CEditor::isTransposeRequired() const { return m_magazine->height() > m_magazine->width(); }

QStringList CEditor::selectedDelegatePaths(int type) const
{
    QStringList paths;
    for (const QString& path : m_selection.blockPaths) {
        const auto* block = qobject_cast<CBlock*>(m_project->baseByPath(path));
        if (block && block->delegateType() == type)
            paths << path;
    }
    return paths;
}

CPagesContainer* CEditor::currentPagesContainer() const
{
    if (m_selection.currentPage)
        return m_selection.currentPage.data();
    return m_magazine;
}

void CEditor::showHelpUrl(const QString& url)
{
    // The scene can reach this slot: only web addresses go to the desktop's handler.
    const QUrl parsed = QUrl::fromUserInput(url);
    const QString scheme = parsed.scheme().toLower();
    if (!parsed.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qWarning("Refusing to open a help address that is not http or https: %s", qPrintable(url));
        return;
    }
    QDesktopServices::openUrl(parsed);
}

void CEditor::execCommand(CUndoCommand* command)
{
    if (!command) {
        qCDebug(lcEditorWindow, "Error: execCommand(null)");
        return;
    }
    const bool disabledOnEntry = m_scene.scriptingDisabled;
    // A push caused by a signal (a control, the scene) suspends live scripting while the command
    // runs; the item editor's drags, plain calls and a busy editor leave it alone.
    const QObject* from = sender();
    const bool suspend = from && !QByteArray(from->metaObject()->className()).contains("CPageItemEditor") &&
                         !m_busySources.busy();
    if (suspend)
        setScriptingDisabled(true);
    m_undoStack->push(command);
    if (suspend && !disabledOnEntry)
        setScriptingDisabled(false);
}

bool CEditor::moveItems(QStringList paths, QString newParent, int firstDestRow)
{
    // The master page stays first, and pages never go into the master page or another page.
    if (paths.contains(QStringLiteral("0")))
        return false;
    const auto namesPage = [this](const QString& path) {
        const CBase* base = m_project->baseByPath(path);
        return base && base->objectType() == CEnums::ObjectTypePage;
    };
    const bool carriesPage = std::any_of(paths.cbegin(), paths.cend(), namesPage);
    if (newParent == QLatin1String("0") && carriesPage)
        return false;
    if (firstDestRow == 0 && newParent.isEmpty())
        return false;
    if (namesPage(newParent) && carriesPage)
        return false;
    CMoveItemCommand* command = CMoveItemCommand::moveBases(paths, newParent, firstDestRow, nullptr);
    if (!command)
        return false;
    execCommand(command);
    return true;
}

void CEditor::viewWarning(const QString& text, const QString& informativeText)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("Ok"));
    // Long details go into the expandable part of the box, wide enough for their widest line.
    if (informativeText.size() < 51) {
        box.setInformativeText(informativeText);
    } else {
        box.setDetailedText(informativeText);
        int width = box.width();
        const QFontMetrics metrics(box.font());
        for (const QString& line : informativeText.split(QLatin1Char('\n')))
            width = qMax(width, metrics.horizontalAdvance(line));
        box.setStyleSheet(QStringLiteral("QMessageBoxDetailsText{min-width: %1px;}").arg(qMin(width, 1000) + 30));
    }
    box.exec();
}

void CEditor::setBlocksVisibleOnColorDialog(bool pick)
{
    m_scene.showBlocks = pick;
    emit showBlocksChanged(pick);
    setScreenForMac(pick);
}

void CEditor::addError(const QString& text)
{
    ui->errorStatus->setText(text);
    ui->errorStatus->show();
    ui->fixErrorButton->show();
}

void CEditor::removeError()
{
    ui->errorStatus->hide();
    ui->errorStatus->clear();
    ui->fixErrorButton->hide();
}

void CEditor::applyTablePath(unsigned int id) { emit applyTableDelegatePath(id); }

void CEditor::setEditorBusy(bool busy) { setEditorBusy(busy, BusySource::External); }

void CEditor::setEditorBusy(bool busy, BusySource source)
{
    CObjectPropertySelector::instance()->setType(CObjectPropertySelector::None);
    if (!m_busySources.set(int(source), busy))
        return;
    const bool anyBusy = m_busySources.busy();
    // Scripting is remembered when the first source starts and given back when the last one ends.
    if (anyBusy) {
        m_busySources.setScriptingDisabledBefore(m_scene.scriptingDisabled);
        setScriptingDisabled(true);
        m_focusBeforeBusy = focusWidget();
    } else {
        setScriptingDisabled(m_busySources.scriptingDisabledBefore());
    }
    centralWidget()->setEnabled(!anyBusy);
    ui->dndWidget->setEnabled(!anyBusy);
    menuBar()->setEnabled(!anyBusy);
    if (!anyBusy && m_focusBeforeBusy && m_focusBeforeBusy->isEnabled() && m_focusBeforeBusy->isVisible())
        m_focusBeforeBusy->setFocus(Qt::OtherFocusReason);
    emit busyChanged(anyBusy);
}

QStringList CEditor::getSystemColors() const { return m_magazine->styleMagazine()->getSystemColors(false); }

QStringList CEditor::getSystemColorsNames() const { return m_magazine->styleMagazine()->getSystemColorsNames(); }

bool CEditor::isPathHighlighted(const QString& path) const
{
    return m_selection.highlightedPaths.contains(path);
}

void CEditor::setScale(double const& newScale)
{
    // NaN never equals itself, so a NaN always counts as a change.
    if (newScale == m_scene.scale)
        return;
    m_scene.scale = newScale;
    emit scaleChanged(newScale);
}

void CEditor::setRotateMagazine(bool landscape)
{
    if (landscape == m_scene.rotateMagazine)
        return;
    m_scene.rotateMagazine = landscape;
    emit rotateMagazineChanged(landscape);
}

void CEditor::setScriptingDisabled(bool disabled)
{
    if (disabled == m_scene.scriptingDisabled)
        return;
    m_scene.scriptingDisabled = disabled;
    emit scriptingDisabledChanged(disabled);
}

void CEditor::setGroupX(float x)
{
    m_scene.groupX = x;
    emit groupXChanged(x);
}

void CEditor::setGroupY(float y)
{
    m_scene.groupY = y;
    emit groupYChanged(y);
}
