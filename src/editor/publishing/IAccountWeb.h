#pragma once

class CAuthorizationItem;
class QDialog;
class QString;

// The account and cloud sites' dialog as the window uses it. It lives in the editor's web
// library, loaded when the first one is made (CEditorWeb), so that a start that opens no web
// page does not load the web engine.
class IAccountWeb
{
public:
    virtual ~IAccountWeb() = default;

    virtual QDialog* dialog() = 0;
    virtual void setBackend(CAuthorizationItem* backend) = 0;
    virtual void setCloud(bool cloud) = 0;
    virtual void setFilename(const QString& fileName) = 0;
    virtual void setOrientation(int orientation) = 0;
    virtual void setDependency(const QString& dependency) = 0;
};
