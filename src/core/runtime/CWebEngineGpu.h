#pragma once

#include "CoreExport.h"

#include <QString>

// Whether the web engine draws through a GPU thread of its own. The web engine runs that thread
// in the program on the same OpenGL as the scenes, and each web view's process asks it for its
// drawing contexts over a message channel. A program that quits while a web view's process is
// still asking (a view slow to set up on a busy machine) takes the thread and the channel down
// first, and the web view's process prints "ContextResult::kTransientFailure: Failed to send
// GpuChannelMsg_CreateCommandBuffer." as the program's last line. With a software renderer (Mesa's
// llvmpipe or softpipe, as under Xvfb, or a platform without OpenGL) the thread only rasterises on
// the processor again: the web engine's software path draws the same pages with no channel to
// lose, so there it starts without the thread.
class QUILLORA_CORE_EXPORT CWebEngineGpu
{
public:
    // Call once the application object exists and before the web engine starts (before the first
    // web profile or view): passes the web engine its flags when the renderer is a software one.
    // Flags the environment already gives the web engine stay as they are.
    static void chooseBeforeStart();

    // Whether an OpenGL renderer string (GL_RENDERER) names a software renderer.
    static bool isSoftwareRenderer(const QString& renderer);

    // The renderer of the application's OpenGL, as GL_RENDERER names it; empty without one.
    static QString renderer();
};
