import Tumbo.Games

// Memory match: the colour and the sound of each cube place, from the robot's right to its left, and the game's slides.
MemoryMatchGame {
    memoryMatchTurnSlidePrefab: "MemoryMatchTurnSlide.qml"
    waitForTumboSlidePrefab: "WaitForTumboSlide.qml"
    memoryMatchSetupErrorPrefab: "MemoryMatchSetupErrorSlide.qml"
    cubeColorsAndSounds: [
        {soundName: "Play__Sfx__Gp_Mm_Light_Blue", cubeColor: "#45B3FF"},
        {soundName: "Play__Sfx__Gp_Mm_Light_Yellow", cubeColor: "#FFC53D"},
        {soundName: "Play__Sfx__Gp_Mm_Light_Red", cubeColor: "#FF6B5E"}
    ]
}
