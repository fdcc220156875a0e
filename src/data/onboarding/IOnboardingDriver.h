#pragma once

#include "data/onboarding/OnboardingPhases.h"
#include "platform/core/Event.h"

#include <optional>

namespace Quor::Tumbo {

/// What runs the tutorial on screen, as far as the code below the hub needs it.
class IOnboardingDriver {
public:
    virtual ~IOnboardingDriver() = default;

    /// `None` between phases.
    virtual OnboardingPhases GetCurrentPhase() const = 0;
    /// How many stage templates the phase has; nothing while the templates are not loaded.
    virtual std::optional<int> LoadedStageCount(OnboardingPhases phase) const = 0;
    /// Ends the running phase, as if its last stage had passed.
    virtual void CompleteRunningPhase(bool canStartNewPhase) = 0;

    /// A phase has ended, whoever ended it. The activities below the hub hear it here.
    Event<OnboardingPhases> OnOnboardingPhaseCompleted;
};

} // namespace Quor::Tumbo
