#pragma once

#include "CoreExport.h"

// The media backend's first use loads its plugins and scans the system's codecs, which takes
// from a few hundred milliseconds to seconds on a busy machine. Done on the GUI thread when the
// first audio or video block is made, it would hold a page turn still half way; the programs
// start it on a worker thread as they open, so that the first block finds it ready.
class QUILLORA_CORE_EXPORT CMediaWarmup
{
public:
    // Once per process; later calls do nothing.
    static void start();
};
