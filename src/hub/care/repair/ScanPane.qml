import Tumbo.Ui
import Tumbo.Hub

// The scan: a beam runs down the robot, and each part's result appears as the beam passes it.
Item {
    id: pane

    property real progress: 0
    property list<Item> tuneUpTitles
    readonly property RepairParts parts: RepairParts {
        headElements: head.elements
        liftElements: lift.elements
        treadsElements: treads.elements
        repairButtonsInstruction: instruction
        noRepairsNeededNotice: notice
    }

    anchors.fill: parent

    Workbench {
        id: bench
        robot.mood: head.isDamaged || lift.isDamaged || treads.isDamaged ? "hurt" : pane.progress < 1 ? "surprised" : "happy"

        Item { id: marks }
        Rectangle {
            x: -40
            y: pane.progress * (parent.height - 20) + 20 - height
            width: parent.width + 80
            height: Math.min(140, 20 + pane.progress * parent.height)
            visible: pane.progress < 1
            gradient: Gradient {
                GradientStop { position: 0; color: Look.faded(Look.sky, 0) }
                GradientStop { position: 1; color: Look.faded(Look.sky, 0.7) }
            }

            Panel { anchors { left: parent.left; right: parent.right; verticalCenter: parent.bottom; margins: -8 } height: 14; color: Look.cream }
        }
    }
    ColumnLayout {
        anchors { left: bench.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: Look.margin }
        spacing: Look.smallGap

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            HeadingLabel { anchors.fill: parent; visible: pane.progress < 1; text: "#care.repair.scanning" }
            Item {
                anchors.fill: parent
                visible: pane.progress >= 1

                HeadingLabel { id: instruction; anchors.fill: parent; text: "#care.repair.pickPart" }
                HeadingLabel { id: notice; anchors.fill: parent; text: "#care.repair.nothingToFix" }
            }
        }
        ScannedPart {
            id: head
            name: "#care.repair.part.head"
            picture: "art/part-head.svg"
            isScanned: pane.progress > 0.4
            bench: marks
            markAt: Qt.point(436, 190)
            tuneUpTitle: pane.tuneUpTitles[0] ?? head
        }
        ScannedPart {
            id: lift
            name: "#care.repair.part.lift"
            picture: "art/part-lift.svg"
            isScanned: pane.progress > 0.75
            bench: marks
            markAt: Qt.point(240, 478)
            tuneUpTitle: pane.tuneUpTitles[1] ?? lift
        }
        ScannedPart {
            id: treads
            name: "#care.repair.part.treads"
            picture: "art/part-treads.svg"
            isScanned: pane.progress >= 1
            bench: marks
            markAt: Qt.point(24, 500)
            tuneUpTitle: pane.tuneUpTitles[2] ?? treads
        }
    }
}
