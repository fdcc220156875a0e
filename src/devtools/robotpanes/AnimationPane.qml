import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// One button per animation trigger, narrowed down by a search.
AnimationPane {
    id: pane

    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    searchFieldButton: search
    scrollViewContent: buttons
    animationButtonTemplate: button

    Component {
        id: button

        // Lean, since a screenful of them is made as the pane opens.
        LeanButton {
            required property string modelData
            required property int index

            objectName: "animation_" + modelData
            width: 420
            height: DebugLook.row
            text: modelData
            onClicked: pane.PlayShown(index)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        TextField {
            id: search
            objectName: "animation_search"
            Layout.fillWidth: true
            placeholderText: "Search"
        }

        GridView {
            id: buttons
            Layout.fillWidth: true
            Layout.fillHeight: true
            cellWidth: 420 + DebugLook.gap
            cellHeight: DebugLook.row + DebugLook.gap
            cacheBuffer: 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            model: pane.shownNames
            delegate: button
        }
    }
}
