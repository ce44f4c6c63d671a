// The main window's code panel (the current object's own QML in the user script editor) and
// the new-project wizard. Kept apart from CEditor.cpp, which holds the editing roads.

#include "CEditor.h"

#include "ui_CEditor.h"

#include "CAppPaths.h"
#include "CBasePropertyCommand.h"
#include "CEditorDataProcessor.h"
#include "CFormTemplates.h"
#include "CQmlEditor.h"

#include <QFileInfo>
#include <QLayout>
#include <QtDebug>

namespace {

// Kinds from the PDF viewer on may not carry code of their own.
constexpr int kFirstKindWithoutCode = CBlock::DelegatePdfViewer;

} // namespace

void CEditor::showQmlEditor()
{
    if (!m_qmlEditor) {
        m_qmlEditor = new CQmlEditor(this);
        ui->frameActionsEditor->layout()->addWidget(m_qmlEditor);
        connect(m_qmlEditor, &CCodeEditor::saved, this, &CEditor::whenQmlEditorSaved);
        connect(ui->buttonQmlClearLog, &QAbstractButton::clicked, m_qmlEditor, &CQmlEditor::clearLog);
    }
    m_qmlEditor->show();
    m_qmlEditor->setIsShow(true);
    setQmlFileName();
}

void CEditor::hideQmlEditor()
{
    if (!m_qmlEditor)
        return;
    m_qmlEditor->hide();
    m_qmlEditor->setIsShow(false);
}

void CEditor::setQmlFileName()
{
    if (!m_qmlEditor)
        return;
    QString name = m_selection.currentBase ? m_selection.currentBase->userQml() : QString();
    const QString path = m_selection.currentBase ? m_selection.currentBase->path() : QString();
    // A name from the document that leads out of the cache counts as no code at all.
    if (!name.isEmpty() && CAppPaths::resolveInCache(name).isEmpty()) {
        qWarning() << Q_FUNC_INFO << "the code file name of" << path << "is refused:" << name;
        name.clear();
    }
    const bool hasCode = !name.isEmpty();
    m_qmlEditor->setIsEnabled(hasCode);
    m_qmlEditor->setQmlFileName(name, hasCode ? path : QString());
    ui->buttonQmlNew->setEnabled(!hasCode);
    ui->buttonQmlRun->setEnabled(hasCode);
    ui->buttonQmlDelete->setEnabled(hasCode);
    ui->buttonQmlClearLog->setEnabled(hasCode);
    ui->buttonQmlNew->setToolTip(tr("Add new code"));
    if (m_selection.currentBlock && int(m_selection.currentBlock->delegateType()) >= kFirstKindWithoutCode) {
        ui->buttonQmlNew->setToolTip(tr("Code is not allowed for this type"));
        ui->buttonQmlNew->setEnabled(false);
    }
}

void CEditor::on_buttonQmlNew_clicked()
{
    if (!m_qmlEditor)
        return;
    m_qmlEditor->setIsEnabled(true);
    ui->buttonQmlNew->setEnabled(false);
    ui->buttonQmlRun->setEnabled(true);
    ui->buttonQmlDelete->setEnabled(true);
    ui->buttonQmlClearLog->setEnabled(true);
    // New code always starts from no file, whatever name the object holds.
    m_qmlEditor->setQmlFileName(QString(),
                                m_selection.currentBase ? m_selection.currentBase->path() : QString());
}

void CEditor::on_buttonQmlRun_clicked()
{
    if (m_qmlEditor)
        m_qmlEditor->saveFile();
}

void CEditor::on_buttonQmlDelete_clicked()
{
    if (!m_selection.currentBase)
        return;
    clearUserQml();
    setQmlFileName();
}

// Through a command, so that the removal is saved, asked about on closing and undone like
// any other edit.
void CEditor::clearUserQml()
{
    if (!m_selection.currentBase || m_selection.currentBase->userQml().isEmpty())
        return;
    auto* command = new CBasePropertyCommand(QStringList{m_selection.currentBase->path()});
    command->setProperty(CBaseProperties::UserQmlRow, QString());
    execCommand(command);
}

void CEditor::whenQmlEditorSaved(QString fileName)
{
    if (!qobject_cast<CQmlEditor*>(sender()))
        return;
    const QFileInfo saved(fileName);
    if (!saved.isFile() || !CAppPaths::isInside(CAppPaths::cachePath(), saved.canonicalFilePath())) {
        qWarning() << Q_FUNC_INFO << "ignored a file outside the cache:" << fileName;
        return;
    }
    if (saved.size() > 1) {
        // The saved text becomes the object's code through a file request: cached under its hash,
        // set by one undo step.
        if (m_selection.currentBase && m_dataProcessor)
            m_dataProcessor->cacheFiles(CEditorDataProcessor::QueriedUserQml,
                                        {m_selection.currentBase->path()}, {fileName});
        return;
    }
    // A script of at most one blank is no script.
    clearUserQml();
}

// ---- the new-project wizard ----

CFormTemplates* CEditor::ensureTemplatesWizard()
{
    if (!m_templatesWizard) {
        m_templatesWizard = new CFormTemplates(this);
        m_templatesWizard->setWindowModality(Qt::ApplicationModal);
        // Queued: the choice is acted on once the close has finished, so that showing the wizard
        // again is not undone by the hide that ends the close.
        connect(m_templatesWizard, &CFormTemplates::closed, this, &CEditor::whenTemplatesClosed,
                Qt::QueuedConnection);
    }
    return m_templatesWizard;
}

void CEditor::newMagazine() { showTemplatesWizard(); }

void CEditor::showTemplatesWizard()
{
    CFormTemplates* wizard = ensureTemplatesWizard();
    wizard->showNormal();
    wizard->raise();
    wizard->activateWindow();
}

void CEditor::whenTemplatesClosed()
{
    const QString chosen = m_templatesWizard ? m_templatesWizard->projectFile() : QString();
    if (chosen == QLatin1String("_blank.vxa")) {
        showTemplatesWizard();
        return;
    }
    const bool answered = m_session.takeReplaceAnswered();
    if (chosen.isEmpty())
        return;
    if (answered) {
        openMagazine(chosen);
        return;
    }
    // The wizard came up without New (a block asked for in a project without pages, the
    // Templates action, a stopped open): the question New asks comes now, before the choice
    // replaces the work.
    askAndDispatch({CProjectSession::DispatchKind::Recent, chosen});
    // Cancelled: a template copy made for the choice goes again.
    if (m_session.fileName() != chosen && !m_session.hasPendingDispatch())
        removeTemplate(chosen);
}
