#pragma once

#include "CoreExport.h"

#include <QString>
#include <QStringView>

// Reads the compact JSON that QJsonDocument writes, step by step and without building a
// document: a project holds thousands of script entries, and a document per entry cost a load
// more than the entries themselves. It knows only a plain part of JSON, where its reading
// cannot differ from QJsonDocument's: objects, arrays, whitespace, strings of characters
// outside the surrogate range (escapes \" \\ \/ \b \f \n \r \t and \u of such characters),
// integers of at most fifteen digits without a minus zero, true, false and null. At anything
// else, valid JSON or not, the step fails and every later step fails too: the caller then reads
// the text with QJsonDocument, which alone decides what is malformed.
class QUILLORA_CORE_EXPORT CJsonCursor
{
public:
    explicit CJsonCursor(QStringView text) : m_text(text) {}

    bool failed() const { return m_failed; }
    // True when only whitespace is left.
    bool atEnd();
    // The first character of the next value, after whitespace; null at the end or after a
    // failure.
    QChar peek();

    bool enterObject();
    bool enterArray();
    // The key of the next member of the object entered last, with its colon: a view into the
    // text, so a key with escapes is not plain. False after the closing brace, which it takes,
    // or on failure.
    bool nextMember(QStringView* key);
    // True when another item of the array entered last follows. False after the closing
    // bracket, which it takes, or on failure.
    bool nextItem();

    bool readString(QString* text);
    bool readInteger(qint64* number);
    bool readBool(bool* value);
    bool readNull();

private:
    bool fail();
    void skipSpace();
    bool take(char expected);
    // After a member or an item: a comma, or the closing character.
    bool next(char closing);

    QStringView m_text;
    qsizetype m_at = 0;
    bool m_failed = false;
    // No member or item read yet in the innermost object or array.
    bool m_first = false;
};
