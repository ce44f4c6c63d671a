#include "CEditorWeb.h"

#include "CSiblingLibrary.h"

namespace {

const QString kLibrary = QStringLiteral("quillora-editor-web");

} // namespace

IAccountWeb* CEditorWeb::createAccountWeb(QWidget* parent)
{
    // The library links the core's web library, which the loader brings in (and which declares
    // the media scheme) before it.
    using Create = IAccountWeb* (*)(QWidget*);
    const auto create = reinterpret_cast<Create>(CSiblingLibrary::resolve(kLibrary, "quilloraCreateAccountWeb"));
    return create ? create(parent) : nullptr;
}

void CEditorWeb::clearDefaultProfile()
{
    using Clear = void (*)();
    if (const auto clear = reinterpret_cast<Clear>(CSiblingLibrary::resolve(kLibrary, "quilloraClearWebProfile")))
        clear();
}
