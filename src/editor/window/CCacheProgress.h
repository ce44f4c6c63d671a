#pragma once

#include <QString>

class QProgressDialog;

// The progress dialog of the cache controller's operations (open, save): shown with a label,
// measured in percent against the operation's total when it has one, else showing activity.
class CCacheProgress
{
public:
    // The dialog shown from now on; the caller owns it.
    void setDialog(QProgressDialog* dialog) { m_dialog = dialog; }
    QProgressDialog* dialog() const { return m_dialog; }

    // Shows the dialog at 0 with its label and lets it paint.
    void show(const QString& label);
    void close();
    // A new label for the step that now runs, the progress as it stands.
    void setLabel(const QString& label);
    // The operation's total; the progress counts against it.
    void setTotal(int total);
    void setProgress(int progress);

private:
    QProgressDialog* m_dialog = nullptr;
    // The total in thousands; none (0 or less) leaves nothing to measure against.
    int m_total = 1;
};
