import Tumbo.DevTools
import Tumbo.Ui

// The app-wide components that need the engine, the strings or the configuration. They start in this order, and a later
// one is drawn over an earlier one.
Item {
    anchors.fill: parent

    NightBackdrop {}
    MainCanvas {}
    Tooltips {}

    BadWordsFilterManager {}
    PerformanceManager { lowThresholdPercents: [0.5, 0.75] }
    UnlockablesManager {}
    NeedsStateManager {}
    RewardedActionManager {}
    PauseService {}

    PlaybackManager {}
}
