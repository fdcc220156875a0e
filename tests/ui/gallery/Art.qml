import Tumbo.Ui

Grid {
    columns: 8

    Repeater {
        model: ["neutral", "happy", "wink", "love", "surprised", "curious", "sad", "tired", "asleep", "dizzy", "hurt"]
            .map(mood => "robot/" + mood)
            .concat(["spark", "cube", "cubes", "cube-tab", "charger", "robot-on-charger", "robot-with-cube",
                     "robot-lifting-cube", "robot-low-battery", "robot-repair", "robot-party", "phone-wifi",
                     "robot-and-phone"])

        Rectangle {
            width: 240
            height: 360
            color: index % 2 ? Look.night : Look.cream
            Surface.dark: index % 2

            Picture { name: modelData; anchors { fill: parent; margins: 8; bottomMargin: 70 } }
            CaptionLabel { text: modelData; y: 300; width: 240; fontSize: 26; centered: true }
        }
    }
}
