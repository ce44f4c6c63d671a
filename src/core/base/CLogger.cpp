/*
 * Installs a Qt message handler when the singleton is first used and passes QML and JavaScript
 * console output on as a signal. Messages then go to the handler that was installed before,
 * warnings through a filter first. Engine warnings take a separate path, over the connection made
 * when an engine is attached.
 */
#include "CLogger.h"

#include "CSoundSystemMessages.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlError>
#include <cstring>

namespace {

QtMessageHandler g_previousHandler = nullptr;
CSoundSystemMessages g_soundMessages;

void relayMessage(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    // console.* of QML and JavaScript arrives under the "qml" and "js" categories with the
    // source file as a URL; engine warnings come through the engine's signal instead.
    const char* category = context.category;
    if (category && context.file && (!std::strcmp(category, "qml") || !std::strcmp(category, "js")))
        emit CLogger::instance()->messageAdded(msg, QString::fromUtf8(context.file));
    const QString line = type == QtWarningMsg ? g_soundMessages.filter(msg) : msg;
    // A warning that the filter empties is dropped here, as is a message that was empty from the
    // start.
    if (g_previousHandler && !line.isEmpty())
        g_previousHandler(type, context, line);
}

} // namespace

CLogger::CLogger(QObject* parent) : QObject(parent)
{
    g_previousHandler = qInstallMessageHandler(relayMessage);
    // Forwarding to itself would make the handler recurse without end.
    if (g_previousHandler == relayMessage)
        g_previousHandler = nullptr;
}

CLogger* CLogger::instance()
{
    static CLogger* logger = new CLogger(nullptr);
    return logger;
}

void CLogger::attach(QQmlEngine* engine)
{
    if (!engine || engine->property("_quilloraLogger").toBool())
        return;
    // The mark sits on the engine itself, so a second call adds no second connection that would
    // emit each warning twice.
    engine->setProperty("_quilloraLogger", true);
    connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError>& errors) {
        for (const QQmlError& error : errors)
            emit messageAdded(error.toString(), error.url().toString());
    });
}
