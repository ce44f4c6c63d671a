/*
 * Asks for a new name, checks it, copies the cached file and then its companions, and returns the
 * new bare name. Each check that fails shows a warning and returns an empty text before anything
 * is copied. Questions and warnings both pass through ask(), which uses the installed prompt or,
 * without one, the dialogs.
 */
#include "CCacheFileRename.h"

#include "CAppPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace {

CCacheFileRename::Prompt& prompt()
{
    static CCacheFileRename::Prompt current;
    return current;
}

QString askWithDialogs(QWidget* parent, CCacheFileRename::Ask ask, const QString& title, const QString& text,
                       const QString& initial)
{
    if (ask == CCacheFileRename::Ask::NewName)
        return QInputDialog::getText(parent, title, text, QLineEdit::Normal, initial);
    QMessageBox::warning(parent, title, text, QMessageBox::Ok);
    return QString();
}

// Only a bare name stays in the cache folder: no separators and no parent-folder steps.
bool isBareName(const QString& name)
{
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "..".
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String(".."));
}

} // namespace

void CCacheFileRename::setPrompt(Prompt newPrompt)
{
    prompt() = std::move(newPrompt);
}

QString CCacheFileRename::ask(QWidget* parent, Ask kind, const QString& title, const QString& text,
                              const QString& initial)
{
    if (prompt())
        return prompt()(parent, kind, title, text, initial);
    return askWithDialogs(parent, kind, title, text, initial);
}

QString CCacheFileRename::rename(QWidget* parent, const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString entered = ask(parent, Ask::NewName, QStringLiteral("Rename file"), QStringLiteral("New name"),
                                info.baseName());
    const QString error = tr("Error");
    // A cancelled dialog also returns an empty text and ends here.
    if (entered.isEmpty()) {
        ask(parent, Ask::Warning, error, tr("Filename is empty"));
        return QString();
    }
    // The author edits only the part before the first dot, and the rest is put back: for
    // "clip.tar.gz" the question offers "clip", and the answer "intro" gives "intro.tar.gz".
    const QString suffix = info.completeSuffix();
    const QString newName = suffix.isEmpty() ? entered : entered + QLatin1Char('.') + suffix;
    const QString target = isBareName(entered) ? CAppPaths::resolveInCache(newName) : QString();
    if (target.isEmpty()) {
        ask(parent, Ask::Warning, error, tr("Invalid file name"));
        return QString();
    }
    // Entering the old name unchanged also stops here when that file exists.
    if (QFileInfo::exists(target)) {
        ask(parent, Ask::Warning, error, tr("\"%1\" already exists").arg(newName));
        return QString();
    }
    const QString source = CAppPaths::resolveInCache(fileName);
    if (source.isEmpty() || !QFileInfo(source).isFile() || !QFile::copy(source, target)) {
        ask(parent, Ask::Warning, error, tr("Can't rename file. Perhaps it's in use."));
        return QString();
    }
    // The preview and the video snapshot kept beside a cached file follow it when present.
    for (const QLatin1String kept : {QLatin1String(".jpg"), QLatin1String(".jpeg")}) {
        // The ending is added to the full name, as in "clip.png.jpg". A failed copy here does not
        // undo the rename.
        if (QFileInfo::exists(source + kept))
            QFile::copy(source + kept, target + kept);
    }
    return newName;
}
