/*
 * Shows the award effect once at the start, then repeats the version without the icon until the
 * component is disabled; the button closes the modal.
 */
#include "hub/rewards/PlayTokenRewardModal.h"

#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void PlayTokenRewardModal::Start() {
    BaseModal::Start();
    _continueButton->Initialize({this, [this] { UIManager::CloseModal(this); }}, "play_token_reward_continue_button",
                                LumEventDialogName());
    PlaceEffect(_playTokenAwardedEffectPrefab);
    StartRoutine(RepeatBurst());
}

void PlayTokenRewardModal::PlaceEffect(const QUrl& prefab) {
    // An effect without a URL is left out.
    if (!prefab.isEmpty())
        Scene::Instantiate<QQuickItem>(prefab, _playTokenEffectAnchor);
}

Routine PlayTokenRewardModal::RepeatBurst() {
    while (IsComponentEnabled()) {
        // Start has just placed the first effect, so the loop waits first: with 22 seconds,
        // repeats come at about 22, 44 and 66.
        co_await Seconds(_burstEffectLoopTime);
        PlaceEffect(_playTokenAwardedEffectNoIconPrefab);
    }
}

} // namespace Quor::Tumbo
