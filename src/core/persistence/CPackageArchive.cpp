#include "CPackageArchive.h"

#include "CAppPaths.h"
#include "CBlockHash.h"
#include "CCacheFolders.h"
#include "CoreLogging.h"
#include "CFileMetadata.h"
#include "CFileStamp.h"
#include "CFileWriteback.h"
#include "CPackageMemberInfo.h"
#include "CStampingReader.h"
#include "CStoredZipWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <quazip.h>
#include <quazipfile.h>

namespace {

QString memberFolderWithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString writeProblem(const QString& target, const QFileDevice& file)
{
    const QString reason = file.error() != QFileDevice::NoError
                               ? file.errorString()
                               : CPackageArchive::tr("the disk may be full or not writable");
    return CPackageArchive::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), reason);
}

bool isDriveName(const QString& name)
{
    return name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter();
}

// Where one member goes: a QSaveFile in a folder in use, so that each file is replaced whole;
// a plain buffered file in a fresh folder, which is replaced whole itself.
class MemberOutput
{
public:
    MemberOutput(const QString& path, bool plain)
        : m_plain(plain), m_file(plain ? static_cast<QFileDevice*>(new QFile(path)) : new QSaveFile(path))
    {
    }

    bool open() { return m_file->open(QIODevice::WriteOnly | QIODevice::Truncate); }
    qint64 write(const char* data, qint64 size) { return m_file->write(data, size); }
    QString errorString() const { return m_file->errorString(); }

    // The member is not kept: a damaged one, in a folder that is.
    void cancel()
    {
        abandon();
        if (m_plain)
            QFile::remove(m_file->fileName());
    }

    // The whole unpacking fails: a fresh folder goes whole, its part-written member with it,
    // and that removal, as long as what was written, is left to whoever removes the folder.
    void abandon()
    {
        if (m_plain)
            m_file->close();
        else
            static_cast<QSaveFile*>(m_file.get())->cancelWriting();
    }

    bool commit()
    {
        if (!m_plain)
            return static_cast<QSaveFile*>(m_file.get())->commit();
        const bool flushed = m_file->flush();
        m_file->close();
        return flushed && m_file->error() == QFileDevice::NoError;
    }

private:
    bool m_plain;
    std::unique_ptr<QFileDevice> m_file;
};

// The package as the unzipper reads it. One of many small members costs the unzipper a few
// seeks and reads of a few bytes each, and on a file each of them is a system call or a
// refilled buffer: a package small enough is read whole first and unzipped from memory. Either
// way its bytes pass once, and with `stamp` they are hashed on the way.
class PackageInput
{
public:
    static constexpr qint64 wholeUpTo = qint64(64) << 20;

    PackageInput(const QString& path, bool stamp) : m_file(path, stamp)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            return;
        if (m_file.size() <= wholeUpTo) {
            m_buffer.setData(m_file.readAll());
            if (m_buffer.size() == m_file.size() && m_buffer.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
                m_zip.reset(new QuaZip(&m_buffer));
                return;
            }
        }
        if (m_file.seek(0))
            m_zip.reset(new QuaZip(&m_file));
    }
    // Null when the package cannot be read at all.
    QuaZip* zip() { return m_zip.get(); }
    CFileStamp stamp(const std::function<bool()>& stop) { return m_file.stamp(stop); }

private:
    CStampingReader m_file;
    QBuffer m_buffer;
    std::unique_ptr<QuaZip> m_zip;
};

// Moves the entries of `target` that `fresh` does not hold (the session lock, say) into
// `fresh`, naming each in `moved`. Empty, or what went wrong.
QString carryOver(const QString& target, const QString& fresh, QStringList* moved)
{
    const QFileInfoList entries = QDir(target).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& info : entries) {
        const QString to = fresh + QLatin1Char('/') + info.fileName();
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue; // the package's own copy wins
        if (!QDir().rename(info.filePath(), to))
            return CPackageArchive::tr("Cannot move %1.").arg(QDir::toNativeSeparators(info.filePath()));
        moved->append(info.fileName());
    }
    return QString();
}

// Moves the entries named in `moved` from `fresh` back into `target`. False when any is left in
// `fresh`, which then must not be removed.
bool carryBack(const QString& target, const QString& fresh, const QStringList& moved)
{
    bool all = true;
    for (const QString& name : moved) {
        if (!QDir().rename(fresh + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            all = false;
    }
    return all;
}

// Puts the folder `fresh` in the place of `target`, in one step where the system can swap two
// folders, else in two renames; the old content is removed. Empty, or what went wrong.
QString replaceFolder(const QString& target, const QString& fresh)
{
    const QByteArray from = QFile::encodeName(fresh);
    const QByteArray to = QFile::encodeName(target);
#ifdef RENAME_EXCHANGE
    if (renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        if (!QDir(fresh).removeRecursively())
            qCWarning(lcPackage) << "could not remove the replaced folder" << fresh;
        return QString();
    }
#endif
    QTemporaryDir old(target + QStringLiteral(".replaced-XXXXXX"));
    if (!old.isValid() || !QDir().rmdir(old.path()) || !QDir().rename(target, old.path())
        || !QDir().rename(fresh, target)) {
        if (old.isValid() && !QFileInfo::exists(target) && !QDir().rename(old.path(), target)) {
            // The cache stays where it was moved rather than go with nothing in its place.
            old.setAutoRemove(false);
            qCWarning(lcPackage) << "the folder" << target << "is left at" << old.path();
        }
        return CPackageArchive::tr("Cannot replace the folder %1.").arg(QDir::toNativeSeparators(target));
    }
    return QString(); // `old` removes what the target held
}

// The cache files that a package never holds, one row each. A save packs the folder while
// other threads write in it, so every file that is only on its way to another name is here.
struct UnpackedName
{
    const char* pattern; // a regular expression over the file name
    bool topLevelOnly;   // else the file may be in any folder
};

const UnpackedName unpackedNames[] = {
    // The session lock, and the guard QLockFile keeps beside it while it takes over a stale one.
    {R"(\.session\.lock(?:\.rmlock)?)", true},
    // The autosave, read only to restore a broken session, and the project file it belongs to.
    {R"(autosave\.mgp(?:\.project)?)", true},
    {R"(collection\.xml)", true},     // the import pipeline's collection,
    {R"(dataProcessing\.log)", true}, // its log,
    {R"(success\.[^/]*)", false},     // its markers of finished conversions,
    {R"([0-9a-f]{32}\.converted\.[0-9]+\.png)", false}, // the PDF pages it turns into frames,
    {R"([^/]*\.[^/]*\.part)", false}, // and its copies and tables being written ("<name>.part")
    // QSaveFile's temporary "<name>.XXXXXX" (six letters) beside a file with a suffix; a media
    // copy whose own suffix has six letters ("<hash>.python") has one dot and stays.
    {R"([^/]*\.[^/]*\.[A-Za-z]{6})", false},
    {R"([^/]+-(?:journal|wal|shm))", false}, // SQLite's journals
};

const QRegularExpression& unpackedPattern()
{
    static const QRegularExpression pattern = [] {
        QStringList topLevel;
        QStringList anywhere;
        for (const UnpackedName& row : unpackedNames)
            (row.topLevelOnly ? topLevel : anywhere) << QString::fromLatin1(row.pattern);
        // And whatever the programs keep in their own caches (map tiles, HTTP answers).
        for (const QString& folder : CCacheFolders::own())
            topLevel << QRegularExpression::escape(folder) + QStringLiteral("/.*");
        return QRegularExpression(QStringLiteral("^(?:%1)$|(?:^|/)(?:%2)$")
                                      .arg(topLevel.join(QLatin1Char('|')), anywhere.join(QLatin1Char('|'))));
    }();
    return pattern;
}

} // namespace

bool CPackageArchive::isPackedName(const QString& relativePath)
{
    return !unpackedPattern().match(relativePath).hasMatch();
}

QString CPackageArchive::entryProblem(const QString& name, bool isSymbolicLink)
{
    if (isSymbolicLink)
        return tr("a symbolic link");
    if (name.isEmpty())
        return tr("an empty name");
    if (name.contains(QLatin1Char('\\')))
        return tr("a backslash in the name");
    if (name.startsWith(QLatin1Char('/')))
        return tr("an absolute path");
    if (isDriveName(name) || name.contains(QLatin1Char(':')))
        return tr("a drive or device name");
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return tr("a control character in the name");
    }
    const QStringList segments = name.split(QLatin1Char('/'));
    if (segments.contains(QStringLiteral("..")))
        return tr("a reference to a parent folder");
    return QString();
}

QList<CPackageArchive::Member> CPackageArchive::folderMembers(const QString& folder)
{
    QList<Member> members;
    const QDir root(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !info.isFile())
            continue;
        const QString name = root.relativeFilePath(info.filePath());
        if (isPackedName(name) && entryProblem(name, false).isEmpty())
            members.append({name, info.size()});
    }
    std::sort(members.begin(), members.end(),
              [](const Member& a, const Member& b) { return a.name < b.name; });
    return members;
}

bool CPackageArchive::pack(const QString& folder, const QList<Member>& members, const QString& target,
                           const Control& control, QString* error, CFileStamp* written,
                           const std::function<QString()>& replaceProblem)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QSaveFile save(target);
    if (!save.open(QIODevice::WriteOnly))
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), save.errorString()));

    QString problem;
    CBlockHash hash;
    CStoredZipWriter zip(&save, written ? &hash : nullptr);
    CFileWriteback writeback(&save);
    const QString base = memberFolderWithSlash(folder);
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    for (const Member& member : members) {
        if (!problem.isEmpty() || control.aborted())
            break;
        QFile in(base + member.name);
        if (!in.open(QIODevice::ReadOnly)) {
            problem = tr("Cannot read %1: %2").arg(member.name, in.errorString());
            break;
        }
        const QFileInfo info(in.fileName());
        if (!zip.beginMember(member.name, info.lastModified(), info.permissions(), member.size)) {
            problem = writeProblem(target, save);
            break;
        }
        while (!control.aborted()) {
            const qint64 n = in.read(buffer.data(), chunkSize);
            if (n < 0) {
                problem = tr("Cannot read %1: %2").arg(member.name, in.errorString());
                break;
            }
            if (n == 0)
                break;
            if (!zip.writeData(buffer.constData(), n)) {
                problem = writeProblem(target, save);
                break;
            }
            writeback.written();
            control.advance(n);
        }
        if (problem.isEmpty() && !control.aborted() && !zip.endMember())
            problem = writeProblem(target, save);
    }
    if (problem.isEmpty() && !control.aborted() && !zip.finish())
        problem = writeProblem(target, save);
    if (problem.isEmpty() && control.aborted())
        problem = tr("Aborted");
    if (problem.isEmpty() && replaceProblem)
        problem = replaceProblem();
    if (!problem.isEmpty()) {
        save.cancelWriting();
        return fail(problem);
    }
    const qint64 size = hash.size();
    const QByteArray digest = written ? hash.result() : QByteArray();
    // The file as it will be named, once nothing of it waits in a buffer.
    const CFileMetadata file = written && save.flush() ? CFileMetadata::ofOpen(save.handle()) : CFileMetadata();
    if (!save.commit())
        return fail(tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(target), save.errorString()));
    if (written)
        *written = CFileStamp::written(target, size, digest, file);
    return true;
}

QString CPackageArchive::fileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return QString();
    if (info.isDir())
        return tr("%1 is a folder, not a file.").arg(QDir::toNativeSeparators(path));
    return tr("The file %1 does not exist.").arg(QDir::toNativeSeparators(path));
}

QString CPackageArchive::notPackage(const QString& package)
{
    return tr("The file %1 is not a Quillora project or is damaged.").arg(QDir::toNativeSeparators(package));
}

bool CPackageArchive::list(const QString& package, QList<Member>* members, QString* error)
{
    const QString problem = fileProblem(package);
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    PackageInput input(package, false);
    if (!input.zip() || !input.zip()->open(QuaZip::mdUnzip)) {
        if (error)
            *error = notPackage(package);
        return false;
    }
    QuaZip& zip = *input.zip();
    if (zip.getEntriesCount() > maxEntries) {
        if (error)
            *error = tr("The package has more than %1 entries.").arg(maxEntries);
        return false;
    }
    CPackageMemberInfo info;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (info.read(&zip) && !info.name.endsWith(QLatin1Char('/')))
            members->append(
                {info.name, qint64(qMin<quint64>(info.uncompressedSize, quint64(maxUnpackedSize)))});
    }
    if (zip.getZipError() != UNZ_OK) {
        if (error)
            *error = notPackage(package);
        return false;
    }
    return true;
}

bool CPackageArchive::extract(const QString& package, const QString& folder,
                              const std::function<bool(const QString&)>& select, bool overwrite,
                              const Control& control, QStringList* skipped, QString* error)
{
    return extractInto(package, folder, select, overwrite, false, control, skipped, error, nullptr);
}

bool CPackageArchive::unpack(const QString& package, const QString& folder, const Control& control,
                             QStringList* skipped, QString* error,
                             const std::function<QString(const QString&)>& check, QString* discarded,
                             CFileStamp* read)
{
    auto checked = [&](const QString& unpacked) {
        const QString problem = check ? check(unpacked) : QString();
        if (!problem.isEmpty() && error)
            *error = problem;
        return problem.isEmpty();
    };
    const QString target = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QTemporaryDir staging(target + QStringLiteral(".unpacking-XXXXXX"));
    if (QFileInfo(target).isSymLink() || !QFileInfo(target).isDir() || !staging.isValid()) {
        // Nowhere to build a fresh folder: member by member, each replaced atomically.
        return extractInto(package, folder, {}, true, false, control, skipped, error, read) && checked(folder);
    }
    // On failure the staging folder goes and the target is untouched.
    auto discard = [&] {
        if (discarded) {
            staging.setAutoRemove(false);
            *discarded = staging.path();
        }
        return false;
    };
    if (!extractInto(package, staging.path(), {}, true, true, control, skipped, error, read))
        return discard();
    if (!checked(staging.path()))
        return discard();
    QStringList carried;
    QString problem = carryOver(target, staging.path(), &carried);
    if (problem.isEmpty())
        problem = replaceFolder(target, staging.path());
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        // The fresh folder holds what was carried over until it is back: a session lock or an
        // autosave is never removed with it.
        if (!carryBack(target, staging.path(), carried)) {
            staging.setAutoRemove(false);
            qCWarning(lcPackage) << "the entries of" << target << "are left in" << staging.path();
            return false;
        }
        return discard();
    }
    staging.setAutoRemove(false); // it is the target now
    return true;
}

void CPackageArchive::removeDiscarded(const QString& folder)
{
    if (!folder.isEmpty() && !QDir(folder).removeRecursively())
        qCWarning(lcPackage) << "could not remove the discarded folder" << folder;
}

bool CPackageArchive::extractInto(const QString& package, const QString& folder,
                                  const std::function<bool(const QString&)>& select, bool overwrite,
                                  bool freshFolder, const Control& control, QStringList* skipped,
                                  QString* error, CFileStamp* read)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    auto skip = [skipped](const QString& name, const QString& why) {
        qCWarning(lcPackage) << "skipped package member" << name << why;
        if (skipped)
            skipped->append(tr("Skipped \"%1\": %2").arg(name, why));
    };
    const QString unreadable = fileProblem(package);
    if (!unreadable.isEmpty())
        return fail(unreadable);
    PackageInput input(package, read != nullptr);
    if (!input.zip() || !input.zip()->open(QuaZip::mdUnzip))
        return fail(notPackage(package));
    QuaZip& zip = *input.zip();
    if (zip.getEntriesCount() > maxEntries)
        return fail(tr("The package has more than %1 entries.").arg(maxEntries));

    qint64 written = 0;
    int entries = 0;
    QByteArray buffer;
    CPackageMemberInfo info;
    const QString base = memberFolderWithSlash(folder);
    QSet<QString> madeFolders;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (control.aborted())
            return fail(tr("Aborted"));
        if (++entries > maxEntries)
            return fail(tr("The package has more than %1 entries.").arg(maxEntries));
        if (!info.read(&zip))
            return fail(notPackage(package));
        QString name = info.name;
        const bool isFolder = name.endsWith(QLatin1Char('/'));
        if (isFolder)
            name.chop(1);
        QString problem = entryProblem(name, info.isSymbolicLink);
        if (problem.isEmpty() && !isFolder && !isPackedName(name))
            problem = tr("not part of a project package");
        if (!problem.isEmpty()) {
            skip(info.name, problem);
            continue;
        }
        if (select && !select(name))
            continue;
        // A fresh folder holds only what this loop made, never a link, and the name passed
        // entryProblem: joining is enough. A folder in use needs the full resolution.
        const QString path = freshFolder ? base + name : CAppPaths::resolveIn(folder, name);
        if (path.isEmpty()) {
            skip(info.name, tr("it leaves the folder"));
            continue;
        }
        if (isFolder) {
            if (!madeFolders.contains(path) && QDir().mkpath(path))
                madeFolders.insert(path);
            continue;
        }
        const QFileInfo existing(path);
        if (!freshFolder || madeFolders.contains(path)) {
            if (existing.isDir()) {
                skip(info.name, tr("a folder of that name exists"));
                continue;
            }
            if (existing.exists() && !overwrite)
                continue;
        }
        const QString parent = existing.absolutePath();
        if (!madeFolders.contains(parent)) {
            if (!QDir().mkpath(parent))
                return fail(tr("Cannot create the folder for %1.").arg(name));
            madeFolders.insert(parent);
        }

        QuaZipFile in(&zip);
        if (!in.open(QIODevice::ReadOnly)) {
            skip(info.name, tr("it cannot be read"));
            continue;
        }
        MemberOutput out(path, freshFolder);
        if (!out.open())
            return fail(tr("Cannot write %1: %2").arg(name, out.errorString()));
        bool readError = false;
        qint64 memberBytes = 0;
        while (true) {
            if (control.aborted()) {
                out.abandon();
                return fail(tr("Aborted"));
            }
            buffer.resize(int(chunkSize));
            const qint64 n = in.read(buffer.data(), chunkSize);
            if (n < 0) {
                readError = true;
                break;
            }
            if (n == 0)
                break;
            // Counted from what is written, not from what the directory claims.
            written += n;
            memberBytes += n;
            if (written > maxUnpackedSize) {
                out.abandon();
                return fail(tr("The package unpacks to more than %1 GiB.").arg(maxUnpackedSize >> 30));
            }
            if (out.write(buffer.constData(), n) != n) {
                out.abandon();
                return fail(tr("Cannot write %1: %2").arg(name, out.errorString()));
            }
            control.advance(n);
        }
        in.close(); // checks the CRC
        // A stream that ends before its declared size is never checked against the CRC.
        if (readError || in.getZipError() != UNZ_OK || quint64(memberBytes) != info.uncompressedSize) {
            out.cancel();
            qCWarning(lcPackage) << "member" << name << "failed its check, error" << in.getZipError();
            skip(info.name, tr("damaged"));
            continue;
        }
        if (!out.commit())
            return fail(tr("Cannot write %1: %2").arg(name, out.errorString()));
    }
    if (zip.getZipError() != UNZ_OK)
        return fail(notPackage(package));
    zip.close();
    if (read) {
        *read = input.stamp([&control] { return control.aborted(); });
        if (control.aborted())
            return fail(tr("Aborted"));
    }
    return true;
}

QByteArray CPackageArchive::readMember(const QString& package, const QString& name, qint64 maxSize,
                                       QString* error, bool* wholeFile)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return QByteArray();
    };
    if (wholeFile)
        *wholeFile = false;
    const QString problem = entryProblem(name, false);
    if (!problem.isEmpty())
        return fail(tr("The name \"%1\" is not allowed: %2.").arg(name, problem));
    QString refusal = fileProblem(package);
    QuaZip zip(package);
    if (refusal.isEmpty() && !zip.open(QuaZip::mdUnzip))
        refusal = notPackage(package);
    if (!refusal.isEmpty()) {
        if (wholeFile)
            *wholeFile = true;
        return fail(refusal);
    }
    if (!zip.setCurrentFile(name, QuaZip::csSensitive))
        return fail(tr("The package has no member \"%1\".").arg(name));
    CPackageMemberInfo info;
    if (!info.read(&zip) || info.isSymbolicLink)
        return fail(tr("The member \"%1\" is not a file.").arg(name));
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        return fail(tr("The member \"%1\" cannot be read.").arg(name));
    QByteArray data;
    QByteArray buffer;
    while (true) {
        buffer.resize(int(chunkSize));
        const qint64 n = in.read(buffer.data(), chunkSize);
        if (n < 0)
            return fail(tr("The member \"%1\" is damaged.").arg(name));
        if (n == 0)
            break;
        if (data.size() + n > maxSize)
            return fail(tr("The member \"%1\" is too large.").arg(name));
        data.append(buffer.constData(), int(n));
    }
    in.close();
    if (in.getZipError() != UNZ_OK || quint64(data.size()) != info.uncompressedSize)
        return fail(tr("The member \"%1\" is damaged.").arg(name));
    if (error)
        error->clear();
    return data;
}
