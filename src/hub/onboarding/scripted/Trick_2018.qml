import Tumbo.Ui
import Tumbo.Hub

// On the tricks page: the trick that the robot will do, and where to tap.
OnboardingScriptedStageDoTrick {
    anchors.fill: parent
    activeMenuContent: true
    buttonStateRepair: OnboardingBaseStage.Disabled
    buttonStateFeed: OnboardingBaseStage.Disabled
    onboardingAssetPrefab: Component { WalkthroughKit {} }
}
