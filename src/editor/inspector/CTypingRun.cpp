#include "CTypingRun.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
const char* const runProperty = "typingRun";

bool isTextField(const QObject* field)
{
    return qobject_cast<const QLineEdit*>(field) || qobject_cast<const QPlainTextEdit*>(field)
           || qobject_cast<const QTextEdit*>(field) || qobject_cast<const QAbstractSpinBox*>(field);
}
} // namespace

CTypingRun::CTypingRun(QObject* parent) : QObject(parent) {}

CTypingRun* CTypingRun::watcher()
{
    // One for the process, on the GUI thread, gone with the application.
    static CTypingRun* made = new CTypingRun(QCoreApplication::instance());
    return made;
}

quint64 CTypingRun::of(QObject* field)
{
    if (!isTextField(field))
        return 0;
    static quint64 lastRun = 0;
    const quint64 run = field->property(runProperty).toULongLong();
    if (run != 0)
        return run;
    field->setProperty(runProperty, ++lastRun);
    field->removeEventFilter(watcher());
    field->installEventFilter(watcher());
    return lastRun;
}

bool CTypingRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)
        watched->setProperty(runProperty, QVariant());
    return false;
}
