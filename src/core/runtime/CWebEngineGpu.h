#pragma once

#include "CoreExport.h"

#include <QString>

// Whether the web engine draws through a GPU thread of its own. The web engine runs that thread
// in the program on the same OpenGL as the scenes, and each web view's process asks it for its
// drawing contexts over a message channel. With a software renderer (Mesa's llvmpipe or softpipe,
// as under Xvfb, or a platform without OpenGL) that thread only rasterises on the processor again,
// and on a busy machine a web view's process can find the channel gone while it asks for a context:
// it logs "Failed to send GpuChannelMsg_CreateCommandBuffer" and asks once more. The web engine's
// software path draws the same pages without any channel, so there it starts without the thread.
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
