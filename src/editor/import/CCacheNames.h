#pragma once

#include <QByteArray>
#include <QString>

// Names of the files the import writes into the cache folder, all made from a content hash.
// A name built here lies inside the cache folder by construction: the hash must be 32
// lower-case hex characters and a suffix may hold no separator, else the name is empty.
// Names read back from stored data go through resolveReadBack/isInside before use.
class CCacheNames
{
public:
    // `cachePath`: the cache folder, read once per run on the GUI thread.
    explicit CCacheNames(const QString& cachePath = QString());

    const QString& cachePath() const { return m_cachePath; }

    static bool isValidHash(const QByteArray& hash);

    // "<hash>.<suffix>"
    QString cachedCopy(const QByteArray& hash, const QString& suffix) const;
    // "<hash>": the folder of a 3D model, which keeps its file name and the files it refers to.
    QString modelFolder(const QByteArray& hash) const;
    // The cached copy's name followed by ".jpg".
    static QString preview(const QString& cachedCopy);
    // "<hash>.converted.<ten-digit number>.jpeg"
    QString frame(const QByteArray& hash, int number) const;
    QString pdfMarker(const QByteArray& hash) const;
    QString videoMarker(const QByteArray& hash) const;
    // "<hash>.<lower-case suffix>.jpeg", beside the cached copy of that suffix.
    QString snapshot(const QByteArray& hash, const QString& suffix) const;
    QString pdfCopy(const QByteArray& hash) const;
    QString reencodedVideoTemp(const QByteArray& hash) const;

    // A file name taken from stored data, as a path in the cache folder; empty when it
    // would leave the folder.
    QString resolveReadBack(const QString& name) const;
    // A full path taken from stored data: true when it lies in the cache folder.
    bool isInside(const QString& path) const;

private:
    QString inCache(const QByteArray& hash, const QString& rest) const;

    QString m_cachePath;
};
