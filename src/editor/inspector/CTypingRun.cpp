#include "CTypingRun.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
const char* const runProperty = "typingRun";

// Runs are numbered as they begin; those up to this one have ended.
quint64 lastRun = 0;
quint64 lastEnded = 0;

bool isTextField(const QObject* field)
{
    return qobject_cast<const QLineEdit*>(field) || qobject_cast<const QPlainTextEdit*>(field)
           || qobject_cast<const QTextEdit*>(field) || qobject_cast<const QAbstractSpinBox*>(field);
}

bool isUndoOrRedo(const QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}
} // namespace

CTypingRun::CTypingRun(QObject* parent) : QObject(parent) {}

CTypingRun* CTypingRun::watcher()
{
    // One for the process, on the GUI thread, gone with the application.
    static CTypingRun* made = new CTypingRun(QCoreApplication::instance());
    return made;
}

void CTypingRun::watch(QObject* field)
{
    if (!isTextField(field))
        return;
    field->removeEventFilter(watcher());
    field->installEventFilter(watcher());
}

quint64 CTypingRun::of(QObject* field)
{
    if (!isTextField(field))
        return 0;
    const quint64 run = field->property(runProperty).toULongLong();
    if (run > lastEnded)
        return run;
    field->setProperty(runProperty, ++lastRun);
    watch(field);
    return lastRun;
}

void CTypingRun::endAll() { lastEnded = lastRun; }

bool CTypingRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
        watched->setProperty(runProperty, QVariant());
    // Not claimed by the field, the keys reach the window's Undo and Redo; the press itself is
    // kept from the field, which would otherwise undo by its own history when the editor has
    // nothing to undo.
    if (isUndoOrRedo(event)) {
        event->ignore();
        return true;
    }
    return false;
}
