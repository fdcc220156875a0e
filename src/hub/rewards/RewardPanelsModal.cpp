/*
 * Steps through a list of rewards, showing each in a box whose animator is driven by an open flag
 * and a close flag. UpdateRewardDisplay looks up the reward at the current index, hides both
 * panels and lets the Display method for its type fill and reveal one. StepToNextReward advances
 * the index and asks for the close, and HoldPanel withdraws both requests. The list comes from
 * Init, which has to run before a reward is displayed.
 */
#include "hub/rewards/RewardPanelsModal.h"

#include "data/unlocks/UnlockablesManager.h"
#include "engine/localization/Localization.h"
#include "hub/sparks/songs/SongLocMap.h"
#include "platform/animation/Animator.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "ui/buttons/TumboButton.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/images/TumboImage.h"
#include "ui/labels/SparksLabel.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {
namespace {

// The reward carries its unlock as text, which has to match a name in UnlockId. A mismatch is
// logged under the caller's own source and gives an empty optional, so callers need only return.
std::optional<UnlockId> ParseUnlock(const NeedsReward& reward, const char* source) {
    const QString name = QString::fromStdString(reward.data());
    std::optional<UnlockId> id = ParseEnum<UnlockId>(name);
    if (!id)
        Lum::Error(source, Format("Requested value '{0}' was not found in UnlockId.", name));
    return id;
}

} // namespace

// Takes the list over by move and starts again from its first entry, whatever was shown before.
void RewardPanelsModal::Init(std::vector<NeedsReward> rewards) {
    _rewardsToDisplay = std::move(rewards);
    _currentUnlockRewardIndex = 0;
}

void RewardPanelsModal::Start() {
    BaseModal::Start();
    _continueButton->Initialize({this, &RewardPanelsModal::HandleContinuePressed}, "rewards_continue_button",
                                LumEventDialogName());
    _continueButton->setVisible(false);
}

void RewardPanelsModal::StepToNextReward() {
    _continueButton->setVisible(false);
    // Stepping past the last reward leaves the index equal to the list's size, which is what turns
    // HasRewardToShow false.
    ++_currentUnlockRewardIndex;
    _rewardBoxAnimator->SetBool(StartOpenParam, _currentUnlockRewardIndex < int(_rewardsToDisplay.size()) - 1);
    _rewardBoxAnimator->SetBool(StartCloseParam, true);
}

void RewardPanelsModal::HoldPanel() {
    _rewardBoxAnimator->SetBool(StartOpenParam, false);
    _rewardBoxAnimator->SetBool(StartCloseParam, false);
}

// Panels

void RewardPanelsModal::UpdateRewardDisplay() {
    _rewardBoxAnimator->SetBool(StartOpenParam, true);
    _rewardBoxAnimator->SetBool(StartCloseParam, false);
    // The Display methods only ever reveal a container, so both are hidden here; otherwise a spark
    // reward followed by a song would leave both panels up.
    _sparkRewardContainer->setVisible(false);
    _unlockRewardContainer->setVisible(false);
    // Undoes the warning colour that a spark reward with a full inventory leaves on the shared
    // sentence.
    _rewardText->SetColor(UIColorPalette::NeutralTextColor());

    // at() throws when the index is past the end, so HasRewardToShow must hold before this is
    // called.
    const NeedsReward& reward = _rewardsToDisplay.at(std::size_t(_currentUnlockRewardIndex));
    switch (reward.rewardType()) {
    case NeedsRewardType::Sparks:
        DisplaySparkReward(reward);
        break;
    case NeedsRewardType::Unlock:
        DisplayUnlockReward(reward);
        break;
    case NeedsRewardType::Song:
        DisplaySongReward(reward);
        break;
    default: // a reward that has no panel, such as a memory badge: the panels stay hidden and the button comes back
        Lum::Error("NeedsRewardModal.UpdateRewardDisplay.RewardTypeNotImplemented",
                   EnumName(reward.rewardType()) + " not implemented!");
        break;
    }
}

void RewardPanelsModal::DisplaySparkReward(const NeedsReward& reward) {
    _sparkRewardContainer->setVisible(true);
    if (reward.inventoryIsFull()) {
        _rewardText->SetColor(UIColorPalette::WarningTextColor());
        _rewardText->SetText("#needs.RewardsDialog.SparksInventoryFull");
    } else {
        _rewardText->SetText("#needs.RewardsDialog.SparksEarned");
    }
    // toInt clears the flag for text that is not a whole int: "12" is accepted, while "12.5" and
    // an empty text are logged and leave the amount label untouched.
    bool isWhole = false;
    const int amount = QString::fromStdString(reward.data()).toInt(&isWhole);
    if (isWhole)
        _sparkRewardAmountText->SetPlainText(Localization::GetNumber(amount));
    else
        Lum::Error(
            "NeedsRewardModal.DisplaySparkReward.InvalidIntAmount",
            Format("rewardType={0} data={1}", EnumName(reward.rewardType()), QString::fromStdString(reward.data())));
    SparksLabel::CrateSparksRewardDisplayed();
}

void RewardPanelsModal::DisplayUnlockReward(const NeedsReward& reward) {
    constexpr const char* kInvalid = "NeedsRewardModal.DisplayUnlockReward.InvalidUnlock";
    _unlockRewardContainer->setVisible(true);
    const std::optional<UnlockId> id = ParseUnlock(reward, kInvalid);
    if (!id)
        return;
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    // A missing manager and an unknown unlock both end as null, so one check covers them.
    const UnlockableInfoPtr info = unlocks ? unlocks->GetUnlockableInfo(*id, false) : nullptr;
    if (!info) {
        Lum::Error(kInvalid, "There is no unlockable " + EnumName(*id));
        return;
    }
    _unlockRewardIcon->SetSprite(info->UpgradeIcon());
    _rewardText->SetFormattingArgs({Localization::Get(info->TitleKey)});
    _rewardText->SetText("#needs.RewardsDialog.TrickUnlocked");
}

// Songs are named by an UnlockId as well and share the unlock panel, but they take one common icon
// and a title from SongLocMap, without asking UnlockablesManager.
void RewardPanelsModal::DisplaySongReward(const NeedsReward& reward) {
    _unlockRewardContainer->setVisible(true);
    const std::optional<UnlockId> id = ParseUnlock(reward, "NeedsRewardModal.DisplaySongReward.InvalidUnlock");
    if (!id)
        return;
    _unlockRewardIcon->SetSprite(SongLocMap::SongIcon());
    _rewardText->SetFormattingArgs({SongLocMap::GetTitleForSong(*id)});
    _rewardText->SetText("#needs.RewardsDialog.SongUnlocked");
}

} // namespace Quor::Tumbo
