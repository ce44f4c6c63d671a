#pragma once

#include <QObject>

// The runs of keystrokes in the text and number fields of the inspector and the Actions panel. A
// run lasts while the author types into one field and ends when the focus leaves it; the edits of
// one run make one undo step.
class CTypingRun : public QObject
{
    Q_OBJECT

public:
    // The run `field` is in, begun now when it is in none; 0 for a control that takes no typing
    // (a check box, a list, a colour).
    static quint64 of(QObject* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CTypingRun(QObject* parent);
    static CTypingRun* watcher();
};
