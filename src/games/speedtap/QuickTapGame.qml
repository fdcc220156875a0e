import Tumbo.Games

// Speed tap: its states draw on the shared minigame screen, with these seven slides of its own.
SpeedTapGame {
    playerTapSlidePrefab: "SpeedTapPlayerTapConfirmSlide.qml"
    playerTapRoundBeginSlidePrefab: "PlayerTapNewRoundSlide.qml"
    waitForTumboSlidePrefab: "SpeedTapWaitForTumboSlide.qml"
    numPlayersSelectSlidePrefab: "SpeedTapNumPlayerTypeSelectSlide.qml"
    speedTapRoundBeginSlidePrefab: "SpeedTapRoundBeginSlide.qml"
    speedTapRoundEndSlidePrefab: "SpeedTapRoundEndSlide.qml"
    handPromptSlidePrefab: "SpeedTapHandPromptSlide.qml"
}
