/*
 * Builds cache paths by joining the folder, a content hash and an ending, and returns an empty
 * string when a part is unusable, so callers must test for that. Most names go through inCache,
 * which checks the folder and the hash; a caller's suffix is checked before it gets there.
 */
#include "CCacheNames.h"

#include "CAppPaths.h"

namespace {

// A slash or backslash would start another folder, a colon can name a drive on Windows, and a zero
// character would end the name early in system calls.
bool isSafeSuffix(const QString& suffix)
{
    return !suffix.contains(QLatin1Char('/')) && !suffix.contains(QLatin1Char('\\'))
           && !suffix.contains(QLatin1Char(':')) && !suffix.contains(QChar(0));
}

} // namespace

// The closing slash lets the other methods simply append. An empty path stays empty, because
// adding a slash would turn "no cache" into the root folder.
CCacheNames::CCacheNames(const QString& cachePath) : m_cachePath(cachePath)
{
    if (!m_cachePath.isEmpty() && !m_cachePath.endsWith(QLatin1Char('/')))
        m_cachePath += QLatin1Char('/');
}

bool CCacheNames::isValidHash(const QByteArray& hash)
{
    if (hash.size() != 32)
        return false;
    for (const char c : hash) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

QString CCacheNames::inCache(const QByteArray& hash, const QString& rest) const
{
    if (m_cachePath.isEmpty() || !isValidHash(hash))
        return QString();
    return m_cachePath + QString::fromLatin1(hash) + rest;
}

QString CCacheNames::cachedCopy(const QByteArray& hash, const QString& suffix) const
{
    if (!isSafeSuffix(suffix))
        return QString();
    return inCache(hash, QLatin1Char('.') + suffix);
}

QString CCacheNames::modelFolder(const QByteArray& hash) const { return inCache(hash, QString()); }

QString CCacheNames::preview(const QString& cachedCopy)
{
    return cachedCopy.isEmpty() ? QString() : cachedCopy + QStringLiteral(".jpg");
}

QString CCacheNames::frame(const QByteArray& hash, int number) const
{
    if (number < 0)
        return QString();
    // Frame 7 ends in ".converted.0000000007.jpeg". Ten digits hold the largest 32-bit int, so
    // sorting by name equals sorting by number.
    return inCache(hash, QStringLiteral(".converted.%1.jpeg").arg(number, 10, 10, QLatin1Char('0')));
}

// The hash stands last here, so inCache cannot build the name and its checks are repeated.
QString CCacheNames::pdfMarker(const QByteArray& hash) const
{
    if (!isValidHash(hash) || m_cachePath.isEmpty())
        return QString();
    return m_cachePath + QStringLiteral("success.pdf_to_jpeg.") + QString::fromLatin1(hash);
}

QString CCacheNames::videoMarker(const QByteArray& hash) const
{
    if (!isValidHash(hash) || m_cachePath.isEmpty())
        return QString();
    return m_cachePath + QStringLiteral("success.video_to_jpeg.") + QString::fromLatin1(hash);
}

QString CCacheNames::snapshot(const QByteArray& hash, const QString& suffix) const
{
    // Lower case, like the cached copy's suffix, so "<copy>.jpeg" finds it on a
    // case-sensitive file system.
    if (!isSafeSuffix(suffix))
        return QString();
    return inCache(hash, QLatin1Char('.') + suffix.toLower() + QStringLiteral(".jpeg"));
}

QString CCacheNames::pdfCopy(const QByteArray& hash) const { return inCache(hash, QStringLiteral(".pdf")); }

QString CCacheNames::reencodedVideoTemp(const QByteArray& hash) const
{
    return inCache(hash, QStringLiteral(".mp4.temp"));
}

QString CCacheNames::resolveReadBack(const QString& name) const
{
    if (m_cachePath.isEmpty())
        return QString();
    return CAppPaths::resolveIn(m_cachePath, name);
}

bool CCacheNames::isInside(const QString& path) const
{
    return !m_cachePath.isEmpty() && !path.isEmpty() && CAppPaths::isInside(m_cachePath, path);
}
