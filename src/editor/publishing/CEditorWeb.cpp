#include "CEditorWeb.h"

#include "CSiblingLibrary.h"
#include "CWebModule.h"

namespace {

const QString kLibrary = QStringLiteral("quillora-editor-web");

} // namespace

IAccountWeb* CEditorWeb::createAccountWeb(QWidget* parent)
{
    // The core's web library first: it declares the media scheme before any web view exists.
    CWebModule::load();
    using Create = IAccountWeb* (*)(QWidget*);
    const auto create = reinterpret_cast<Create>(CSiblingLibrary::resolve(kLibrary, "quilloraCreateAccountWeb"));
    return create ? create(parent) : nullptr;
}

void CEditorWeb::clearDefaultProfile()
{
    CWebModule::load();
    using Clear = void (*)();
    if (const auto clear = reinterpret_cast<Clear>(CSiblingLibrary::resolve(kLibrary, "quilloraClearWebProfile")))
        clear();
}
