/*
 * Edits one script of the project's cache beside a log pane that shows what the user's QML
 * reports. setQmlFileName chooses the script and saveFile writes it under a derived name; both get
 * their path from cacheFileOf. They share m_fileName, so unsaved edits have to be settled before
 * it changes. Logger messages gather in m_pendingLog and reach the pane through a queued flushLog.
 */
#include "CQmlEditor.h"

#include "CAceCodeEditor.h"
#include "CAppPaths.h"
#include "CEditor.h"
#include "CLogger.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QtDebug>

CQmlEditor::CQmlEditor(QWidget* parent)
    : CQmlEditor(QUrl(QStringLiteral("qrc:/qml/AceEditor.qml")), parent)
{
}

CQmlEditor::CQmlEditor(const QUrl& scene, QWidget* parent)
    : CCodeEditor(scene, parent), m_cacheUrl(CAppPaths::cacheUrl())
{
    setWindowTitle(tr("User Script Editor"));
    auto* saveAndRun = new QAction(tr("Save and Run"), this);
    saveAndRun->setShortcut(QKeySequence::fromString(QStringLiteral("Ctrl+B"), QKeySequence::NativeText));
    // Adding the action to the widget is what makes its shortcut work, as no menu or toolbar holds
    // it.
    addAction(saveAndRun);
    connect(saveAndRun, &QAction::triggered, this, &CQmlEditor::saveFile);

    m_log = new QPlainTextEdit(this);
    m_log->setObjectName(QStringLiteral("logPane"));
    m_log->setReadOnly(true);
    m_log->setStyleSheet(QStringLiteral("background-color:#333;"));
    m_log->setMinimumWidth(400);
    m_log->setMaximumWidth(400);

    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Takes up the free width while the code view is hidden, keeping the search box and log at the
    // right edge; setIsEnabled collapses it when the view is shown.
    m_spacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_layout->addWidget(codeView());
    m_layout->addItem(m_spacer);
    auto* side = new QVBoxLayout();
    QWidget* search = codeView()->searchWidget();
    // Matches the log's fixed width, so the log's limits must be set before this.
    search->setMaximumWidth(m_log->maximumWidth());
    side->addWidget(search);
    side->addWidget(m_log);
    m_layout->addLayout(side);

    connect(CLogger::instance(), &CLogger::messageAdded, this, &CQmlEditor::onLoggerMessage);
    if (CEditor* editor = CEditor::instance())
        connect(editor, &CEditor::playModeChanged, this, &CQmlEditor::hideOrShowOnPlaymode);
}

QString CQmlEditor::cacheFileOf(const QString& name) const
{
    // An empty result means the name was refused; callers pass it on as an empty path, and
    // saveFile then shows the bare name in its message.
    const QString path = CAppPaths::resolveInCache(name);
    if (path.isEmpty())
        qWarning() << Q_FUNC_INFO << "refused the code file name of" << m_objectPath << ":" << name;
    return path;
}

bool CQmlEditor::saveFile()
{
    clearLog();
    // The suffix is added to the whole name, so "a.qml" is saved as "a.qml-new.qml" and the opened
    // file is not the target.
    const QString target = cacheFileOf(m_fileName + QStringLiteral("-new.qml"));
    if (!saveFileImpl(target, m_blankToggle)) {
        m_log->appendPlainText(tr("Unable to save %1: %2").arg(target.isEmpty() ? m_fileName : target, lastSaveError()));
        return false;
    }
    codeView()->setModified(false);
    // Flipped only after a successful save, so consecutive successful saves pass alternating
    // values and a retry after a failure passes the same one.
    m_blankToggle = !m_blankToggle;
    return true;
}

void CQmlEditor::setQmlFileName(const QString& fileName, const QString& objectPath)
{
    // Must run while m_fileName still names the old script, because a save from here builds its
    // target from that member.
    askForSave();
    clearLog();
    m_objectPath = objectPath;
    m_fileName = fileName;
    // No code yet: nothing to read and nothing to warn about.
    openFileImpl(fileName.isEmpty() ? QString() : cacheFileOf(fileName));
}

void CQmlEditor::askForSave()
{
    if (!isModified())
        return;
    QMessageBox box(QMessageBox::Question, QStringLiteral("User Script Editor"),
                    tr("<h3>Save the changes in Code Editor?</h3>"), QMessageBox::Save | QMessageBox::Discard);
    box.button(QMessageBox::Save)->setText(tr("Yes"));
    box.button(QMessageBox::Discard)->setText(tr("No"));
    if (box.exec() == QMessageBox::Save) {
        saveFile();
        return;
    }
    codeView()->setModified(false);
    codeView()->clearText();
}

void CQmlEditor::hideEvent(QHideEvent* event)
{
    // Any hiding of the widget comes through here, so entering play mode with unsaved edits asks
    // the question as well.
    askForSave();
    CCodeEditor::hideEvent(event);
}

void CQmlEditor::clearLog()
{
    // Waiting lines go too; otherwise a flush already queued would write old messages into the
    // cleared pane.
    m_pendingLog.clear();
    m_log->clear();
}

void CQmlEditor::onLoggerMessage(const QString& msg, const QString& file)
{
    // Only messages whose source is a QML file under the cache address are shown; the editor's own
    // QML and other modules stay out.
    if (!file.contains(m_cacheUrl) || !file.contains(QLatin1String(".qml")))
        return;
    QString shown = msg;
    // Strips the cache address from the text, so the user reads a short relative name.
    m_pendingLog << shown.remove(m_cacheUrl);
    // User QML can log in a loop: the lines of one event-loop turn are appended together.
    if (m_pendingLog.size() == 1)
        QMetaObject::invokeMethod(this, &CQmlEditor::flushLog, Qt::QueuedConnection);
}

void CQmlEditor::flushLog()
{
    // Happens when clearLog ran after the flush was queued, or when an earlier flush already took
    // the lines of a second one.
    if (m_pendingLog.isEmpty())
        return;
    m_log->appendPlainText(m_pendingLog.join(QLatin1Char('\n')));
    m_pendingLog.clear();
}

void CQmlEditor::hideOrShowOnPlaymode(bool playmode)
{
    if (playmode)
        hide();
    else if (m_shown)
        show();
}

void CQmlEditor::setIsEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        m_spacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
    else
        m_spacer->changeSize(1, 1, QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt requires this after changeSize; the layout would otherwise go on using the spacer's old
    // size.
    m_layout->invalidate();
    codeView()->setVisible(enabled);
    // The view takes its room once the layout has run with the new spacer. A queued step, not an
    // event loop inside this setter: the main window calls it while the current object changes,
    // and a selection arriving meanwhile would get the previous object's script file.
    QTimer::singleShot(0, this, [this] { codeView()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding); });
}
