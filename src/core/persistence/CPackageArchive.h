#pragma once

#include "CoreExport.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class CFileStamp;

// Project packages (".vxa", ".vxc" and the default package "data"): ZIP archives of the cache
// folder whose members are stored uncompressed. Everything here is static and reentrant; the
// cache controller calls it on its worker thread, the resource manager on the caller's.
class QUILLORA_CORE_EXPORT CPackageArchive
{
    Q_DECLARE_TR_FUNCTIONS(CPackageArchive)

public:
    static constexpr int maxEntries = 100000;
    static constexpr qint64 maxUnpackedSize = qint64(32) << 30;
    static constexpr qint64 chunkSize = qint64(1) << 20;

    // Shared with the thread that waits: `done` grows by the bytes processed, `abort` is
    // polled once per chunk at least. Both may be null.
    struct Control
    {
        const std::atomic<bool>* abort = nullptr;
        std::atomic<qint64>* done = nullptr;
        bool aborted() const { return abort && abort->load(); }
        void advance(qint64 bytes) const
        {
            if (done)
                done->fetch_add(bytes);
        }
    };

    struct Member
    {
        QString name; // relative path with "/" separators
        qint64 size = 0;
    };

    // False for the cache files a package never holds: the session lock, the autosave, the
    // import pipeline's files and markers, and every temporary on its way to another name
    // (QSaveFile's, ".part" copies, SQLite's journals), wherever a writer may have it open.
    static bool isPackedName(const QString& relativePath);
    // Why a member name must not be unpacked (absolute, drive, backslash, "..", control
    // characters, symbolic link); empty when it may.
    static QString entryProblem(const QString& name, bool isSymbolicLink);

    // The regular files of `folder` that belong in a package, sorted by name. Symbolic links
    // are neither listed nor followed.
    static QList<Member> folderMembers(const QString& folder);

    // Writes `members` of `folder` into `target` through a QSaveFile: the target is replaced
    // only when everything was written. False with `error` set on failure or abort. `written`
    // gets the stamp of the bytes written, hashed on their way to the file. `replaceProblem`
    // is asked last, when everything is written and the target is about to be replaced: a
    // text from it leaves the target as it is and becomes the error.
    static bool pack(const QString& folder, const QList<Member>& members, const QString& target,
                     const Control& control, QString* error, CFileStamp* written = nullptr,
                     const std::function<QString()>& replaceProblem = {});

    // Why `path` cannot be read as a package at all: it does not exist, or it is a folder.
    // Empty for a file.
    static QString fileProblem(const QString& path);

    // The member files of a package with their sizes as its directory states them.
    static bool list(const QString& package, QList<Member>* members, QString* error);

    // Unpacks the members of `package` that `select` accepts (all when it is empty) into
    // `folder`. Unsafe members are skipped and described in `skipped`; a member whose
    // checksum fails is not kept. With `overwrite` false, existing files stay as they are.
    // False with `error` set when the package cannot be read, a bound is passed, the folder
    // cannot be written, or on abort.
    static bool extract(const QString& package, const QString& folder,
                        const std::function<bool(const QString&)>& select, bool overwrite,
                        const Control& control, QStringList* skipped, QString* error);

    // Unpacks the whole package into a fresh folder beside `folder`, then puts that folder in
    // the place of `folder`: nothing changes there unless everything was unpacked. Entries of
    // `folder` the package does not hold (the session lock) are carried over. Members are
    // written as plain files, the folder being the unit that is replaced. `check` sees the
    // unpacked folder first and vetoes the replacement with a text. As `extract` else.
    // On failure the fresh folder is removed before the call returns, or, with `discarded`, named
    // there for the caller to remove with removeDiscarded() after it has answered: that removal
    // takes as long as what was unpacked, and an abort is answered at once. `read` gets the stamp
    // of the package, hashed as its bytes pass through the unpacking.
    static bool unpack(const QString& package, const QString& folder, const Control& control,
                       QStringList* skipped, QString* error,
                       const std::function<QString(const QString&)>& check = {},
                       QString* discarded = nullptr, CFileStamp* read = nullptr);
    static void removeDiscarded(const QString& folder);

    // One member, read whole; empty with `error` set when it is missing, unsafe, damaged or
    // larger than `maxSize`. `wholeFile` is set when the file itself is refused (it is missing,
    // a folder, or no package): `error` then says all there is to say about it.
    static QByteArray readMember(const QString& package, const QString& name, qint64 maxSize, QString* error,
                                 bool* wholeFile = nullptr);

private:
    static QString notPackage(const QString& package);
    // `freshFolder`: the folder holds only what this call makes, so members are plain files.
    static bool extractInto(const QString& package, const QString& folder,
                            const std::function<bool(const QString&)>& select, bool overwrite, bool freshFolder,
                            const Control& control, QStringList* skipped, QString* error, CFileStamp* read);
};
