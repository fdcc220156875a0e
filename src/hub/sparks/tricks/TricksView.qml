import Tumbo.Ui
import Tumbo.Hub

TricksView {
    lumEventDialogName: "tricks_view"
    backButton: back
    sparksCellPrefab: "../cells/SparkCell.qml"
    sparksDetailModalPrefab: "../detail/SparksDetailModal.qml"
    tumboSingsSparksDetailModalPrefab: "../songs/TumboSingsDetailModal.qml"
    scrollRect: scroll
    sparksListContainer: cards
    onboardingDimmers: [leftDimmer, rightDimmer]
    separatorTransform: separator

    ScreenFrame {
        title: "#sparks.tricks.title"
        leading: BackButton { id: back }
        trailing: SparksCounter { height: 104 }

        TumboScrollRect {
            id: scroll
            flickable: view
            content: cards
            Layout.fillWidth: true
            Layout.fillHeight: true

            Flickable {
                id: view
                anchors.fill: parent
                contentWidth: cards.width
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                maximumFlickVelocity: 12000
                flickDeceleration: 4000

                TumboHorizontalLayoutGroup {
                    id: cards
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
                    // Not laid out: they fall either side of the trick that the tutorial teaches.
                    Panel { id: leftDimmer; visible: false; x: -width; y: -200; width: 6000; height: 1200; radius: 0; color: Look.veil }
                    Panel { id: rightDimmer; visible: false; y: -200; width: 6000; height: 1200; radius: 0; color: Look.veil }
                }
            }
        }
    }
}
