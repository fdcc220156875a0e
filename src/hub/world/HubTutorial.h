#pragma once

#include "data/onboarding/IOnboardingDriver.h"
#include "platform/core/Event.h"

#include <QString>

#include <optional>

namespace Quor::Tumbo {

class BaseView;

/// The tutorial as the hub's screens drive it: the hub screen hands itself over, and the tricks page runs a phase of
/// its own. The tutorial, which lies above the screens, implements it.
class HubTutorial : public IOnboardingDriver {
public:
    /// Null while there is none.
    static HubTutorial* Instance();

    /// Binds a new hub screen, which is also an `INeedsHubView`, and starts what is due on entering the hub.
    virtual void InitInitalOnboarding(BaseView* view) = 0;
    /// Takes the place of a running phase. Does nothing in SDK mode, and starts nothing without a robot.
    virtual void StartPhase(OnboardingPhases phase) = 0;
    /// These two do nothing between phases. After its last stage a phase ends.
    virtual void GoToNextStage() = 0;
    virtual void RestartPhaseAtStage(int stage) = 0;
    virtual bool IsOnboardingOverridingNavButtons() const = 0;
    /// The reward-box phase may begin: the trick phase is done and the hub screen is bound.
    virtual bool ShouldStartRewardsOnboardingNow() const = 0;
    /// Starts the first phase that is due after those of the hub screen.
    virtual void StartAnyPhaseIfNeeded() = 0;

    Event<OnboardingPhases> OnOnboardingPhaseStarted;
    Event<OnboardingPhases, int> OnOnboardingStageStarted;
    /// A stage's text for the hub's behaviour label; nothing gives the label back.
    Event<const std::optional<QString>&> OnOverrideTickerString;
    /// The hub screen's animation has reached the event of this name.
    Event<const QString&> OnOnboardingAnimEvent;
};

} // namespace Quor::Tumbo
