import Tumbo.Ui
import Tumbo.Hub

// The bonus box that a full play meter brings.
OnboardingScriptedStageReward {
    anchors.fill: parent
    activeMenuContent: true
    buttonStateRepair: OnboardingBaseStage.Disabled
    buttonStateFeed: OnboardingBaseStage.Disabled
    onboardingAssetPrefab: Component { WalkthroughKit {} }
}
