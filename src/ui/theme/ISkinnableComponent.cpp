/*
 * Finds the linked style by theme, skin and style id and hands it to the component's own
 * `ApplyStyle`.
 */
#include "ui/theme/ISkinnableComponent.h"

#include "ui/theme/ThemeSystemUtils.h"
#include "ui/theme/ThemesJson.h"

namespace Quor::Tumbo {

void ISkinnableComponent::UpdateSkinnableElements(const QString& themeId, const QString& skinId) {
    if (_linkedComponentId.isEmpty())
        return;
    if (const ThemeComponentObj* style = ThemesJson::GetComponentById(themeId, skinId, _linkedComponentId))
        ApplyStyle(*style);
}

void ISkinnableComponent::UpdateSkinnableElements() {
    // Checked here too, so that a component without a link does not even ask the loader for the
    // current ids.
    if (_linkedComponentId.isEmpty())
        return;
    const ThemeSystemUtils& loader = ThemeSystemUtils::sInstance();
    UpdateSkinnableElements(loader.GetCurrentThemeId(), loader.GetCurrentSkinId());
}

} // namespace Quor::Tumbo
