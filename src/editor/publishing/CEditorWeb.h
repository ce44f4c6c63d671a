#pragma once

class IAccountWeb;
class QWidget;

// The editor's web library, libquillora-editor-web (the account dialog and its browser page),
// loaded the first time it is needed; see CWebModule for the core's.
class CEditorWeb
{
public:
    // A new account dialog for `parent`, or null (with a warning) when the library is missing.
    static IAccountWeb* createAccountWeb(QWidget* parent);
    // Forgets the cookies and the cache of the web engine's default profile.
    static void clearDefaultProfile();
};
