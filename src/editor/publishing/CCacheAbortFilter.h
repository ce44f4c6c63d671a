#pragma once

#include <QObject>

#include <functional>

// Sits on the cache progress dialog. The dialog is modal and holds the keyboard, and its own
// Escape would only hide it while the work goes on: Escape instead aborts the running
// operation (the editor's abort step, which knows what follows an abort), and is always consumed
// so that the dialog stays until its road closes it.
class CCacheAbortFilter : public QObject
{
    Q_OBJECT

public:
    CCacheAbortFilter(std::function<bool()> abort, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<bool()> m_abort;
};
