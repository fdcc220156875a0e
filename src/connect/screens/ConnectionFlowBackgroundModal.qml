import Tumbo.Connect
import Tumbo.Ui

ConnectionFlowBackgroundModal {
    id: modal

    component Disc: IconBadge { anchors.fill: parent }
    component Step: Item {
        id: step

        property alias icon: idle.name
        property alias text: label.text
        readonly property alias idle: idle
        readonly property alias pending: pending
        readonly property alias spinner: spinner
        readonly property alias success: success
        readonly property alias failure: failure

        width: 104
        height: 104

        Disc { id: pending; color: Look.shade }
        Icon { id: idle; anchors.centerIn: parent; size: 52; color: Look.softCream }
        BusySpinner { id: spinner; anchors.centerIn: parent; size: 76 }
        Disc {
            id: success
            color: Look.mint
            sprite: "art:controls/check"
            NumberAnimation on scale { running: success.visible; from: 0.5; to: 1; duration: Look.springy; easing.type: Easing.OutBack }
        }
        Disc { id: failure; color: Look.coral; sprite: "art:controls/close" }
        CaptionLabel {
            id: label
            anchors { top: parent.bottom; topMargin: Look.smallGap / 2; horizontalCenter: parent.horizontalCenter }
            width: 360
            maxLines: 1
            centered: true
            bold: true
            color: Look.cream
        }
    }
    component Link: Panel {
        property Item after

        anchors.verticalCenter: parent.verticalCenter
        width: 240
        height: 12
        color: after.success.visible ? Look.mint : Look.shade
    }

    lumEventDialogName: "connection_flow_background_modal"
    fadeTweenSettings: FadeTweenSettings { FadeTweenTarget { target: modal } }
    stateImages: [search.idle, connect.idle, secure.idle]
    inProgressIndicators: [search.pending, connect.pending, secure.pending]
    inProgressSpinners: [search.spinner, connect.spinner, secure.spinner]
    successIndicators: [search.success, connect.success, secure.success]
    failureIndicators: [search.failure, connect.failure, secure.failure]

    NightBackdrop {}
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 96 }
        spacing: Look.smallGap

        Step { id: search; icon: "search"; text: "#connect.step.search" }
        Link { after: search }
        Step { id: connect; icon: "wifi"; text: "#connect.step.connect" }
        Link { after: connect }
        Step { id: secure; icon: "shield-lock-fill"; text: "#connect.step.secure" }
    }
}
