import Tumbo.Ui
import Tumbo.Hub

// The stages of each phase, by the phase's value. A phase's list here and its count in Tutorial.qml go together.
OnboardingUIWrapper {
    debugLayerPrefab: "OnboardingDebugLayer.qml"
    nurtureStagesPrefabs: [
        OnboardingPhasePrefabList { // InitialSetup
            onboardingPrefab: ["stages/ChargeTumboStage.qml", "stages/SkipOrContinueStage.qml",
                               "stages/OnboardingInstructionsView.qml", "stages/PlayAnimStage.qml",
                               "stages/ShowCubeStage.qml"]
        },
        OnboardingPhasePrefabList { onboardingPrefab: ["stages/OnboardingNoUIStage.qml"] }, // MeetTumbo
        OnboardingPhasePrefabList {}, // NurtureIntro
        OnboardingPhasePrefabList {}, // FeedIntro
        OnboardingPhasePrefabList { onboardingPrefab: ["PlayIntroStage.qml"] }, // PlayIntro, never run
        OnboardingPhasePrefabList {}, // RewardBox
        OnboardingPhasePrefabList {}, // DiscoverIntro
        OnboardingPhasePrefabList {}, // GameRequests, which has no screen
        // NotificationsPermission
        OnboardingPhasePrefabList { onboardingPrefab: ["stages/OnboardingNotificationStage.qml"] },
        OnboardingPhasePrefabList { onboardingPrefab: ["scripted/PlayMeter_2018.qml"] },
        OnboardingPhasePrefabList {
            onboardingPrefab: ["scripted/Trick_2018.qml", "stages/OnboardingDoTrickStage.qml"]
        },
        OnboardingPhasePrefabList { onboardingPrefab: ["scripted/RewardBox_2018.qml"] },
        OnboardingPhasePrefabList { onboardingPrefab: ["scripted/FeedRepair_2018.qml"] }
    ]
}
