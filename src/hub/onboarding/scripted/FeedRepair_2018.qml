import Tumbo.Ui
import Tumbo.Hub

// Feeding and repairing, and then the hub is the player's, and the robot goes about its free play.
OnboardingScriptedStageFeedRepair {
    anchors.fill: parent
    activeMenuContent: true
    freeplayEnabledOnExit: true
    onboardingAssetPrefab: Component { WalkthroughKit {} }
}
