/*
 * Casts the current onboarding driver; another kind of driver also gives null.
 */
#include "hub/world/HubTutorial.h"

#include "data/onboarding/OnboardingProgress.h"

namespace Quor::Tumbo {

HubTutorial* HubTutorial::Instance() {
    return dynamic_cast<HubTutorial*>(OnboardingProgress::Instance().FindDriver());
}

} // namespace Quor::Tumbo
