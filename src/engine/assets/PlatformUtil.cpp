/*
 * Builds each path on the one before, from the device's persistent folder down: subfolder "x" ends
 * in "/tumbo/tumbo_resources/assets/x". Nothing here creates a folder.
 */
#include "engine/assets/PlatformUtil.h"

#include "platform/phone/Phone.h"

namespace Quor::Tumbo {

QString PlatformUtil::GetResourcesBaseFolder() {
    return Phone::Instance().Device().persistentFolder + "/tumbo";
}

QString PlatformUtil::GetResourcesFolder() {
    return GetResourcesBaseFolder() + "/tumbo_resources";
}

QString PlatformUtil::GetResourcesFolder(const QString& resourcesSubfolder) {
    return GetResourcesFolder() + "/assets/" + resourcesSubfolder;
}

} // namespace Quor::Tumbo
