/*
 * Instantiates the template under its anchor once, when the object starts.
 */
#include "games/components/SpawnPrefabAtAnchor.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

void SpawnPrefabAtAnchor::Start() {
    Scene::Instantiate(_prefab, _anchor);
}

} // namespace Quor::Tumbo
