import Tumbo.Ui
import Tumbo.Games

// One page of the how-to-play pop-up: a picture that moves, and a line under it. `motion` plays once through before
// the page counts as seen, and then goes on.
Item {
    id: slide

    property alias text: line.text
    property alias motion: play.animation
    readonly property alias animator: animator
    default property alias stage: stage.data

    Item { id: stage; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: line.top; bottomMargin: Look.gap } }
    BodyLabel {
        id: line
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Look.bodySize * 3
        centered: true
        maxLines: 2
    }
    Animator {
        id: animator
        AnimatorState { id: play; name: "Play"; AnimationEventStateMachineBehavior {} }
    }
}
