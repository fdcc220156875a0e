import Tumbo.Ui
import Tumbo.Hub

// No phase has stages yet. A phase's list here and its count in Tutorial.qml go together.
OnboardingUIWrapper {
    nurtureStagesPrefabs: []
    debugLayerPrefab: "OnboardingDebugLayer.qml"
}
