import Tumbo.Games

// Cube pounce: its states draw on the shared minigame screen alone.
CubePounceGame {
}
