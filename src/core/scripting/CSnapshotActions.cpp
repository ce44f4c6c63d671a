#include "CSnapshotActions.h"

#include "CContentController.h"
#include "CMagazineScriptAdaptor.h"
#include "CScriptActions.h"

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

void saveView(const Context&, const QVariantList& arguments)
{
    QQuickView* view = CContentController::view();
    if (!view) {
        qCWarning(lcScript) << "no live view to save as an image";
        return;
    }
    QImage image = view->grabWindow();
    // Some platforms (offscreen with the software scene graph) grab only through the screen.
    if (image.isNull() && view->screen())
        image = view->screen()->grabWindow(view->winId()).toImage();
    if (image.isNull()) {
        qCWarning(lcScript) << "the live view could not be grabbed";
        return;
    }
    CSnapshotActions::saveImage(image, arguments.value(0).toString());
}

} // namespace

QString CSnapshotActions::targetPath(const QString& requestedName)
{
    QString name = requestedName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    QString clean;
    for (const QChar c : qAsConst(name)) {
        if (c.category() != QChar::Other_Control && c != QLatin1Char(':'))
            clean += c;
    }
    clean = clean.trimmed();
    while (clean.startsWith(QLatin1Char('.')))
        clean.remove(0, 1);
    if (clean.isEmpty())
        clean = CMagazineScriptAdaptor::defaultSnapshotName();
    const QByteArray suffix = QFileInfo(clean).suffix().toLower().toLatin1();
    if (suffix.isEmpty() || !QImageWriter::supportedImageFormats().contains(suffix))
        clean += QStringLiteral(".png");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/Documents");
    return QDir(folder).filePath(clean);
}

QString CSnapshotActions::saveImage(const QImage& image, const QString& requestedName)
{
    const QString path = targetPath(requestedName);
    if (image.isNull() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcScript) << "cannot save the image to" << path;
        return QString();
    }
    QSaveFile file(path);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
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
