#include "hub/onboarding/OnboardingUIWrapper.h"

#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

QList<QUrl> OnboardingUIWrapper::StagesOf(OnboardingPhases phase) const {
    const OnboardingPhasePrefabList* list = _nurtureStagesPrefabs.value(int(phase));
    return list ? list->onboardingPrefab : QList<QUrl>();
}

int OnboardingUIWrapper::GetMaxStageInPhase(OnboardingPhases phase) const {
    // The robot's first request is the one step of that phase, and has no screen.
    return phase == OnboardingPhases::GameRequests ? 1 : int(StagesOf(phase).size());
}

void OnboardingUIWrapper::AddDebugButtons() {
    if (!_debugLayer && !_debugLayerPrefab.isEmpty())
        _debugLayer = UIManager::CreateUIElement(_debugLayerPrefab, UIManager::Instance()->DebugOverlayCanvas());
}

void OnboardingUIWrapper::RemoveDebugButtons() {
    Destroy(std::exchange(_debugLayer, nullptr));
}

} // namespace Quor::Tumbo
