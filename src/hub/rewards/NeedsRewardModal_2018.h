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

/// The reward crate: its one button opens the crate, and then steps through the rewards of the star levels, each on
/// a panel of its own. With nothing to show it closes once the crate has burst.
class NeedsRewardModal_2018 : public BaseModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* continueButton MEMBER _continueButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Animator* rewardBoxAnimator MEMBER _rewardBoxAnimator REQUIRED)
    Q_PROPERTY(QQuickItem* backgroundFramingContainer MEMBER _backgroundFramingContainer REQUIRED)
    Q_PROPERTY(QQuickItem* sparkRewardContainer MEMBER _sparkRewardContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* sparkRewardAmountText MEMBER _sparkRewardAmountText REQUIRED)
    Q_PROPERTY(QQuickItem* unlockRewardContainer MEMBER _unlockRewardContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* unlockRewardIcon MEMBER _unlockRewardIcon REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* rewardText MEMBER _rewardText REQUIRED)

public:
    static inline const QString StartOpenParam = "StartOpen";
    static inline const QString StartCloseParam = "StartClose";
    static inline const QString OpenBoxTrigger = "open_box_clicked";

    void Init(std::vector<NeedsReward> rewards);
    const std::vector<NeedsReward>& RewardsToDisplay() const { return _rewardsToDisplay; }
    int CurrentUnlockRewardIndex() const { return _currentUnlockRewardIndex; }
    bool BonusBoxOpened() const { return _bonusBoxOpened; }

protected:
    void Start() override;

private:
    void HandleContinuePressed();
    void HandleIntroEnded(const AnimatorStateInfo& info);
    void HandleBurstEnded(const AnimatorStateInfo& info);
    void HandlePanelOpenStarted(const AnimatorStateInfo& info);
    void HandlePanelOpenEnded(const AnimatorStateInfo& info);
    void HandlePanelCloseEnded(const AnimatorStateInfo& info);

    void UpdateRewardDisplay();
    void DisplaySparkReward(const NeedsReward& reward);
    void DisplayUnlockReward(const NeedsReward& reward);
    void DisplaySongReward(const NeedsReward& reward);

    TumboButton* _continueButton = nullptr;
    Animator* _rewardBoxAnimator = nullptr;
    QQuickItem* _backgroundFramingContainer = nullptr;
    QQuickItem* _sparkRewardContainer = nullptr;
    TumboText* _sparkRewardAmountText = nullptr;
    QQuickItem* _unlockRewardContainer = nullptr;
    TumboImage* _unlockRewardIcon = nullptr;
    TumboText* _rewardText = nullptr;

    int _currentUnlockRewardIndex = 0;
    std::vector<NeedsReward> _rewardsToDisplay;
    bool _bonusBoxOpened = false;
};

} // namespace Quor::Tumbo
