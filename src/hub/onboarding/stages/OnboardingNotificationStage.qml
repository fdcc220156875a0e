import Tumbo.Hub

// Asks about notifications over the hub.
OnboardingNotificationStage {
    anchors.fill: parent
    activeMenuContent: true
}
