import Tumbo.Tabletop
import Tumbo.Ui

// Where the person at the table picks a shared project's file, over the whole panel. A tap chooses a row, a double
// click opens a folder or brings the file in, and so does the big button for the row that is chosen.
TapArea {
    id: picker

    required property Item table
    property url folder
    /// The folder around it; none at the top.
    readonly property string parentFolder: {
        const path = folder.toString().replace(/\/+$/, "")
        const cut = path.lastIndexOf("/")
        return cut > "file://".length ? path.slice(0, cut) : ""
    }
    /// The row that is chosen: its address, and whether it is a folder (the "up" row is one too).
    property url chosen
    property bool chosenIsFolder: false

    signal picked(url file)

    objectName: "tabletop_picker"
    visible: false
    // Nothing below it takes a click while it is open.
    hoverEnabled: true
    onWheel: (wheel) => wheel.accepted = true

    function open() {
        places.model = table.importPlaces()
        folder = table.importFolder
        choose("", false)
        visible = true
    }
    function close() { visible = false }
    function choose(file, isFolder) {
        chosen = file
        chosenIsFolder = isFolder
    }
    function go(file, isFolder) {
        if (isFolder) {
            folder = file
            table.importFolder = file
            choose("", false)
        } else {
            close()
            picked(file)
        }
    }

    PickerFolder {
        id: files
        folder: picker.folder
        // What the app's sharing writes; nothing else holds a project.
        nameFilters: ["*.blockyard"]
    }

    Panel { anchors.fill: parent; radius: Look.smallRadius; color: Look.night }

    ColumnLayout {
        anchors { fill: parent; margins: Look.smallGap }
        spacing: Look.smallGap

        HeadingLabel {
            text: "#tabletop.import.title"
            fontSize: 36
            Layout.fillWidth: true
            Layout.fillHeight: false
        }
        // The folders that a person looks in first.
        Flow {
            spacing: 8
            Layout.fillWidth: true

            Repeater {
                id: places

                HandButton {
                    required property var modelData

                    objectName: "tabletop_picker_place_" + modelData.name
                    implicitHeight: 96
                    width: (picker.width - 2 * Look.smallGap - 8) / 2
                    icon: modelData.icon
                    text: "#tabletop.import." + modelData.name
                    color: picker.folder.toString() === modelData.folder.toString() ? Look.sun : Look.lilac
                    onClicked: picker.go(modelData.folder, true)
                }
            }
        }
        // Where the picker looks now.
        RowLayout {
            spacing: 8
            Layout.fillWidth: true

            Icon { name: "folder2-open"; size: 32; color: Look.sun }
            Text {
                objectName: "tabletop_picker_folder"
                // The folder's own name: the "up" row below leads to the one around it.
                text: decodeURIComponent(picker.folder.toString().replace(/\/+$/, "").split("/").pop())
                textFormat: Text.PlainText
                color: Look.cream
                font { family: "Quicksand"; pixelSize: 24; bold: true }
                elide: Text.ElideMiddle
                Layout.fillWidth: true
            }
        }
        ListView {
            id: rows

            objectName: "tabletop_picker_rows"
            clip: true
            spacing: 8
            boundsBehavior: Flickable.StopAtBounds
            model: files
            Layout.fillWidth: true
            Layout.fillHeight: true

            header: PickerRow {
                visible: picker.parentFolder !== ""
                height: visible ? implicitHeight + rows.spacing : 0
                objectName: "tabletop_picker_up"
                icon: "arrow-up-circle-fill"
                label: "#tabletop.import.up"
                file: picker.parentFolder
                isFolder: true
            }
            delegate: PickerRow {
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir

                objectName: "tabletop_picker_row_" + fileName
                icon: fileIsDir ? "folder-fill" : "file-earmark-code-fill"
                name: fileName
                file: fileUrl
                isFolder: fileIsDir
            }
            footer: CaptionLabel {
                visible: files.count === 0
                width: rows.width
                height: visible ? 120 : 0
                text: "#tabletop.import.empty"
                fontSize: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
        CaptionLabel {
            text: "#tabletop.import.hint"
            fontSize: 20
            Layout.fillWidth: true
            Layout.fillHeight: false
            horizontalAlignment: Text.AlignHCenter
        }
        RowLayout {
            spacing: Look.smallGap
            Layout.fillWidth: true
            Layout.fillHeight: false

            HandButton {
                objectName: "tabletop_picker_cancel"
                icon: "x-circle-fill"
                text: "#tabletop.import.cancel"
                color: Look.lilac
                onClicked: picker.close()
            }
            HandButton {
                objectName: "tabletop_picker_go"
                enabled: picker.chosen.toString() !== ""
                icon: picker.chosenIsFolder ? "folder2-open" : "file-earmark-arrow-down-fill"
                text: picker.chosenIsFolder ? "#tabletop.import.open" : "#tabletop.import.bringIn"
                color: enabled ? Look.sun : Look.stone
                onClicked: picker.go(picker.chosen, picker.chosenIsFolder)
            }
        }
    }

    // One folder or file. The chosen one is sun on ink, with a tick, so that it reads at a glance.
    component PickerRow: TapArea {
        id: row

        property alias icon: glyph.name
        property string name
        property string label
        property url file
        property bool isFolder
        readonly property bool isChosen: picker.chosen.toString() !== "" && picker.chosen.toString() === file.toString()

        width: ListView.view ? ListView.view.width : rows.width
        implicitHeight: 88
        height: implicitHeight
        onClicked: picker.choose(file, isFolder)
        onDoubleClicked: picker.go(file, isFolder)

        Panel {
            width: parent.width
            height: row.implicitHeight
            radius: Look.smallRadius
            color: row.isChosen ? Look.sun : (row.pressed ? Look.dusk : Look.plum)

            RowLayout {
                anchors { fill: parent; leftMargin: Look.smallGap; rightMargin: Look.smallGap }
                spacing: Look.smallGap

                Icon { id: glyph; size: 36; color: row.isChosen ? Look.ink : Look.sun }
                // A file's name is shown as it is; the "up" row's words are the app's.
                Text {
                    visible: row.label === ""
                    text: row.name
                    textFormat: Text.PlainText
                    color: row.isChosen ? Look.ink : Look.cream
                    font { family: "Quicksand"; pixelSize: 28; bold: true }
                    elide: Text.ElideMiddle
                    Layout.fillWidth: true
                }
                CaptionLabel {
                    visible: row.label !== ""
                    text: row.label
                    fontSize: 28
                    bold: true
                    color: row.isChosen ? Look.ink : Look.cream
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    verticalAlignment: Text.AlignVCenter
                }
                Icon { visible: row.isChosen; name: "check-circle-fill"; size: 36; color: Look.ink }
            }
        }
    }
}
