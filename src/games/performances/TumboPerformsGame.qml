import Tumbo.Games

// Performances: one slide, on which the child puts a show together for the robot.
TumboPerformsGame {
    tumboPerformsPrefab: "TumboPerformsUI.qml"
}
