/*
 * Turns the pending rewards held by RewardedActionManager into lines of text with an icon, placed
 * in the centre container. SetupDialog must come first, since both kinds of line read the
 * challenge's configuration.
 */
#include "games/screen/slides/ChallengeEndedDialog.h"

#include "data/rewards/RewardedActionManager.h"
#include "engine/localization/Localization.h"
#include "games/screen/slides/ChallengeDetailsUnlock.h"
#include "platform/scene/Scene.h"
#include "robot/audio/AudioNames.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

void ChallengeEndedDialog::DisplayRewards() {
    RewardedActionManager& rewards = *RewardedActionManager::Instance();
    if (rewards.NewDifficultyPending())
        AddDifficultyUnlock(rewards.NewDifficultyUnlock);
    if (rewards.NewSkillChangePending())
        AddSkillChange(rewards.NewSkillChange);
    // Both are reset whether or not a line was added, so a later dialog does not show the same
    // reward again.
    rewards.NewDifficultyUnlock = RewardedActionManager::kNoNewDifficulty;
    rewards.NewSkillChange = 0;
    GameAudioClient::PostUIEvent(UiSound::Window_Vertical_Wipe);
}

void ChallengeEndedDialog::AddDifficultyUnlock(int newLevel) {
    auto* line = Scene::Instantiate<ChallengeDetailsUnlock>(_unlockIconPrefab, _centerContainer);
    // The level is used as a position in the challenge's options, counted from 0: level 1 names
    // the second option.
    const QString level = _challengeConfig->DifficultyOptions.at(std::size_t(newLevel)).DifficultyName;
    line->SetText(Localization::GetWithArgs("reward.description.NewDifficulty", {level}));
    line->SetUnlockGameContainerEnabled(true);
    line->SetUnlockSkillContainerEnabled(false);
}

void ChallengeEndedDialog::AddSkillChange(int /*newLevel*/) {
    auto* line = Scene::Instantiate<ChallengeDetailsUnlock>(_unlockIconPrefab, _centerContainer);
    const QString title = Localization::Get(_challengeConfig->ChallengeTitleLocKey());
    line->SetText(Localization::GetWithArgs("reward.description.SkillUp", {title}));
    // One prefab carries both icons, so each kind of line turns its own on and the other off.
    line->SetUnlockSkillContainerEnabled(true);
    line->SetUnlockGameContainerEnabled(false);
}

} // namespace Quor::Tumbo
