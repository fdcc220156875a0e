import Tumbo.Ui

// A picture of the shared art by its name, or any sprite. In a layout it takes the room there is.
TumboImage {
    property string name

    sprite: name ? "art:" + name : ""
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredHeight: 200 // it gives way before the texts do
}
