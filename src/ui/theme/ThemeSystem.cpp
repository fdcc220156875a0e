/*
 * Creates a scene object that, on waking, marks itself to outlive scene loads and then has
 * `ThemesJson` load and index the theme document.
 */
#include "ui/theme/ThemeSystem.h"

#include "platform/scene/Scene.h"
#include "ui/theme/ThemesJson.h"

namespace Quor::Tumbo {

ThemeSystem* ThemeSystem::Create() {
    return Scene::Create<ThemeSystem>();
}

void ThemeSystem::Awake() {
    Scene::KeepAcrossLoads(this);
    Initialize();
}

void ThemeSystem::Initialize() {
    ThemesJson::LoadJson();
}

} // namespace Quor::Tumbo
