#pragma once

#include <QObject>
#include <QPointer>

class CScriptEngine;
class QImage;
class QWidget;

// Answers what a project's scripts ask of the program: printing the page on the default
// printer, choosing a photo or video file, quitting.
class PlayerRequests : public QObject
{
    Q_OBJECT

public:
    PlayerRequests(CScriptEngine* engine, QObject* parent = nullptr);

    // The answer a pick gets instead of the file dialog (tests); empty: the dialog.
    void setPickAnswer(const QString& path) { m_pickAnswer = path; }

private:
    void print(const QImage& page);
    void pick(int kind);

    QPointer<CScriptEngine> m_engine;
    QString m_pickAnswer;
};
