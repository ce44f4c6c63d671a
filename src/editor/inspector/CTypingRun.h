#pragma once

#include <QObject>

// The runs of keystrokes in the inspector's text fields. A run lasts while the author types into
// one field and ends when the focus leaves it; the edits of one run make one undo step.
class CTypingRun : public QObject
{
    Q_OBJECT

public:
    // The run `field` is in, begun now when it is in none; 0 for a control that is not a text
    // field (numbers and colours merge by their own rule).
    static quint64 of(QObject* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CTypingRun(QObject* parent);
    static CTypingRun* watcher();
};
