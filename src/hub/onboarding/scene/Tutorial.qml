import Tumbo.Hub

// The tutorial's manager, for the main scene.
OnboardingManager {
    onboardingUIPrefabData { assetBundle: "onboarding_ui_prefabs"; assetDataName: "OnboardingUIWrapper" }
    // By the phase's value. The one step is the robot's first request for a game, which has no screen.
    numOnboardingStages: [0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0]
}
