// The entry points of libquillora-web, the core's web engine part, which CWebModule loads and
// resolves by name.
#include "CMediaSchemeHandler.h"
#include "CWebModule.h"

#include <QtWebEngine/QQuickWebEngineProfile>

// The scenes' web profile: off the record, cached in memory only, keeping no cookies, and
// serving the open project's media under the media scheme.
extern "C" Q_DECL_EXPORT QObject* quilloraCreateSceneWebProfile(QObject* parent,
                                                                const CWebModule::MediaPath* mediaPath)
{
    auto* profile = new QQuickWebEngineProfile(parent);
    profile->setOffTheRecord(true);
    profile->setHttpCacheType(QQuickWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QQuickWebEngineProfile::NoPersistentCookies);
    profile->installUrlSchemeHandler(CMediaSchemeHandler::scheme(), new CMediaSchemeHandler(*mediaPath, profile));
    return profile;
}
