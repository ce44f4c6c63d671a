// The entry points of libquillora-editor-web, which CEditorWeb loads and resolves by name.
#include "CAuthorizationWeb.h"

#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

extern "C" Q_DECL_EXPORT IAccountWeb* quilloraCreateAccountWeb(QWidget* parent)
{
    return new CAuthorizationWeb(parent);
}

extern "C" Q_DECL_EXPORT void quilloraClearWebProfile()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    profile->cookieStore()->deleteAllCookies();
    profile->clearHttpCache();
}
