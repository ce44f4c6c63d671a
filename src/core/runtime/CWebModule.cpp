/*
 * Finds the web library's one factory function by name: load() only checks that it can be found,
 * createSceneProfile() calls it.
 */
#include "CWebModule.h"

#include "CSiblingLibrary.h"

namespace {

const QString kLibrary = QStringLiteral("quillora-web");
const char* const kCreateSceneProfile = "quilloraCreateSceneWebProfile";

using CreateSceneProfile = QObject* (*)(QObject*, const CWebModule::MediaPath*);

} // namespace

bool CWebModule::load() { return CSiblingLibrary::resolve(kLibrary, kCreateSceneProfile) != nullptr; }

QObject* CWebModule::createSceneProfile(QObject* parent, const MediaPath& mediaPath)
{
    // The cast is unchecked, so CreateSceneProfile must match the library's function exactly.
    const auto create = reinterpret_cast<CreateSceneProfile>(CSiblingLibrary::resolve(kLibrary, kCreateSceneProfile));
    return create ? create(parent, &mediaPath) : nullptr;
}
