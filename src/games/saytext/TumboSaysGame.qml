import Tumbo.Games

// Say-text: one slide, on which the child types what the robot says.
TumboSaysGame {
    sayTextSlidePrefab: "SayTextSlide.qml"
}
