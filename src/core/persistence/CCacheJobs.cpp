/*
 * Sizes up and carries out the file work of cleaning, packing, unpacking and importing. Each
 * operation has two steps: a plan function measures what there is to do and notes why it cannot
 * start, then the matching job does it. Save and import take the member list from their plan, so
 * both steps must see the same source, while load reads the package again. The functions share no
 * state: progress and abort travel in the Control handed down, and outcomes come back in a Result.
 * Between the steps, roomProblem can weigh a plan's members against the free disk space.
 */
#include "CCacheJobs.h"

#include "CAppPaths.h"
#include "CModelReader.h"
#include "CProjectMembers.h"
#include "CoreLogging.h"
#include "CVariables.h"
#include "CXmlData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

namespace {

// What an unpacking needs on its disk beyond its members' blocks and folders. The file system
// keeps records of where each file's blocks are: ext2's indirect blocks take a 1,024th of a file
// at 4 KiB blocks, extents far less. And the program writes beside the unpacking while it runs
// (the autosave, a database's journal, its log): a disk left with nothing free fails those too.
constexpr qint64 kRecordShare = 1024;
// Shifting 8 left by 20 bits gives 8 MiB, a fixed amount added whatever the members take.
constexpr qint64 kReserve = qint64(8) << 20;

CCacheJobs::Result failed(const QString& error)
{
    CCacheJobs::Result result;
    result.error = error;
    return result;
}

QString folderWithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Every entry of a folder, hidden ones included, without "." and "..".
QFileInfoList entriesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
}

// Must count as removeEntry advances, links as 0 and folders as the sum of their content, or the
// progress of a clean-up would not end at its planned total.
qint64 sizeOf(const QFileInfo& info)
{
    // Tested before isDir(), which follows links: a link to a folder would otherwise be walked,
    // and one that points upwards would recurse without end.
    if (info.isSymLink())
        return 0;
    if (!info.isDir())
        return info.size();
    qint64 total = 0;
    for (const QFileInfo& child : entriesOf(info.filePath()))
        total += sizeOf(child);
    return total;
}

// Resolves the folder that holds the entry, not the entry itself, so a link is judged by where it
// lies and can still be removed. A parent that no longer exists resolves to an empty string and is
// refused.
bool isUnder(const QString& canonicalRoot, const QString& path)
{
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    // The added slash keeps siblings out: with root /tmp/c, the parent /tmp/c/img passes but
    // /tmp/c2 does not.
    return parent == canonicalRoot || parent.startsWith(canonicalRoot + QLatin1Char('/'));
}

// Removes a file, a symbolic link (never its target) or a folder with its content. Only
// paths whose folder lies inside `root` are touched.
void removeEntry(const QString& root, const QFileInfo& info, const CPackageArchive::Control& control,
                 QStringList* failures)
{
    if (control.aborted())
        return;
    const QString path = info.filePath();
    // Runs again for each child on the way down, so a folder reached through a link to somewhere
    // else is refused as well.
    if (!isUnder(root, path)) {
        failures->append(path);
        return;
    }
    if (info.isDir() && !info.isSymLink()) {
        for (const QFileInfo& child : entriesOf(path))
            removeEntry(root, child, control, failures);
        // An abort leaves children behind, so rmdir would fail and be listed as a failure that is
        // none. When a child could not be removed, its folder is listed too.
        if (!control.aborted() && !QDir().rmdir(path))
            failures->append(path);
        return;
    }
    // Read while the file still exists; the progress advances only once the removal has worked.
    const qint64 size = info.isSymLink() ? 0 : info.size();
    if (QFile::remove(path))
        control.advance(size);
    else
        failures->append(path);
}

// Copies chunk by chunk, so an abort is noticed after one chunk at most and a large file never
// sits in memory whole. On failure `error` holds the text and `to` is not created.
bool copyFile(const QString& from, const QString& to, const CPackageArchive::Control& control, QString* error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = CCacheJobs::tr("Cannot read %1: %2").arg(QDir::toNativeSeparators(from), in.errorString());
        return false;
    }
    // QSaveFile writes to a temporary file and renames it in commit(), so a half-copied file never
    // appears under the final name.
    QSaveFile out(to);
    if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !out.open(QIODevice::WriteOnly)) {
        *error = CCacheJobs::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    QByteArray buffer;
    while (true) {
        if (control.aborted()) {
            out.cancelWriting();
            *error = CCacheJobs::tr("Aborted");
            return false;
        }
        buffer.resize(int(CPackageArchive::chunkSize));
        const qint64 n = in.read(buffer.data(), CPackageArchive::chunkSize);
        // A negative count is a read error, and a write that takes fewer bytes than were read
        // counts as failed too. The message below picks the error string of the side that failed.
        if (n < 0 || (n > 0 && out.write(buffer.constData(), n) != n)) {
            out.cancelWriting();
            *error = CCacheJobs::tr("Cannot copy %1: %2")
                         .arg(QDir::toNativeSeparators(from), n < 0 ? in.errorString() : out.errorString());
            return false;
        }
        // Zero bytes means the end of the file; an empty source gets here on the first round and
        // still yields an empty copy.
        if (n == 0)
            break;
        control.advance(n);
    }
    if (!out.commit()) {
        *error = CCacheJobs::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(to), out.errorString());
        return false;
    }
    return true;
}

} // namespace

// Goes by the ending of the name alone, without looking at the disk. planImport and import both
// ask it, so the two take the same branch for the same source.
bool CCacheJobs::isModelFile(const QString& source)
{
    return source.endsWith(CVariables::magazineFileExtension(), Qt::CaseInsensitive);
}

CCacheJobs::Plan CCacheJobs::planCleanup(const QString& cacheFolder)
{
    Plan plan;
    for (const QFileInfo& info : entriesOf(cacheFolder)) {
        // The lock is left out of the total because cleanup() skips it too. Only the top level is
        // compared: a file of that name in a subfolder is counted and removed.
        if (info.fileName() != lockFileName())
            plan.total += sizeOf(info);
    }
    return plan;
}

CCacheJobs::Plan CCacheJobs::planSave(const QString& cacheFolder)
{
    Plan plan;
    plan.members = CPackageArchive::folderMembers(cacheFolder);
    bool hasModel = false;
    for (const CPackageArchive::Member& member : qAsConst(plan.members)) {
        plan.total += member.size;
        hasModel = hasModel || member.name == CVariables::magazineFilename();
    }
    // A package without its model could not be opened again: never replace a project file by one.
    if (!hasModel)
        plan.error = tr("The cache holds no project model to save.");
    return plan;
}

CCacheJobs::Plan CCacheJobs::planLoad(const QString& package)
{
    Plan plan;
    if (!CPackageArchive::list(package, &plan.members, &plan.error))
        return plan;
    // The sum is held at maxUnpackedSize, however large the sizes listed in the package are.
    for (const CPackageArchive::Member& member : qAsConst(plan.members))
        plan.total = qMin(plan.total + member.size, CPackageArchive::maxUnpackedSize);
    return plan;
}

// Turns the requested names into a flat list of files, folders expanded. Refused or missing names
// are logged and skipped, so the plan can succeed with fewer members than were asked for, or none.
CCacheJobs::Plan CCacheJobs::planImport(const QString& source, const QStringList& names)
{
    Plan plan;
    QStringList wanted;
    for (const QString& name : names) {
        const QString problem = CPackageArchive::entryProblem(name, false);
        if (!problem.isEmpty() || !CPackageArchive::isPackedName(name))
            qCWarning(lcCache) << "import: refused name" << name << problem;
        else if (!wanted.contains(name))
            wanted.append(name);
    }
    if (isModelFile(source)) {
        const QString folder = QFileInfo(source).absolutePath();
        if (!QFileInfo(folder).isDir()) {
            plan.error = tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder));
            return plan;
        }
        const QDir root(folder);
        for (const QString& name : qAsConst(wanted)) {
            const QString path = CAppPaths::resolveIn(folder, name);
            const QFileInfo info(path);
            // An empty path means that the name could not be resolved inside the folder. Links are
            // skipped so that nothing from outside the model's folder is brought in through one.
            if (path.isEmpty() || info.isSymLink() || !info.exists()) {
                qCWarning(lcCache) << "import: no file" << name << "beside" << source;
                continue;
            }
            if (info.isFile()) {
                plan.members.append({name, info.size()});
                continue;
            }
            QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                it.next();
                // The name is made relative to the model's folder, not to the wanted one: a.png
                // found under images becomes images/a.png, which import() resolves against both
                // source and cache.
                const QString rel = root.relativeFilePath(it.filePath());
                if (!it.fileInfo().isSymLink() && CPackageArchive::isPackedName(rel))
                    plan.members.append({rel, it.fileInfo().size()});
            }
        }
    } else {
        QList<CPackageArchive::Member> all;
        if (!CPackageArchive::list(source, &all, &plan.error))
            return plan;
        QSet<QString> found;
        for (const CPackageArchive::Member& member : qAsConst(all)) {
            // A member can be asked for twice: by its name and by its folder's (a model's).
            bool taken = false;
            for (const QString& name : qAsConst(wanted)) {
                // The slash makes the match end at a folder boundary: images takes images/a.png
                // but not images2/a.png. The loop goes on after a match, so that each name that
                // fits is marked as found.
                if (member.name == name || member.name.startsWith(name + QLatin1Char('/'))) {
                    found.insert(name);
                    taken = true;
                }
            }
            if (taken)
                plan.members.append(member);
        }
        for (const QString& name : qAsConst(wanted)) {
            if (!found.contains(name))
                qCWarning(lcCache) << "import: no member" << name << "in" << source;
        }
    }
    for (const CPackageArchive::Member& member : qAsConst(plan.members))
        plan.total = qMin(plan.total + member.size, CPackageArchive::maxUnpackedSize);
    return plan;
}

qint64 CCacheJobs::spaceOnDisk(const QList<CPackageArchive::Member>& members, qint64 blockSize)
{
    // An unknown block size is negative and becomes 1, which makes the rounding below count plain
    // bytes.
    const qint64 block = qMax<qint64>(blockSize, 1);
    // Rounds up to whole blocks: with 4096, 1 byte takes 4096, 4097 bytes take 8192 and an empty
    // file takes 0.
    const auto blocks = [block](qint64 bytes) { return (bytes + block - 1) / block * block; };
    qint64 data = 0;
    QSet<QString> folders;
    for (const CPackageArchive::Member& member : members) {
        data = qMin(data + blocks(member.size), CPackageArchive::maxUnpackedSize);
        // Walks up the parents of a member: a/b/c.txt gives a/b, then a. The loop must stop at
        // slash 0, since a start position of -1 would make lastIndexOf search from the end again.
        for (int slash = member.name.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = member.name.lastIndexOf(QLatin1Char('/'), slash - 1)) {
            if (folders.contains(member.name.left(slash)))
                break; // and so are the folders above it
            folders.insert(member.name.left(slash));
        }
    }
    // A block for the folder that receives them, and one for each folder inside.
    const qint64 made = (folders.size() + 1) * block;
    // One member a/b.txt of 5000 bytes on 4096-byte blocks: 8192 for data, 8192 for two folders, 8
    // for records and 8388608 in reserve, 8405000 in all.
    return data + made + data / kRecordShare + kReserve;
}

QString CCacheJobs::roomProblem(const QString& source, const QString& cacheFolder,
                                const QList<CPackageArchive::Member>& members, const Disk& disk)
{
    if (disk.available < 0)
        return QString();
    const qint64 needed = spaceOnDisk(members, disk.blockSize);
    if (needed <= disk.available)
        return QString();
    const QLocale locale;
    return tr("There is not enough free disk space to unpack %1: it needs %2, and the disk of %3 has %4 free.")
        .arg(QDir::toNativeSeparators(source), locale.formattedDataSize(needed),
             QDir::toNativeSeparators(QDir::cleanPath(cacheFolder)), locale.formattedDataSize(disk.available));
}

CCacheJobs::Result CCacheJobs::cleanup(const QString& cacheFolder, const CPackageArchive::Control& control)
{
    const QString root = QFileInfo(cacheFolder).canonicalFilePath();
    // An empty canonical path means that the folder does not exist. The file system root is
    // refused, as everything on the disk would count as lying inside it.
    if (root.isEmpty() || root == QLatin1String("/"))
        return failed(tr("The cache folder %1 cannot be found.").arg(QDir::toNativeSeparators(cacheFolder)));
    QStringList failures;
    for (const QFileInfo& info : entriesOf(root)) {
        if (info.fileName() != lockFileName())
            removeEntry(root, info, control, &failures);
    }
    // Asked before the failures, so a stopped clean-up reports the abort. What was removed until
    // then stays removed.
    if (control.aborted())
        return failed(tr("Aborted"));
    if (!failures.isEmpty()) {
        qCWarning(lcCache) << "clean-up could not remove" << failures;
        // The message names the first five paths at most; the log line above has them all.
        return failed(tr("Some files of the cache could not be removed: %1")
                          .arg(QStringList(failures.mid(0, 5)).join(QStringLiteral(", "))));
    }
    Result result;
    result.ok = true;
    return result;
}

CCacheJobs::Result CCacheJobs::save(const QString& cacheFolder, const QList<CPackageArchive::Member>& members,
                                    const QString& target, const CPackageArchive::Control& control,
                                    const CFileStamp& unchangedSince)
{
    Result result;
    // Sets the flag and returns the text in one go, so the early size test and the late test
    // before the rename report a changed target alike.
    const auto changed = [&result, &target] {
        result.targetChanged = true;
        return tr("%1 has been changed by another program.").arg(QDir::toNativeSeparators(target));
    };
    // Another size is told by the disk at once, before the package is written for nothing.
    if (unchangedSince.sizeChangedOnDisk()) {
        result.error = changed();
        return result;
    }
    // The bytes are held against the stamp last, once the package is written and only its
    // rename is left: another editor's save that lands while ours is written is not lost.
    const auto aborted = [&control] { return control.aborted(); };
    const auto replaceProblem = [&]() -> QString {
        if (!unchangedSince.changedOnDisk(aborted))
            return QString();
        // The comparison can be cut short by an abort, so the abort is asked first; targetChanged
        // then stays false.
        return control.aborted() ? tr("Aborted") : changed();
    };
    // Only what the project names is packed: never a file another project left in the folder.
    QList<CPackageArchive::Member> packed = members;
    QSet<QString> named;
    QString unread;
    if (CProjectMembers::namedContent(cacheFolder, control, &named, &unread)) {
        packed = CProjectMembers::select(members, named);
    } else if (control.aborted()) {
        result.error = tr("Aborted");
        return result;
    } else {
        // The model was written just before; packing all that is there loses nothing of it.
        qCWarning(lcCache) << "save: the model's names cannot be read, every file is packed:" << unread;
    }
    // The progress counts the whole folder, as planned.
    for (int i = 0, k = 0; i < members.size(); ++i) {
        // Walks both lists side by side, which needs `packed` to keep the order of `members`. With
        // A 10, B 20 and C 30 bytes and only A and C packed, B's 20 are advanced here and 40 are
        // left for the packing.
        if (k < packed.size() && packed.at(k).name == members.at(i).name)
            ++k;
        else
            control.advance(members.at(i).size);
    }
    // Without a stamp an empty function is passed, so the target is replaced with no comparison.
    result.ok = CPackageArchive::pack(cacheFolder, packed, target, control, &result.error, &result.stamp,
                                      unchangedSince.isNull() ? std::function<QString()>() : replaceProblem);
    return result;
}

CCacheJobs::Result CCacheJobs::load(const QString& package, const QString& cacheFolder,
                                    const CPackageArchive::Control& control, bool stamp)
{
    Result result;
    // The model is checked in the unpacked folder before that becomes the cache: a refused
    // package changes nothing there.
    auto check = [&control, &result](const QString& folder) {
        return checkUnpackedModel(folder, control, &result.errors);
    };
    // Skipped members and the unknown names found by the check land in the same errors list.
    // `check` holds references to locals, which is fine because it is used only during this call.
    result.ok = CPackageArchive::unpack(package, cacheFolder, control, &result.errors, &result.error, check,
                                        &result.discarded, stamp ? &result.stamp : nullptr);
    return result;
}

QString CCacheJobs::checkUnpackedModel(const QString& folder, const CPackageArchive::Control& control,
                                       QStringList* errors)
{
    QFile model(folderWithSlash(folder) + CVariables::magazineFilename());
    if (!model.exists())
        return tr("The package holds no project model.");
    // The size is tested before anything is read; a model of exactly maxModelSize is still
    // accepted.
    if (model.size() > CXmlData::maxModelSize || !model.open(QIODevice::ReadOnly))
        return tr("The project model cannot be read.");
    const CModelReader::Summary summary = CModelReader::scan(&model, [&control] { return control.aborted(); });
    // The order of these tests matters. A stopped scan leaves an incomplete summary, so the abort
    // comes first; the format comes before validity, so a newer file gets the advice to update
    // rather than a reading error.
    if (control.aborted())
        return tr("Aborted");
    if (summary.format > CModelReader::currentFormat)
        return tr("This file was created by a newer version of Quillora. Update Quillora to open it.");
    if (!summary.valid)
        return summary.error.isEmpty() ? tr("The project model cannot be read.") : summary.error;
    for (const QString& name : summary.unknownNames)
        errors->append(tr("Unknown property \"%1\"").arg(name));
    return QString();
}

// Expects the members of planImport for the same source. A failure or an abort ends it at once,
// and files already copied from a model's folder stay in the cache.
CCacheJobs::Result CCacheJobs::import(const QString& source, const QList<CPackageArchive::Member>& members,
                                      const QString& cacheFolder, const CPackageArchive::Control& control)
{
    Result result;
    if (!isModelFile(source)) {
        QSet<QString> names;
        for (const CPackageArchive::Member& member : members)
            names.insert(member.name);
        // An exact match is enough, because planImport has already expanded folders into their
        // members.
        auto select = [&names](const QString& name) { return names.contains(name); };
        if (!CPackageArchive::extract(source, cacheFolder, select, false, control, &result.errors,
                                      &result.error))
            return result;
        result.ok = true;
        return result;
    }
    const QString folder = QFileInfo(source).absolutePath();
    for (const CPackageArchive::Member& member : members) {
        const QString from = CAppPaths::resolveIn(folder, member.name);
        const QString to = CAppPaths::resolveIn(cacheFolder, member.name);
        if (from.isEmpty() || to.isEmpty()) {
            qCWarning(lcCache) << "import: refused name" << member.name;
            continue;
        }
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // asked for as well; otherwise the copy would go ahead over it.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue; // existing files are never replaced
        if (!copyFile(from, to, control, &result.error))
            return result;
    }
    result.ok = true;
    return result;
}
