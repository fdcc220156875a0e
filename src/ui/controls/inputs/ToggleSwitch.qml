import Tumbo.Ui

// An on/off switch.
Toggle {
    implicitWidth: 176
    implicitHeight: Look.touch

    SwitchFace { isOn: parent.isOn; opacity: parent.interactable ? 1 : 0.45 }
}
