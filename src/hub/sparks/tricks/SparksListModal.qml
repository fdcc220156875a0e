import Tumbo.Ui
import Tumbo.Hub

// The older list of everything that sparks pay for: games, then tricks, in one row over the whole screen.
SparksListModal {
    lumEventDialogName: "sparks_list_modal"
    backButton: back
    sparksCellPrefab: "../cells/SparkCell.qml"
    gameCellPrefab: "../cells/GameCell.qml"
    sparksDetailModalPrefab: "../detail/SparksDetailModal.qml"
    tumboSingsSparksDetailModalPrefab: "../songs/TumboSingsDetailModal.qml"
    sparksListContainer: cells
    onboardingDimmers: [leftDimmer, rightDimmer]
    separatorTransform: separator

    NightBackdrop {}
    ScreenFrame {
        title: "#sparksView.tricksAndGames.title"
        leading: BackButton { id: back }
        trailing: SparksCounter { height: 104 }

        TumboScrollRect {
            flickable: view
            content: cells
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: cells.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                maximumFlickVelocity: 12000
                flickDeceleration: 4000

                TumboHorizontalLayoutGroup {
                    id: cells
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Look.gap
                    leftPadding: Look.smallGap
                    rightPadding: Look.smallGap
                    topPadding: Look.gap

                    // The locked tricks begin after it.
                    Item {
                        id: separator
                        width: 96
                        height: 600

                        TumboLayoutElement {}
                        Panel { anchors.centerIn: parent; width: 12; height: parent.height - 80; radius: Look.round; color: Look.softCream }
                        IconBadge { anchors.centerIn: parent; name: "lock-fill"; size: 88; color: Look.lilac }
                    }
                }
            }
        }
    }
    // Over everything but the tricks in the play tutorial, which it leaves open to touch.
    Panel { id: leftDimmer; visible: false; anchors { left: parent.left; top: parent.top; right: parent.right } height: 220; radius: 0; color: Look.veil }
    Panel { id: rightDimmer; visible: false; anchors { left: parent.left; bottom: parent.bottom; right: parent.right } height: 80; radius: 0; color: Look.veil }
}
