/*
 * Turns a password into one self-describing text and checks a guess against such a text. hash
 * draws a random salt, derives a key and joins scheme, iterations, salt and key with '$'. matches
 * has isHash vet the text first, then derives a key with the salt and iterations found in it, so a
 * text written under another iteration count still matches.
 */
#include "CPasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

constexpr int kIterations = 100000;
// A forged iteration count must not keep the program busy for hours.
constexpr int kMostIterations = 10000000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
const QLatin1String kScheme("pbkdf2-sha256");

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              kHashBytes);
}

} // namespace

QString CPasswordHash::hash(const QString& password)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The salt is filled as 32-bit words, 16 / 4 = 4 of them, so kSaltBytes has to stay a multiple
    // of 4 or its last bytes are left uninitialized.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), kSaltBytes / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, kIterations).toBase64()));
}

bool CPasswordHash::isHash(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('$'));
    // Base64 never contains '$', so a text made by hash splits into exactly four parts.
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    const auto strict = QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), strict);
    const auto key = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), strict);
    return ok && iterations > 0 && iterations <= kMostIterations && salt && !salt.decoded.isEmpty() && key
           && key.decoded.size() == kHashBytes;
}

bool CPasswordHash::matches(const QString& password, const QString& storedHash)
{
    // The reads below depend on this check: it ensures that four parts exist, that the iterations
    // are a positive number and that the key has kHashBytes bytes.
    if (!isHash(storedHash))
        return false;
    const QStringList parts = storedHash.split(QLatin1Char('$'));
    const QByteArray salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts.at(3).toLatin1());
    const QByteArray actual = derive(password, salt, parts.at(1).toInt());
    // Every byte is compared, so that the time taken tells nothing of where a guess differs.
    unsigned char difference = actual.size() == expected.size() ? 0 : 1;
    for (int i = 0; i < expected.size() && i < actual.size(); ++i)
        difference |= static_cast<unsigned char>(expected.at(i) ^ actual.at(i));
    return difference == 0;
}
