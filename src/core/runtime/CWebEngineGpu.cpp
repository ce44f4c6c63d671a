#include "CWebEngineGpu.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

const char* const kFlagsVariable = "QTWEBENGINE_CHROMIUM_FLAGS";
// No GPU thread, and the pages composited by the web engine's software path.
const char* const kSoftwareFlags = "--disable-gpu --disable-gpu-compositing";

// Parts of GL_RENDERER that name a renderer running on the processor.
const char* const kSoftwareRenderers[] = {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"};

// Platforms that draw without OpenGL of their own.
const char* const kPlatformsWithoutGl[] = {"offscreen", "minimal", "vnc", "linuxfb"};

} // namespace

bool CWebEngineGpu::isSoftwareRenderer(const QString& renderer)
{
    if (renderer.isEmpty())
        return true;
    for (const char* name : kSoftwareRenderers) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString CWebEngineGpu::renderer()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QString();
    for (const char* platform : kPlatformsWithoutGl) {
        if (QGuiApplication::platformName() == QLatin1String(platform))
            return QString();
    }
    // The context the scenes and the web engine share, made with the application object when
    // contexts are shared; otherwise one of the same kind just for the question.
    QOpenGLContext own;
    QOpenGLContext* context = QOpenGLContext::globalShareContext();
    if (!context) {
        if (!own.create())
            return QString();
        context = &own;
    }
    QOffscreenSurface surface;
    surface.setFormat(context->format());
    surface.create();
    if (!surface.isValid() || !context->makeCurrent(&surface))
        return QString();
    const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    const QString renderer = QString::fromLatin1(name ? name : "");
    context->doneCurrent();
    return renderer;
}

void CWebEngineGpu::chooseBeforeStart()
{
    // Flags given by the person, or by the program that started this one on the same machine,
    // stay; the controller leaves the variable empty for the choice (see CContentController).
    if (!qEnvironmentVariableIsEmpty(kFlagsVariable))
        return;
    if (isSoftwareRenderer(renderer()))
        qputenv(kFlagsVariable, kSoftwareFlags);
}
