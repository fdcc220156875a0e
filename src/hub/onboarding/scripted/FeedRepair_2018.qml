import Tumbo.Ui
import Tumbo.Hub

// Feeding and repairing, and then the hub is the player's.
OnboardingScriptedStageFeedRepair {
    anchors.fill: parent
    activeMenuContent: true
    onboardingAssetPrefab: Component { WalkthroughKit {} }
}
