import Tumbo.Ui
import Tumbo.Games

// One page of the how-to-play pop-up: a picture that moves, and a line under it. The picture is made when the page is
// first shown, and its `motion` plays once through before the page counts as seen, and then goes on.
Item {
    id: slide

    property alias text: line.text
    // An item with a `motion` of type Animation, whose targets are its own parts.
    property alias stage: picture.sourceComponent
    readonly property alias stageArea: stageArea
    readonly property alias animator: animator

    Item {
        id: stageArea
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: line.top; bottomMargin: Look.gap }

        // Before the animator below, so that the picture is there when a page that is shown starts it.
        Loader {
            id: picture
            anchors.fill: parent
            active: false
            Component.onCompleted: active = visible
            onVisibleChanged: if (visible) active = true
        }
    }
    BodyLabel {
        id: line
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Look.bodySize * 3
        centered: true
        maxLines: 2
    }
    Animator {
        id: animator
        AnimatorState { id: play; name: "Play"; animation: picture.item ? picture.item.motion : null; AnimationEventStateMachineBehavior {} }
    }
}
