#include "CCacheProgress.h"

#include "CInputHold.h"

#include <QCoreApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QWindow>

namespace {

constexpr int paintWaitMs = 100;
constexpr int closeAnywayMs = 2000;

// The label of each step, in the order of CCacheProgress::Step.
const char* const kStepLabels[] = {
    QT_TRANSLATE_NOOP("CEditor", "Closing the open project"),
    QT_TRANSLATE_NOOP("CEditor", "Loading"),
    QT_TRANSLATE_NOOP("CEditor", "Starting"),
    QT_TRANSLATE_NOOP("CEditor", "Saving"),
};

QString labelOf(CCacheProgress::Step step) { return QCoreApplication::translate("CEditor", kStepLabels[int(step)]); }

} // namespace

CCacheProgress::CCacheProgress()
{
    m_closeAnyway.setSingleShot(true);
    m_closeAnyway.setInterval(closeAnywayMs);
    connect(&m_closeAnyway, &QTimer::timeout, this, &CCacheProgress::closeIfAsked);
}

void CCacheProgress::setDialog(QProgressDialog* dialog)
{
    m_closeAsked = false;
    m_closeAnyway.stop();
    if (m_hold) {
        m_hold->release();
        m_hold->deleteLater();
        m_hold = nullptr;
    }
    m_dialog = dialog;
    if (!dialog)
        return;
    // The keyboard stays with the window, which holds the keys: a modal box made Qt drop the keys
    // the window system still gave the window, and a box that takes the keyboard gives it back to
    // nobody for a moment when it goes, when the window system drops the keys typed.
    dialog->setWindowModality(Qt::NonModal);
    dialog->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    m_hold = new CInputHold(dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr, dialog, this);
}

int CCacheProgress::waitingKeys() const { return m_hold ? m_hold->waitingKeys() : 0; }

void CCacheProgress::show(Step step)
{
    m_closeAsked = false;
    m_closeAnyway.stop();
    setStep(step);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setValue(0);
    m_hold->hold();
    m_dialog->show();
    QCoreApplication::processEvents(QEventLoop::AllEvents, paintWaitMs);
}

void CCacheProgress::close()
{
    // A modal dialog asks for the keyboard once the window system has put it on the screen. One
    // closed before that (a quick save on a busy machine) still asked for it when it came: the
    // keyboard went to a window nobody sees and the author's keys were lost. So it closes once
    // it has been shown.
    m_closeAsked = true;
    QWindow* window = m_dialog->windowHandle();
    if (m_dialog->isVisible() && window && !window->isExposed()) {
        window->installEventFilter(this);
        m_closeAnyway.start();
        return;
    }
    closeIfAsked();
}

void CCacheProgress::closeIfAsked()
{
    if (!m_closeAsked)
        return;
    m_closeAsked = false;
    m_closeAnyway.stop();
    m_dialog->close();
    m_hold->release();
}

bool CCacheProgress::eventFilter(QObject* watched, QEvent* event)
{
    // Closed after the window has taken its expose event, not inside it.
    if (m_closeAsked && event->type() == QEvent::Expose && m_dialog && watched == m_dialog->windowHandle())
        QMetaObject::invokeMethod(this, &CCacheProgress::closeIfAsked, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void CCacheProgress::setStep(Step step)
{
    m_step = step;
    m_dialog->setLabelText(labelOf(step));
}

void CCacheProgress::setTotal(int total)
{
    m_total = total / 1000;
    // Without a total there is nothing to measure against: the dialog only shows activity.
    if (m_total <= 0)
        m_dialog->setRange(0, 0);
    else
        m_dialog->setRange(0, 100);
}

void CCacheProgress::setProgress(int progress)
{
    if (m_total <= 0) {
        m_dialog->setRange(0, 0);
        return;
    }
    const int value = (progress / 10) / m_total;
    if (value < 100) {
        m_dialog->setValue(value);
        return;
    }
    if (m_step == Step::Loading)
        setStep(Step::Starting);
    m_dialog->setValue(100);
}
