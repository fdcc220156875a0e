import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// One button per animation trigger, narrowed down by a search.
AnimationPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    searchFieldButton: search
    scrollViewContent: buttons
    animationButtonTemplate: Component {
        Button {
            implicitWidth: 420
            implicitHeight: DebugLook.row
            contentItem: Label {
                objectName: "Text"
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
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

        Flickable {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: buttons.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Flow { id: buttons; width: scroll.width - DebugLook.gap; spacing: DebugLook.gap }
        }
    }
}
