import Tumbo.Ui
import Tumbo.Hub

// The tour of the play meter and the cards that fill it.
OnboardingScriptedStagePlayMeter {
    anchors.fill: parent
    activeMenuContent: true
    buttonStateRepair: OnboardingBaseStage.Disabled
    buttonStateFeed: OnboardingBaseStage.Disabled
    onboardingAssetPrefab: Component { WalkthroughKit {} }
}
