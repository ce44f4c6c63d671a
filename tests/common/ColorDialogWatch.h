#pragma once

// Waiting for the colour dialog that a control opens modally, in tests.

#include "CColorDialog.h"

#include <QApplication>
#include <QTimer>

#include <functional>

namespace ColorDialogWatch {

// The colour dialog on screen, if one is.
inline CColorDialog* openDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CColorDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Runs `check` on the colour dialog once it is open, then closes it.
inline void whenDialogOpens(std::function<void(CColorDialog*)> check)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, check] {
        if (CColorDialog* dialog = openDialog()) {
            timer->stop();
            timer->deleteLater();
            check(dialog);
            dialog->close();
        }
    });
    timer->start();
}

} // namespace ColorDialogWatch
