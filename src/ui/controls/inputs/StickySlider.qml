import Tumbo.Ui

// A slider that springs back when it is let go.
TumboStickySlider {
    id: slider

    property color color: Look.mint
    property alias automationId: mark.automationId

    implicitWidth: vertical ? Look.touch : 560
    implicitHeight: vertical ? 560 : Look.touch
    inset: 48

    SliderFace { slider: slider; color: slider.color; from: slider.restingSliderValue }
    AutomationValueComponent { id: mark; visible: automationId !== "" }
}
