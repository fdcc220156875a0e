import Tumbo.Hub

// The tutorial's manager, for the main scene.
OnboardingManager {
    onboardingUIPrefabData { assetBundle: "onboarding_ui_prefabs"; assetDataName: "OnboardingUIWrapper" }
    // By the phase's value, as many as OnboardingUIWrapper.qml lists. The robot's first request for a game counts one
    // step without a screen.
    numOnboardingStages: [5, 1, 0, 0, 1, 0, 0, 1, 1, 1, 2, 1, 1]
}
