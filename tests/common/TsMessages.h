/*
 * Streams once through a translation file and collects the messages of the context asked for. A
 * single Message serves as buffer: a message's start tag clears it, the child elements fill it,
 * and the end tag copies it to the result if the current context matches.
 */
#pragma once

// Reading one context of a Qt Linguist .ts file, for the tests that check translations.

#include <QFile>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

namespace TsMessages {

struct Message
{
    QString source;
    QString comment;
    QString translation;
    // True only when the translation element carries no type attribute; a message without a
    // translation element stays unfinished.
    bool finished = false;
};

// The messages of one context of a .ts file; `error` is set when the file cannot be read.
inline QVector<Message> readContext(const QString& path, const QString& context, QString* error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString currentContext;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("context")) {
                // Forgets the previous name, so nothing is credited to the old context before the
                // new one is named.
                currentContext.clear();
            } else if (xml.name() == QLatin1String("name")) {
                currentContext = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                message = Message();
            } else if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.finished = type.isEmpty();
                // Plural forms sit in child elements; the default mode would raise an error on
                // them, while this one joins their texts.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && currentContext == context) {
            messages.append(message);
        }
    }
    // A parse error also ends the loop, so the messages read before it are still returned. On
    // success `error` is left untouched: pass it in empty.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

} // namespace TsMessages
