#include "CCacheProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {

constexpr int paintWaitMs = 100;

} // namespace

void CCacheProgress::show(const QString& label)
{
    m_dialog->setLabelText(label);
    m_dialog->setCancelButton(nullptr);
    m_dialog->setValue(0);
    m_dialog->open();
    QCoreApplication::processEvents(QEventLoop::AllEvents, paintWaitMs);
}

void CCacheProgress::close() { m_dialog->close(); }

void CCacheProgress::setLabel(const QString& label) { m_dialog->setLabelText(label); }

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
    if (m_dialog->labelText() == QCoreApplication::translate("CEditor", "Loading"))
        m_dialog->setLabelText(QCoreApplication::translate("CEditor", "Starting"));
    m_dialog->setValue(100);
}
