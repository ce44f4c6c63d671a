#pragma once

#include "CoreExport.h"

#include <QString>

// The stored form of a password: "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>",
// a salted PBKDF2-SHA256 key. The password itself is never kept; a check derives the key again
// from the stored salt and iterations and compares in constant time.
class QUILLORA_CORE_EXPORT CPasswordHash
{
public:
    // A fresh salt each time: the same password hashes to a different text.
    static QString hash(const QString& password);
    // The text has the stored form (scheme, iterations, salt and a key of the right length).
    static bool isHash(const QString& text);
    // False for a text that is not a stored form.
    static bool matches(const QString& password, const QString& storedHash);
};
