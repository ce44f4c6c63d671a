/*
 * Writes the live view's picture to an image file, for the script action and for direct callers.
 * The path runs from saveLiveView, which takes the picture, to saveImage, which settles the file
 * path and writes. Nothing is kept between calls. A missing or ungrabbable view is told through
 * the reason text, a failed write through the log and an empty path.
 */
#include "CSnapshotActions.h"

#include "CMagazineScriptAdaptor.h"
#include "CoreLogging.h"
#include "CProjectActions.h"
#include "CScriptActions.h"
#include "CScriptEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QQuickView>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace {

using Context = CScriptActions::Context;

void saveView(const Context& context, const QVariantList& arguments)
{
    if (context.refusedInEditMode())
        return;
    QString reason;
    if (CSnapshotActions::saveLiveView(arguments.value(0).toString(), &reason).isEmpty() && !reason.isEmpty())
        context.refuse(reason);
}

} // namespace

QImage CSnapshotActions::grabLiveView()
{
    QQuickView* view = CScriptEngine::liveView();
    if (!view)
        return QImage();
    QImage image = view->grabWindow();
    // Some platforms (offscreen with the software scene graph) grab only through the screen.
    if (image.isNull() && view->screen())
        image = view->screen()->grabWindow(view->winId()).toImage();
    return image;
}

QString CSnapshotActions::saveLiveView(const QString& requestedName, QString* reason)
{
    // grabLiveView gives a null image for a missing view too, so the view is checked first to keep
    // the two reasons apart.
    if (!CScriptEngine::liveView()) {
        *reason = QStringLiteral("not shown");
        return QString();
    }
    const QImage image = grabLiveView();
    if (image.isNull()) {
        *reason = QStringLiteral("the live view cannot be grabbed");
        return QString();
    }
    return saveImage(image, requestedName);
}

QString CSnapshotActions::targetPath(const QString& requestedName)
{
    QString path = CProjectActions::documentsFile(requestedName, CMagazineScriptAdaptor::defaultSnapshotName());
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    // "report.v2" has the suffix "v2", which is no image format, and becomes "report.v2.png";
    // "Photo.PNG" passes, since the suffix is compared in lower case.
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        path += QStringLiteral(".png");
    return path;
}

QString CSnapshotActions::saveImage(const QImage& image, const QString& requestedName)
{
    const QString path = targetPath(requestedName);
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcScript) << "cannot save the image to" << path;
        return QString();
    }
    QSaveFile file(path);
    // A device gives QImage no file name to take the format from, so the suffix settled by
    // targetPath is passed.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // commit() comes last: until then the data sits in a temporary file, so a failure leaves an
    // existing image as it was.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, format.constData()) || !file.commit()) {
        qCWarning(lcScript) << "cannot save the image to" << path << file.errorString();
        return QString();
    }
    qCInfo(lcScript) << "saved the image to" << path;
    return path;
}

void CSnapshotActions::registerHandlers()
{
    CScriptActions::add(CScriptActions::Project, -1, QStringLiteral("actionSaveAsImage"), saveView);
    CScriptActions::add(CScriptActions::Page, -1, QStringLiteral("actionSaveAsImage"), saveView);
}
