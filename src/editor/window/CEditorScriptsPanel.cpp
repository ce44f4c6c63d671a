// The main window's "Actions" panel: the scripts editor embedded under the live view.
#include "CEditor.h"
#include "ui_CEditor.h"

#include "CAnalytics.h"
#include "CBlock.h"
#include "CEditorEventsFilter.h"
#include "CScriptsEditor.h"
#include "CScriptsModel.h"

#include <QLabel>
#include <QLayout>
#include <QUndoStack>

namespace {
// The content tree's "On Press" entries, by object name: the action each adds on a press of
// the block itself, and its constant arguments.
struct QuickAction
{
    const char* objectName;
    const char* action;
    bool zeroArgument;
};
const QuickAction quickActions[] = {
    {"expand", "actionExpand", false},
    {"shrink", "actionShrink", false},
    {"fadeout", "actionSetOpacity", true},
    {"more", "", false},
};
} // namespace

CScriptsEditor* CEditor::scriptsEditor() const
{
    return m_scriptsEditor;
}

void CEditor::showScriptEditor()
{
    if (!m_scriptsEditor) {
        m_scriptsEditor = new CScriptsEditor(this);
        ui->frameActionsEditor->layout()->addWidget(m_scriptsEditor);
        connect(m_scriptsEditor, &CScriptsEditor::showed, this, [this] { ui->actionActions->setChecked(true); });
        connect(m_scriptsEditor, &CScriptsEditor::closed, this, [this] { ui->actionActions->setChecked(false); });
        connect(m_scriptsEditor, &CScriptsEditor::execCommand, this, &CEditor::execCommand);
        connect(m_scriptsEditor, &CScriptsEditor::showHelp, this, &CEditor::showHelpUrl);
        connect(this, &CEditor::currentBaseChanged, m_scriptsEditor, &CScriptsEditor::setBase);
        connect(ui->buttonActionsAdd, &QAbstractButton::clicked, m_scriptsEditor, &CScriptsEditor::addScript);
        connect(ui->buttonActionsDelete, &QAbstractButton::clicked, m_scriptsEditor, &CScriptsEditor::removeScript);
        connect(ui->buttonActionsDuplicate, &QAbstractButton::clicked, m_scriptsEditor,
                &CScriptsEditor::duplicateScript);
        connect(ui->checkBoxActionShowAll, &QAbstractButton::toggled, m_scriptsEditor,
                &CScriptsEditor::on_showAll_toggled);
        connect(ui->buttonActionRun, &QAbstractButton::clicked, m_scriptsEditor, &CScriptsEditor::runCurrentScript);
        connect(m_scriptsEditor, &CScriptsEditor::runStatusChanged, ui->labelActionRunStatus, &QLabel::setText);
        connect(ui->copyScriptCode, &QAbstractButton::clicked, m_scriptsEditor,
                &CScriptsEditor::copyScriptToClipboard);
        m_scriptsEditor->setBase(currentBase());
        auto* filter = new CEditorEventsFilter(this);
        connect(filter, &CEditorEventsFilter::undo, m_undoStack, &QUndoStack::undo);
        connect(filter, &CEditorEventsFilter::redo, m_undoStack, &QUndoStack::redo);
        connect(filter, &CEditorEventsFilter::duplicate, m_scriptsEditor, &CScriptsEditor::duplicateScript);
        m_scriptsEditor->setObjectName(QStringLiteral("scriptsEditor"));
        m_scriptsEditor->installEventFilter(filter);
    }
    m_scriptsEditor->show();
    CAnalytics::sendEvent(QStringLiteral("Form"), QStringLiteral("Actions"), QString(), 0);
    CAnalytics::sendAppview(QStringLiteral("actions"), QString(), QString());
}

void CEditor::hideScriptEditor()
{
    if (m_scriptsEditor)
        m_scriptsEditor->hide();
}

void CEditor::addQuickActions(const QAction* entry)
{
    if (!entry || !m_scriptsEditor)
        return;
    for (const QuickAction& quick : quickActions) {
        if (entry->objectName() != QLatin1String(quick.objectName))
            continue;
        const QString eventName = QStringLiteral("eventItemPressed");
        const QString action = QString::fromLatin1(quick.action);
        const QVariantList arguments = quick.zeroArgument ? QVariantList{0} : QVariantList();
        CScriptsModel* model = m_scriptsEditor->model();
        for (CBlock* block : quickActionBlocks()) {
            model->removeFastAction(block, eventName, block, action);
            model->addAction(block, eventName, block, action, arguments);
        }
        return;
    }
}
