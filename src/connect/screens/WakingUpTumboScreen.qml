import Tumbo.Ui

Item {
    anchors.fill: parent

    StepPage {
        title: "#connect.waking.title"
        text: "#connect.waking.text"

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Halo {
                anchors.centerIn: parent
                Robot { id: robot; anchors { fill: parent; margins: Look.gap } mood: "tired"; alive: true }
            }
        }
    }

    SequentialAnimation {
        running: true

        PauseAnimation { duration: 600 }
        PropertyAction { target: robot; property: "mood"; value: "happy" }
        PropertyAction { target: robot; property: "lift"; value: 1 }
    }
}
