import Tumbo.Ui

// A slider. With an `automationId`, recorded scripts can move it.
SliderBase {
    id: slider

    property color color: Look.sky
    property alias automationId: mark.automationId

    implicitWidth: vertical ? Look.touch : 560
    implicitHeight: vertical ? 560 : Look.touch
    inset: 48

    SliderFace { slider: slider; color: slider.color }
    AutomationValueComponent { id: mark; visible: automationId !== "" }
}
