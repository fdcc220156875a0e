import Tumbo.Hub

// Nothing to see while the robot learns the player's face.
OnboardingNoUIStage {
    anchors.fill: parent
    activeMenuContent: true
}
