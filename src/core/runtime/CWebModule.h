#pragma once

#include "CoreExport.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QObject;

// The core's web engine part, the library libquillora-web: the scenes' web profile and the
// project's media scheme. Loading the web engine makes up a third of a program's start before
// its first window, so it is a library of its own that the program loads when web content may
// come: the controller loads it with the other things only scenes need (startScenes; the editor
// after its window is shown). It must be loaded before the first web view is made, since it
// declares the media scheme to the web engine as it loads.
class QUILLORA_CORE_EXPORT CWebModule
{
public:
    using MediaPath = std::function<QString()>;

    // Loads the library once; false (with a warning) when it is missing.
    static bool load();

    // The scenes' web profile, made for `parent` (null when the library is missing).
    // `mediaPath` gives the open project's media folder at request time.
    static QObject* createSceneProfile(QObject* parent, const MediaPath& mediaPath);

    // The scheme of the project's media in web content ("qlmedia:/a/b.png").
    static QByteArray mediaScheme() { return QByteArrayLiteral("qlmedia"); }
};
