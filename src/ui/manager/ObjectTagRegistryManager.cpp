/*
 * Fills a table from tags to objects, which others reach through Instance once Awake has put the
 * registry into SceneInstance.
 */
#include "ui/manager/ObjectTagRegistryManager.h"

#include "platform/core/SceneInstance.h"

namespace Quor::Tumbo {

ObjectTagRegistryManager* ObjectTagRegistryManager::Instance() {
    auto* instance = SceneInstance<ObjectTagRegistryManager>::Find();
    if (!instance)
        Lum::GetInstance(staticMetaObject).Error("Don't access this until Start!");
    return instance;
}

void ObjectTagRegistryManager::Awake() {
    if (SceneInstance<ObjectTagRegistryManager>::Find())
        Lum::GetInstance(staticMetaObject).Error("There shouldn't be more than one ObjectTagRegistryManager");
    SceneInstance<ObjectTagRegistryManager>::Set(this);
}

void ObjectTagRegistryManager::RegisterTag(const QString& tag, QQuickItem* objectRef) {
    // Only the key counts here: a tag whose object has been destroyed, leaving a null QPointer,
    // stays taken until RemoveTag frees it.
    if (_registry.contains(tag))
        Lum::Error(this, "Object tag already exist!");
    else
        _registry.insert(tag, objectRef);
}

} // namespace Quor::Tumbo
