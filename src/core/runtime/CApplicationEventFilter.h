#pragma once

#include "CoreExport.h"

#include <QObject>
#include <QUrl>

// Installed on the application: turns file-open requests into signals and reports mouse
// presses outside the live view. It never consumes an event.
class QUILLORA_CORE_EXPORT CApplicationEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit CApplicationEventFilter(QObject* parent = nullptr);

signals:
    void fileEvent(const QString& file);
    void urlEvent(const QUrl& url);
    void pressedOutOfQuickView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
