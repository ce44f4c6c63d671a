/*
 * Turns a text and a secret into one self-contained Base64 string and back, using OpenSSL's EVP
 * interface. Encryption draws a fresh salt and nonce, derives the key from secret and salt, and
 * packs both in front of the ciphertext with the tag behind; decryption cuts the pieces out at the
 * same fixed offsets and derives the same key again. The two directions must therefore agree on
 * the sizes, the iteration count and the order of the parts.
 */
#include "CStringCipher.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <memory>
#include <openssl/evp.h>

namespace {

// Lets unique_ptr free the OpenSSL context on every return path.
struct ContextFree
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

// The size must be a multiple of 4, since whole 32-bit words are filled: 12 bytes take 3 words,
// while 14 would leave the last two bytes uninitialized.
QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(bytes.data()),
                                         reinterpret_cast<quint32*>(bytes.data()) + size / 4);
    return bytes;
}

unsigned char* bytesOf(QByteArray& data) { return reinterpret_cast<unsigned char*>(data.data()); }
const unsigned char* bytesOf(const QByteArray& data) { return reinterpret_cast<const unsigned char*>(data.constData()); }

// Reasons for the script log, like every action's reason; never with a value in them.
void setError(QString* error, const char* text)
{
    if (error)
        *error = QString::fromLatin1(text);
}

} // namespace

// The iteration count and sizes are not stored in the result, so changing one makes strings
// encrypted earlier undecryptable.
QByteArray CStringCipher::deriveKey(const QString& secret, const QByteArray& salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, secret.toUtf8(), salt, iterations, keySize);
}

QString CStringCipher::encrypt(const QString& text, const QString& secret, QString* error)
{
    static_assert(saltSize % 4 == 0 && nonceSize % 4 == 0, "random sizes are whole words");
    if (secret.isEmpty()) {
        setError(error, "the secret is empty");
        return QString();
    }
    const QByteArray salt = randomBytes(saltSize);
    const QByteArray nonce = randomBytes(nonceSize);
    const QByteArray key = deriveKey(secret, salt);
    const QByteArray plain = text.toUtf8();
    // GCM does not pad, so the ciphertext is as long as the text; the 16 spare bytes are cut off
    // again below.
    QByteArray cipher(plain.size() + 16, Qt::Uninitialized);
    QByteArray tag(tagSize, Qt::Uninitialized);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The order matters: the cipher is chosen first, then the nonce length, then key and nonce are
    // set, and the tag can be read only after the final step. The && chain stops at the first
    // failure.
    const bool done = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) == 1
        && EVP_EncryptUpdate(context.get(), bytesOf(cipher), &length, bytesOf(plain), plain.size()) == 1
        && EVP_EncryptFinal_ex(context.get(), bytesOf(cipher) + length, &finalLength) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) == 1;
    if (!done) {
        setError(error, "the text could not be encrypted");
        return QString();
    }
    cipher.truncate(length + finalLength);
    // "abc" gives 16 + 12 + 3 + 16 = 47 bytes, or 64 Base64 characters.
    return QString::fromLatin1((salt + nonce + cipher + tag).toBase64());
}

// The ok pointer must not be null, as it is written at once; error may be null.
QString CStringCipher::decrypt(const QString& encrypted, const QString& secret, bool* ok, QString* error)
{
    *ok = false;
    if (secret.isEmpty()) {
        setError(error, "the secret is empty");
        return QString();
    }
    // Blanks around the text are trimmed; the flag makes a foreign character inside it an error,
    // where the default would skip it.
    const auto decoded = QByteArray::fromBase64Encoding(encrypted.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray data = decoded.decoded;
    // The minimum of 44 bytes is an encrypted empty text; anything shorter would make the
    // ciphertext length below negative.
    if (!decoded || data.size() < saltSize + nonceSize + tagSize) {
        setError(error, "the text is not an encrypted string");
        return QString();
    }
    const QByteArray salt = data.left(saltSize);
    const QByteArray nonce = data.mid(saltSize, nonceSize);
    const QByteArray cipher = data.mid(saltSize + nonceSize, data.size() - saltSize - nonceSize - tagSize);
    QByteArray tag = data.right(tagSize);
    const QByteArray key = deriveKey(secret, salt);
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    int finalLength = 0;
    // The expected tag has to be set before the final step, which compares it. Until that succeeds
    // the bytes in plain are unverified, so a failure returns none of them.
    const bool done = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytesOf(key), bytesOf(nonce)) == 1
        && EVP_DecryptUpdate(context.get(), bytesOf(plain), &length, bytesOf(cipher), cipher.size()) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) == 1
        && EVP_DecryptFinal_ex(context.get(), bytesOf(plain) + length, &finalLength) == 1;
    if (!done) {
        setError(error, "the text is damaged or the secret is wrong");
        return QString();
    }
    plain.truncate(length + finalLength);
    *ok = true;
    return QString::fromUtf8(plain);
}
