#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class CInputHold;
class QProgressDialog;

// The progress dialog of the cache controller's operations (open, save): shown with a label,
// measured in percent against the operation's total when it has one, else showing activity.
// While it shows, its window's input is held (CInputHold) rather than blocked by a modal box:
// the keys typed meanwhile follow once it has closed.
class CCacheProgress : public QObject
{
    Q_OBJECT

public:
    // What the box says runs; a load's box turns to Starting once its progress is whole.
    enum class Step { ClosingProject, Loading, Starting, Saving };

    CCacheProgress();

    // The dialog shown from now on, over its parent's window; the caller owns it.
    void setDialog(QProgressDialog* dialog);
    QProgressDialog* dialog() const { return m_dialog; }

    // Shows the dialog at 0 with the step's label and lets it paint.
    void show(Step step);
    // Closes the dialog; one the window system has not shown yet closes once it has.
    void close();
    // The keys typed while it showed and not yet handed on.
    int waitingKeys() const;
    // The step that now runs, the progress as it stands.
    void setStep(Step step);
    Step step() const { return m_step; }
    // The operation's total; the progress counts against it.
    void setTotal(int total);
    void setProgress(int progress);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeIfAsked();

    QProgressDialog* m_dialog = nullptr;
    CInputHold* m_hold = nullptr;
    Step m_step = Step::Saving;
    // The total in thousands; none (0 or less) leaves nothing to measure against.
    int m_total = 1;
    // Asked to close before the window system showed the dialog.
    bool m_closeAsked = false;
    // A window system that never shows it does not keep the dialog open.
    QTimer m_closeAnyway;
};
