#pragma once

#include "messages/shared/Progression.h"
#include "ui/dialogs/BaseModal.h"

#include <vector>

Q_MOC_INCLUDE("platform/animation/Animator.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class Animator;
struct AnimatorStateInfo;
class TumboButton;
class TumboImage;
class TumboText;

/// A reward modal's panels: one for sparks, one for a trick or a song, and the sentence under them. The modal steps
/// through its rewards with its one button, and its animator opens and closes the panel for each.
class RewardPanelsModal : public BaseModal {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Animator* rewardBoxAnimator MEMBER _rewardBoxAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* sparkRewardContainer MEMBER _sparkRewardContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparkRewardAmountText MEMBER _sparkRewardAmountText REQUIRED)
    Q_PROPERTY(QQuickItem* unlockRewardContainer MEMBER _unlockRewardContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* unlockRewardIcon MEMBER _unlockRewardIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* rewardText MEMBER _rewardText REQUIRED)

public:
    static inline const QString StartOpenParam = "StartOpen";
    static inline const QString StartCloseParam = "StartClose";

    void Init(std::vector<NeedsReward> rewards);
    const std::vector<NeedsReward>& RewardsToDisplay() const { return _rewardsToDisplay; }
    int CurrentUnlockRewardIndex() const { return _currentUnlockRewardIndex; }

protected:
    /// Sets the continue button up, hidden.
    void Start() override;
    virtual void HandleContinuePressed() = 0;

    /// Moves on to the next reward, which the panel shows once it has closed.
    void StepToNextReward();
    bool HasRewardToShow() const { return _currentUnlockRewardIndex < int(_rewardsToDisplay.size()); }
    /// Fills the panel for the current reward and asks the animator to open it.
    void UpdateRewardDisplay();
    /// The panel has begun to open.
    void HoldPanel();

    TumboButton* _continueButton = nullptr;
    Animator* _rewardBoxAnimator = nullptr;

private:
    void DisplaySparkReward(const NeedsReward& reward);
    void DisplayUnlockReward(const NeedsReward& reward);
    void DisplaySongReward(const NeedsReward& reward);

    QQuickItem* _sparkRewardContainer = nullptr;
    TumboText* _sparkRewardAmountText = nullptr;
    QQuickItem* _unlockRewardContainer = nullptr;
    TumboImage* _unlockRewardIcon = nullptr;
    TumboText* _rewardText = nullptr;

    int _currentUnlockRewardIndex = 0;
    std::vector<NeedsReward> _rewardsToDisplay;
};

} // namespace Quor::Tumbo
