#include "CApplicationEventFilter.h"
#include "CContentController.h"
#include "CEditor.h"
#include "CMediaWarmup.h"
#include "CScreenMap.h"
#include "CStartupTimer.h"
#include "CWidgetScreenMap.h"
#include "EditorStartup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

int main(int argc, char* argv[])
{
    CStartupTimer startupTimer;
    startupTimer.start();
    // The cloud account dialog's web engine shares the application's OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();

    EditorStartup::applyLook(&application);
    CContentController::prepare(&application, CContentController::Editor);
    startupTimer.checkpoint(QStringLiteral("App constructed"));

    const QLocale locale = EditorStartup::chooseLocale(QLocale::system());
    QTranslator editorTranslator;
    if (editorTranslator.load(EditorStartup::editorTranslationFile(QCoreApplication::applicationDirPath(), locale))
        && !editorTranslator.isEmpty())
        QCoreApplication::installTranslator(&editorTranslator);
    QTranslator qtTranslator;
    qtTranslator.load(EditorStartup::qtTranslationName(locale), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QCoreApplication::installTranslator(&qtTranslator);
    QLocale::setDefault(locale);
    startupTimer.checkpoint(QStringLiteral("App translated"));

    // What only scenes need (the web engine, the document for scripts) waits for the window.
    CContentController::deferSceneStart();
    const int initCode = CContentController::init(CContentController::Editor, &application, nullptr);
    startupTimer.checkpoint(QStringLiteral("Content Controller initialized"));
    if (initCode != 0) {
        QMessageBox box;
        box.setWindowTitle(QApplication::translate("QApplication", "Quillora: Unable to init", "Designer"));
        box.setTextFormat(Qt::RichText);
        box.setText(CContentController::getErrorText(CContentController::InitCodes(initCode)));
        box.setModal(true);
        box.exec();
        return -1;
    }
    CContentController* controller = CContentController::m_instance;

    CEditor editor(nullptr);
    editor.setMemoryRelease(controller->memoryRelease());
    controller->qmlEngine()->rootContext()->setContextProperty(QStringLiteral("editor"), &editor);
    startupTimer.checkpoint(QStringLiteral("Editor constructed"));

    // The window is shown before the scenes' start (the web engine, the document for scripts),
    // the live view's scene and the inspector: the window system maps it meanwhile, and it
    // paints once, whole, when the start is done.
    editor.showMaximized();
    startupTimer.checkpoint(QStringLiteral("Editor showed"));
    CContentController::startScenes();

    auto* view = new QQuickView(controller->qmlEngine(), nullptr);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setSource(QUrl(QStringLiteral("qrc:/qml/editor.qml")));
    CContentController::setView(view);
    startupTimer.checkpoint(QStringLiteral("QuickView constructed"));
    editor.setViewer(view);

    CApplicationEventFilter applicationFilter;
    application.installEventFilter(&applicationFilter);
    QObject::connect(&applicationFilter, &CApplicationEventFilter::fileEvent, &editor, &CEditor::openMagazine);
    QObject::connect(&applicationFilter, &CApplicationEventFilter::pressedOutOfQuickView, &editor,
                     &CEditor::onClickedOutOfQuickView);
    CScreenMap::startIfWanted(&application, &CWidgetScreenMap::write);

    if (!EditorStartup::postProjectArgument(&application, arguments))
        editor.tryToRestoreSession();
    startupTimer.checkpoint(QStringLiteral("Startup finalized"));
    // The media back end loads its many plugins under the dynamic loader's lock: begun before the
    // window, it held up the window's own plugins (icons, images, the Quick scene's).
    QTimer::singleShot(0, &application, [] { CMediaWarmup::start(); });

    const int result = application.exec();
    CContentController::shutdown();
    return result;
}
