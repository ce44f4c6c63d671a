#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>

// Authenticated encryption of short texts with a secret given by the author's script:
// AES-256-GCM, the key derived by PBKDF2-HMAC-SHA256 over a random salt, a random nonce per
// text. The result is Base64(salt ‖ nonce ‖ ciphertext ‖ tag), so the same text and secret
// never give the same result twice and any change to it fails the tag check.
class QUILLORA_CORE_EXPORT CStringCipher
{
public:
    static constexpr int iterations = 100000;
    static constexpr int saltSize = 16;
    static constexpr int nonceSize = 12;
    static constexpr int tagSize = 16;
    static constexpr int keySize = 32;

    // Empty, with `error` set, for an empty secret or a failure of the cipher.
    static QString encrypt(const QString& text, const QString& secret, QString* error = nullptr);
    // Empty, with `error` set, for an empty secret, text that is not ours, a damaged text or
    // a wrong secret (the last two cannot be told apart).
    static QString decrypt(const QString& encrypted, const QString& secret, bool* ok, QString* error = nullptr);

private:
    static QByteArray deriveKey(const QString& secret, const QByteArray& salt);
};
