#pragma once

#include "CFileStamp.h"
#include "CPackageArchive.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The work of the cache controller's operations. `plan*` runs on the GUI thread before an
// operation starts and gives its total in bytes; the jobs run on the worker thread and touch
// nothing but files and, to check a loaded model, a private project of their own.
class QUILLORA_CORE_EXPORT CCacheJobs
{
    Q_DECLARE_TR_FUNCTIONS(CCacheJobs)

public:
    struct Result
    {
        bool ok = false;
        QString error;       // why the operation failed
        QStringList errors;  // reading errors of a load (skipped members, unknown names)
        QString discarded;   // what a failed load unpacked, to remove once it has answered
        CFileStamp stamp;    // the package as a save wrote it or a load read it
        bool targetChanged = false; // a save found its target changed and wrote nothing
    };

    struct Plan
    {
        qint64 total = 0;
        QList<CPackageArchive::Member> members; // what a save packs, a load unpacks or an import copies
        QString error;                          // set when the operation cannot start
    };

    // The disk that holds a folder: its free bytes and the size of its blocks, each negative
    // when not known.
    struct Disk
    {
        qint64 available = -1;
        qint64 blockSize = -1;
    };

    // What an unpacking of `members` takes on the disk: each member in whole blocks of
    // `blockSize` (bytes when not known), a block for each folder they make, and a margin.
    static qint64 spaceOnDisk(const QList<CPackageArchive::Member>& members, qint64 blockSize);

    static Plan planCleanup(const QString& cacheFolder);
    static Plan planSave(const QString& cacheFolder);
    static Plan planLoad(const QString& package);
    static Plan planImport(const QString& source, const QStringList& names);

    // Why `members` of `source` cannot be written into `cacheFolder` on `disk` (free space not
    // known: never refused); empty when they fit.
    static QString roomProblem(const QString& source, const QString& cacheFolder,
                               const QList<CPackageArchive::Member>& members, const Disk& disk);

    static Result cleanup(const QString& cacheFolder, const CPackageArchive::Control& control);
    // A save with a stamp of its target leaves the target as it is when it has changed since,
    // up to the moment ours would replace it (targetChanged): the question is the caller's.
    static Result save(const QString& cacheFolder, const QList<CPackageArchive::Member>& members,
                       const QString& target, const CPackageArchive::Control& control,
                       const CFileStamp& unchangedSince = CFileStamp());
    // With `stamp`, the package is stamped from the bytes the unpacking reads, with what the disk
    // told of it when it was opened: a file written over it meanwhile is then found changed at
    // the next save, rather than taken for what was opened.
    static Result load(const QString& package, const QString& cacheFolder,
                       const CPackageArchive::Control& control, bool stamp = false);
    // The model check of a load, on the model file of an unpacked folder: refuses a newer format
    // or an unreadable model (the text is returned, empty when it passes); adds unknown property
    // names to `errors`. It runs on the worker, reading into a private project, so a slow or
    // hostile model never stalls a window; inflation stops on an abort.
    static QString checkUnpackedModel(const QString& folder, const CPackageArchive::Control& control,
                                      QStringList* errors);
    static Result import(const QString& source, const QList<CPackageArchive::Member>& members,
                         const QString& cacheFolder, const CPackageArchive::Control& control);

    // The file of the session lock, which a clean-up keeps.
    static QString lockFileName() { return QStringLiteral(".session.lock"); }
    // True when `source` is a bare model file whose folder holds the members.
    static bool isModelFile(const QString& source);
};
