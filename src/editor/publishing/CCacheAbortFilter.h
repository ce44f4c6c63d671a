#pragma once

#include <QObject>
#include <QPointer>

class CCacheController;

// Sits on the cache progress dialog. The dialog is modal and holds the keyboard, and its own
// Escape would only hide it while the work goes on: Escape instead aborts the running
// operation, and is always consumed so that the dialog stays until its road closes it.
class CCacheAbortFilter : public QObject
{
    Q_OBJECT

public:
    CCacheAbortFilter(CCacheController* controller, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<CCacheController> m_controller;
};
