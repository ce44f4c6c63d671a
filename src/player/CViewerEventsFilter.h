#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

class CPointersModel;

// Watches the player's window: feeds the pointers model, ends the stand-alone player on
// Escape and turns URL-open requests into a signal. It never stops an event.
class CViewerEventsFilter : public QObject
{
    Q_OBJECT

public:
    explicit CViewerEventsFilter(QObject* parent = nullptr);

    void setPointersModel(CPointersModel* model);

signals:
    void incomingURL(const QString& path);

public slots:
    void handleURL(const QUrl& url);
    void backButtonSlot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_previousType = 0;
    bool m_pressed = false;
    int m_pressX = 0;
    int m_pressY = 0;
    QPointer<CPointersModel> m_pointers;
};
