#pragma once

#include <QObject>
#include <QPoint>

// Reports double clicks on the objects it watches; the events still reach them.
class CGuiEventFilter : public QObject
{
    Q_OBJECT

public:
    explicit CGuiEventFilter(QObject* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void doubleClicked(QObject* obj, QPoint pos);
};
