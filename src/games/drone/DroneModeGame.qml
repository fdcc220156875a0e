import Tumbo.Games

// Drone mode: the safe-play slide, then driving with the camera.
DroneModeGame {
    droneModeViewPrefab: "DroneModeControlsSlide.qml"
    droneModeHowToPlaySlidePrefab: "DroneModeSafePlay.qml"
}
