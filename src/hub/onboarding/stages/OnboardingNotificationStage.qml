import Tumbo.Hub

// Asks about notifications over the hub, the tutorial's last word; then the robot goes about its free play.
OnboardingNotificationStage {
    anchors.fill: parent
    activeMenuContent: true
    freeplayEnabledOnExit: true
}
