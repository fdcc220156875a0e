import Tumbo.Ui

// A one-colour icon: one of Bootstrap Icons by its name, or any white sprite.
TumboImage {
    property string name
    property real size: 64

    sprite: name ? "icon:" + name : ""
    color: Surface.dark ? Look.cream : Look.ink
    width: size
    height: size
    Layout.preferredWidth: size
    Layout.preferredHeight: size
}
