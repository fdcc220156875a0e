import Tumbo.Ui
import Tumbo.Hub

// The stages of each phase, by the phase's value. A phase's list here and its count in Tutorial.qml go together.
OnboardingUIWrapper {
    debugLayerPrefab: "OnboardingDebugLayer.qml"
    nurtureStagesPrefabs: [
        OnboardingPhasePrefabList { // InitialSetup
            onboardingPrefab: ["ChargeTumboStage.qml", "SkipOrContinueStage.qml", "OnboardingInstructionsView.qml",
                               "PlayAnimStage.qml", "ShowCubeStage.qml"]
        },
        OnboardingPhasePrefabList { onboardingPrefab: ["OnboardingNoUIStage.qml"] }, // MeetTumbo
        OnboardingPhasePrefabList {}, // NurtureIntro
        OnboardingPhasePrefabList {}, // FeedIntro
        OnboardingPhasePrefabList { onboardingPrefab: ["PlayIntroStage.qml"] }, // PlayIntro, never run
        OnboardingPhasePrefabList {}, // RewardBox
        OnboardingPhasePrefabList {}, // DiscoverIntro
        OnboardingPhasePrefabList {}, // GameRequests, which has no screen
        OnboardingPhasePrefabList { onboardingPrefab: ["OnboardingNotificationStage.qml"] }, // NotificationsPermission
        OnboardingPhasePrefabList { onboardingPrefab: ["PlayMeter_2018.qml"] },
        OnboardingPhasePrefabList { onboardingPrefab: ["Trick_2018.qml", "OnboardingDoTrickStage.qml"] },
        OnboardingPhasePrefabList { onboardingPrefab: ["RewardBox_2018.qml"] },
        OnboardingPhasePrefabList { onboardingPrefab: ["FeedRepair_2018.qml"] }
    ]
}
