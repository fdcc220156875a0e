#include "hub/onboarding/OnboardingDebugLayer.h"

#include "hub/onboarding/OnboardingManager.h"

namespace Quor::Tumbo {

void OnboardingDebugLayer::Awake() {
    OnboardingManager* manager = OnboardingManager::Instance();
    _skipOneButton->Initialize({manager, &OnboardingManager::SkipPressed}, "debug_skip_one_button", "Onboarding");
    _skipAllButton->Initialize({manager, &OnboardingManager::DebugCompleteAllOnboarding}, "debug_skip_all_button",
                               "Onboarding");
}

} // namespace Quor::Tumbo
