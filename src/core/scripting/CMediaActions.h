#pragma once

#include "CScriptActions.h"

#include <QCoreApplication>

class CGeneratedClass;
class CRuntimeList;

// Actions of audio, web video, video, animation, camera and recorder blocks: playback and
// device commands go to the views; the playlist index and the video list (a runtime list, the
// map points stay as the author left them) are the content's.
class CMediaActions
{
    Q_DECLARE_TR_FUNCTIONS(CMediaActions)

public:
    static void registerHandlers();

    // The runtime list of a block's content (its files stand in for the map points).
    static CRuntimeList* listOf(CGeneratedClass* content);
    // Registers ListForward, ListBackward and ItemIndex on the content's itemIndex for `kind`.
    static void addListNavigation(int kind);
    // Applies `change` to the content's runtime list with the file argument (set, add, clear)
    // and keeps itemIndex inside the list.
    static void changeList(const CScriptActions::Context& context, void (*change)(CRuntimeList*, const QString&),
                           const QString& file);
};
