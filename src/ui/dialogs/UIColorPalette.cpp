/*
 * Keeps the shared palette in the `Runtime` registry and ties its fields to JSON keys.
 * `SetInstance` installs a palette, and the static getters then reach it through `Instance`. Each
 * key in `Describe` is spelled out by hand, so renaming one here means renaming it in the data
 * too.
 */
#include "ui/dialogs/UIColorPalette.h"

#include "platform/core/Runtime.h"
#include "platform/json/ColorJson.h"

namespace Quor::Tumbo {

void SparkCostTint::Describe(JsonFields& f) {
    // Unlike the palette's own keys, these have no leading underscore.
    f("CanAffordColor", CanAffordColor);
    f("CannotAffordColor", CannotAffordColor);
}

const UIColorPalette& UIColorPalette::Instance() {
    return Runtime::Service<UIColorPalette>();
}

void UIColorPalette::SetInstance(std::shared_ptr<UIColorPalette> palette) {
    // Null is ignored, so a palette installed earlier stays in place.
    if (palette)
        Runtime::Install(std::move(palette));
}

void UIColorPalette::Describe(JsonFields& f) {
    f("_GeneralBackgroundColor", _generalBackgroundColor);
    f("_GeneralSparkTintColor", _generalSparkTintColor);
    f("_ButtonSparkTintColor", _buttonSparkTintColor);
    f("_CompleteTextColor", _completeTextColor);
    f("_EnergyTextColor", _energyTextColor);
    f("_NeutralTextColor", _neutralTextColor);
    f("_SetupTextColor", _setupTextColor);
    f("_MinigameTextColor", _minigameTextColor);
    f("_WarningTextColor", _warningTextColor);
    f("_GameSetupColor", _gameSetupColor);
    f("_GameBackgroundColor", _gameBackgroundColor);
    f("_ActivityBackgroundColor", _activityBackgroundColor);
    f("_FreeplayBehaviorDefaultColor", _freeplayBehaviorDefaultColor);
    f("_FreeplayBehaviorRewardColor", _freeplayBehaviorRewardColor);
    f("_DefaultBannerColor", _defaultBannerColor);
    f("_CorrectBannerColor", _correctBannerColor);
    f("_WrongBannerColor", _wrongBannerColor);
}

} // namespace Quor::Tumbo
