/*
 * Carries out the project-level script actions: files, addresses, printing, pickers, caches and
 * the services a desktop lacks. registerHandlers ties each action name to a handler, which
 * receives the context and a list of arguments. Handlers that reach outside the project first ask
 * refusedInEditMode, then check their input, and report a failure through the context's refuse.
 * The checks on names, addresses and shared files are separate functions that return either a
 * usable path or a refusal text, where an empty text means allowed.
 */
#include "CProjectActions.h"

#include "CAppPaths.h"
#include "CBlock.h"
#include "CMagazine.h"
#include "CoreLogging.h"
#include "CPageItemActions.h"
#include "CProject.h"
#include "CScriptEngine.h"
#include "CScriptViews.h"
#include "CSnapshotActions.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

using Context = CScriptActions::Context;

// Null when the context has no object, the object no project or the project no magazine; callers
// have to allow for that.
CMagazine* magazineOf(const Context& context)
{
    CProject* project = context.object ? context.object->project() : nullptr;
    return project ? project->magazine() : nullptr;
}

QString documentsFolder()
{
    // The platform may report no documents location, and then a Documents folder under the home
    // directory is assumed; it need not exist yet.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Documents");
    return folder;
}

void saveToFile(const Context& c, const QVariantList& a)
{
    if (c.refusedInEditMode())
        return;
    // The script's name passes through documentsFile, so the text lands directly in the documents
    // folder whatever path was asked for.
    const QString path = CProjectActions::documentsFile(a.value(0).toString(), QStringLiteral("text.txt"));
    const bool overwrite = CScriptActions::toBool(a.value(2));
    if (!overwrite && QFileInfo::exists(path)) {
        c.refuse(QStringLiteral("the file exists and overwrite is off"));
        return;
    }
    // QSaveFile does not create folders, so the target's folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The text goes to a temporary file that replaces the target only on commit, so a failed write
    // leaves an existing file as it was. The conditions run in order and stop at the first
    // failure, whose text is then reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(a.value(1).toString().toUtf8()) < 0 || !file.commit()) {
        c.refuse(QStringLiteral("the file cannot be written: %1").arg(file.errorString()));
        return;
    }
    qCInfo(lcScript) << "saved the text to" << path;
}

// Shared by both address actions, so the same scheme and folder rules hold however the address was
// put together.
void openUrl(const Context& c, const QUrl& url)
{
    if (c.refusedInEditMode())
        return;
    const QString refusal = CProjectActions::urlRefusal(url);
    if (!refusal.isEmpty()) {
        c.refuse(refusal);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        c.refuse(QStringLiteral("no application opens the address"));
}

void shareFile(const Context& c, const QVariantList& a)
{
    if (c.refusedInEditMode())
        return;
    const QString text = a.value(0).toString();
    const QUrl url(text);
    // The argument may be a file address or a plain path; both are brought to a path before the
    // check.
    const QString path = url.isLocalFile() ? url.toLocalFile() : text;
    const QString refusal = CProjectActions::shareRefusal(path, c.object ? c.object->project() : nullptr);
    if (!refusal.isEmpty()) {
        c.refuse(refusal);
        return;
    }
    // The path is made absolute because a local file address built from a relative one would not
    // name the file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) {
        c.refuse(QStringLiteral("no application opens the file"));
        return;
    }
    // Raised as soon as an application has accepted the file; it does not tell whether the user
    // finished sharing.
    c.emitEvent("eventShareFileFinished");
}

void print(const Context& c, const QVariantList&)
{
    if (c.refusedInEditMode())
        return;
    CScriptEngine* engine = c.engine();
    // The page is captured before the print request, so the engine receives a finished image. With
    // no view to grab, the image is null and nothing is requested.
    const QImage page = CSnapshotActions::grabLiveView();
    if (page.isNull()) {
        c.refuse(QStringLiteral("no page is shown"));
        return;
    }
    if (!engine || !engine->requestPrint(page))
        c.refuse(QStringLiteral("not available here"));
}

void quit(const Context& c, const QVariantList&)
{
    if (c.refusedInEditMode())
        return;
    CScriptEngine* engine = c.engine();
    if (!engine || !engine->requestQuit())
        c.refuse(QStringLiteral("not available here"));
}

void pick(const Context& c, int kind)
{
    if (c.refusedInEditMode())
        return;
    CScriptEngine* engine = c.engine();
    // Tested apart from the request below so that the script learns a picker is already open,
    // rather than that picking is unavailable.
    if (engine && engine->filePickPending()) {
        c.refuse(QStringLiteral("a picker is already open"));
        return;
    }
    if (!engine || !engine->requestFilePick(kind))
        c.refuse(QStringLiteral("not available here"));
}

// The camera, video camera and contact pickers need a phone's services: the picker closes empty.
void pickerMissing(const Context& c, const QString& what)
{
    if (c.refusedInEditMode())
        return;
    c.refuse(QStringLiteral("no %1 on a desktop").arg(what));
    // The content is emptied before the closing event, so a handler that reads incomingContent
    // does not take an earlier pick for a new one.
    if (CMagazine* magazine = magazineOf(c))
        magazine->setProperty("incomingContent", QString());
    c.emitEvent("eventPickerClosed");
}

void rotate(const Context& c, const QVariantList&)
{
    if (!CScriptEngine::turnLiveView())
        c.refuse(QStringLiteral("not shown"));
}

void stopAll(const Context& c, const QVariantList&)
{
    CMagazine* magazine = magazineOf(c);
    // The number of stopped views is only logged; the event follows even when it is zero.
    const int stopped = CScriptViews::callContentUnder(magazine, "stop");
    qCDebug(lcScript) << "stopped media views:" << stopped;
    c.emitEvent("eventStopAll");
}

void setDarkMode(const Context& c, const QVariantList& a)
{
    CMagazine* magazine = magazineOf(c);
    if (!magazine)
        return;
    const bool active = CScriptActions::toBool(a.value(0));
    // The property changes before the event, so handlers of eventDarkMode read the new mode.
    magazine->setProperty("isDarkMode", active);
    c.emitEvent("eventDarkMode");
}

void unloadUnusedPages(const Context& c, const QVariantList&)
{
    // The scene builds views for the shown page only; what other pages leave behind are cached
    // components and images, which go here.
    if (CScriptEngine* engine = c.engine())
        engine->dropCaches(false);
    // The refusal serves as a message to the author here: by this point the caches have been
    // dropped if there was an engine.
    c.refuse(QStringLiteral("only the shown page has views; cached images were dropped"));
}

void clearCache(const Context& c, const QVariantList&)
{
    if (CScriptEngine* engine = c.engine())
        engine->dropCaches(true);
}

// Each Firebase action ends here. With a property name, the reason is also stored on the magazine
// and the event raised after it; with null, the refusal is the only effect and the event name is
// not used.
void firebase(const Context& c, const char* errorProperty, const char* errorEvent)
{
    const QString reason = QStringLiteral("Firebase is not available on a desktop");
    c.refuse(reason);
    if (!errorProperty)
        return;
    if (CMagazine* magazine = magazineOf(c))
        magazine->setProperty(errorProperty, reason);
    c.emitEvent(errorEvent);
}

// Lists of action names that share one handler each; a name added here is registered by the loops
// in registerHandlers.
const char* const kFirebaseAuth[] = {
    "actionFirebaseAuthGoogle",      "actionFirebaseAuthFacebook",   "actionFirebaseAuthEmailRegister",
    "actionFirebaseAuthEmailSignin", "actionFirebaseAuthEmailReset", "actionFirebaseAuthPhoneRegister",
    "actionFirebaseAuthPhoneCode",   "actionFirebaseAuthSignOut",    "actionFirebaseAuthDeleteUser",
    "actionFirebaseAuthSetEmail",    "actionFirebaseAuthSetUserName", "actionFirebaseAuthSetUserPhoto",
};
const char* const kFirebaseStorage[] = {"actionFirebaseStorageUpload", "actionFirebaseStorageRemove"};
const char* const kFirebaseTopics[] = {"actionFirebaseSubscribeTopic", "actionFirebaseUnsubscribeTopic"};

} // namespace

QString CProjectActions::documentsFile(const QString& requestedName, const QString& fallback)
{
    QString name = requestedName;
    // Backslashes are turned first, so that the cut after the last slash removes folders written
    // in either style.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString clean;
    for (const QChar c : qAsConst(name)) {
        if (c.category() != QChar::Other_Control && c != QLatin1Char(':'))
            clean += c;
    }
    clean = clean.trimmed();
    // Names such as .. or ... shrink to nothing here and take the fallback, so the result cannot
    // climb to a parent folder.
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    if (clean.isEmpty())
        clean = fallback;
    return QDir(documentsFolder()).filePath(clean);
}

// Returns an empty text when the address may be opened. Whatever matches neither the listed
// schemes nor an accepted file falls through to the last refusal, so a new scheme has to be
// allowed explicitly.
QString CProjectActions::urlRefusal(const QUrl& url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return QStringLiteral("not a valid address");
    const QString scheme = url.scheme().toLower();
    static const QStringList outside = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                        QStringLiteral("tel")};
    if (outside.contains(scheme))
        return QString();
    if (scheme == QLatin1String("file")) {
        const QString path = url.toLocalFile();
        const QStringList folders = {CAppPaths::downloadsPath(), CAppPaths::appDataPath(), CAppPaths::cachePath(),
                                     CAppPaths::tempPath()};
        // One matching folder is enough. An empty path, from an address that names no local file,
        // matches none and is refused.
        for (const QString& folder : folders) {
            if (!path.isEmpty() && CAppPaths::isInside(folder, path))
                return QString();
        }
        return QStringLiteral("files open only from the application's folders");
    }
    return QStringLiteral("the address scheme is not allowed");
}

QString CProjectActions::shareRefusal(const QString& path, const CProject* project)
{
    const QFileInfo info(path);
    // Folders fail this test as well as missing files, since isFile holds for existing regular
    // files only.
    if (path.isEmpty() || !info.isFile())
        return QStringLiteral("no such file");
    QStringList folders = {documentsFolder(), CAppPaths::downloadsPath()};
    // The media folder is allowed only when a project is given and has one; without it, Documents
    // and downloads remain.
    if (project && !project->mediaPath().isEmpty())
        folders << project->mediaPath();
    bool inside = false;
    for (const QString& folder : qAsConst(folders))
        inside = inside || CAppPaths::isInside(folder, info.absoluteFilePath());
    if (!inside)
        return QStringLiteral("only files in Documents, downloads or the project's media are shared");
    // The suffix is checked besides the executable flag, because a desktop entry can start a
    // program without being marked executable itself.
    if (info.isExecutable() || info.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("programs are not shared");
    return QString();
}

bool CProjectActions::execute(const Context& c, const QString& code, QObject* scope)
{
    if (code.trimmed().isEmpty()) {
        c.refuse(QStringLiteral("no code"));
        return false;
    }
    CScriptEngine* engine = c.engine();
    // This text stands when there is no engine at all; otherwise runUserCode gets the chance to
    // replace it with its own reason.
    QString failure = QStringLiteral("not shown");
    if (!engine || !engine->runUserCode(code, scope, &failure)) {
        c.refuse(failure);
        return false;
    }
    return true;
}

void CProjectActions::registerHandlers()
{
    using A = CScriptActions;
    // Registers for the project with the same second argument each time, leaving only the name and
    // handler to vary.
    auto add = [](const char* name, A::Handler handler) { A::add(A::Project, -1, QLatin1String(name), handler); };
    add("actionExecute", [](const Context& c, const QVariantList& a) { execute(c, a.value(0).toString()); });
    add("actionQuit", quit);
    add("actionRotate", rotate);
    add("actionPrint", print);
    // The result of shrinkAll is dropped, so having nothing to shrink is not refused here.
    add("actionShrinkAll", [](const Context& c, const QVariantList&) { CPageItemActions::shrinkAll(c, magazineOf(c)); });
    add("actionStopAll", stopAll);
    add("actionSaveToFile", saveToFile);
    add("actionOpenUrl", [](const Context& c, const QVariantList& a) { openUrl(c, QUrl(a.value(0).toString())); });
    add("actionOpenUrlScheme", [](const Context& c, const QVariantList& a) {
        // The scheme and the rest of the address; a rest that carries its own scheme keeps it.
        const QString scheme = a.value(0).toString().remove(QLatin1Char(':')).remove(QLatin1Char('/'));
        // A scheme given as tel: has become tel, and the rest 112 turns into tel:112. A rest of
        // TEL:112 is kept, as the comparison ignores case, and with an empty scheme the rest is
        // used alone.
        QString rest = a.value(1).toString();
        if (!scheme.isEmpty() && !rest.startsWith(scheme + QLatin1Char(':'), Qt::CaseInsensitive))
            rest = scheme + QLatin1Char(':') + rest;
        openUrl(c, QUrl(rest));
    });
    add("actionShareFile", shareFile);
    add("actionUnloadUnusedPages", unloadUnusedPages);
    add("actionOpenPhotoPicker", [](const Context& c, const QVariantList&) { pick(c, CScriptEngine::PickPhoto); });
    add("actionOpenVideoPicker", [](const Context& c, const QVariantList&) { pick(c, CScriptEngine::PickVideo); });
    add("actionOpenCameraPicker", [](const Context& c, const QVariantList&) { pickerMissing(c, QStringLiteral("camera picker")); });
    add("actionOpenVideoCameraPicker",
        [](const Context& c, const QVariantList&) { pickerMissing(c, QStringLiteral("video camera picker")); });
    add("actionOpenContactPicker", [](const Context& c, const QVariantList&) { pickerMissing(c, QStringLiteral("contacts")); });
    add("actionSetDarkMode", setDarkMode);
    add("actionClearProjectCache", clearCache);
    for (const char* name : {"actionSensorsStart", "actionSensorsStop"})
        add(name, [](const Context& c, const QVariantList&) { c.refuse(QStringLiteral("no sensors on a desktop")); });
    for (const char* name : kFirebaseAuth)
        add(name, [](const Context& c, const QVariantList&) { firebase(c, "firebaseAuthError", "eventFirebaseAuthError"); });
    for (const char* name : kFirebaseStorage)
        add(name, [](const Context& c, const QVariantList&) {
            firebase(c, "firebaseStorageError", "eventFirebaseStorageError");
        });
    // Topic actions have no error property or event, so the two nulls leave just the refusal.
    for (const char* name : kFirebaseTopics)
        add(name, [](const Context& c, const QVariantList&) { firebase(c, nullptr, nullptr); });
}
