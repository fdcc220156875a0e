import Tumbo.Ui

// A ToggleSwitch for code that holds a TumboToggleButton.
TumboToggleButton {
    implicitWidth: 176
    implicitHeight: Look.touch
    shownWhenOn: on
    shownWhenOff: off

    SwitchFace { id: on; isOn: true; opacity: parent.looksDisabled ? 0.45 : 1 }
    SwitchFace { id: off; visible: false; opacity: on.opacity }
}
