/*
 * Offers a set of named colours through static getters, so that callers need no palette object of
 * their own. Each getter looks up the shared instance again and returns a copy. The fields are
 * private and have no setters; `Describe` is the way in for their values.
 */
#pragma once

#include "platform/graphics/Color.h"

#include <memory>

namespace Quor::Tumbo {

class JsonFields;

/// The colours of a price, by whether the player has the sparks for it.
struct SparkCostTint {
    Color CanAffordColor;
    Color CannotAffordColor;

    void Describe(JsonFields& f);
};

/// The authored colours that code chooses between. Templates take theirs from the theme.
class UIColorPalette {
public:
    /// Until one has been installed, every colour is clear.
    static const UIColorPalette& Instance();
    // The palette is shared with the registry from here on. Null changes nothing.
    static void SetInstance(std::shared_ptr<UIColorPalette> palette);

    // A caller that keeps the result will not see a palette installed afterwards, and has to ask
    // again.
    static Color GeneralBackgroundColor() { return Instance()._generalBackgroundColor; }
    // Hands over both tints; comparing the price with the player's sparks is left to the caller.
    static SparkCostTint GeneralSparkTintColor() { return Instance()._generalSparkTintColor; }
    static SparkCostTint ButtonSparkTintColor() { return Instance()._buttonSparkTintColor; }
    static Color CompleteTextColor() { return Instance()._completeTextColor; }
    static Color EnergyTextColor() { return Instance()._energyTextColor; }
    static Color NeutralTextColor() { return Instance()._neutralTextColor; }
    static Color SetupTextColor() { return Instance()._setupTextColor; }
    static Color MinigameTextColor() { return Instance()._minigameTextColor; }
    static Color WarningTextColor() { return Instance()._warningTextColor; }
    static Color GameSetupColor() { return Instance()._gameSetupColor; }
    static Color GameBackgroundColor() { return Instance()._gameBackgroundColor; }
    static Color ActivityBackgroundColor() { return Instance()._activityBackgroundColor; }
    static Color FreeplayBehaviorDefaultColor() { return Instance()._freeplayBehaviorDefaultColor; }
    static Color FreeplayBehaviorRewardColor() { return Instance()._freeplayBehaviorRewardColor; }
    static Color DefaultBannerColor() { return Instance()._defaultBannerColor; }
    static Color CorrectBannerColor() { return Instance()._correctBannerColor; }
    static Color WrongBannerColor() { return Instance()._wrongBannerColor; }

    // A new colour needs a field, a getter and an entry here; without the entry nothing fills the
    // field from the data.
    void Describe(JsonFields& f);

private:
    Color _generalBackgroundColor;
    SparkCostTint _generalSparkTintColor;
    SparkCostTint _buttonSparkTintColor;
    Color _completeTextColor;
    Color _energyTextColor;
    Color _neutralTextColor;
    Color _setupTextColor;
    Color _minigameTextColor;
    Color _warningTextColor;
    Color _gameSetupColor;
    Color _gameBackgroundColor;
    Color _activityBackgroundColor;
    Color _freeplayBehaviorDefaultColor;
    Color _freeplayBehaviorRewardColor;
    Color _defaultBannerColor;
    Color _correctBannerColor;
    Color _wrongBannerColor;
};

} // namespace Quor::Tumbo
