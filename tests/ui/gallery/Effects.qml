import Tumbo.Ui

ScreenFrame {
    title: "Effects"

    component Sample: Item { implicitWidth: 200; implicitHeight: 200 }

    RowLayout {
        spacing: Look.gap

        Repeater {
            model: [TumboImage.Horizontal, TumboImage.Vertical, TumboImage.Radial90, TumboImage.Radial180, TumboImage.Radial360]

            Sample {
                Panel { anchors.fill: parent }
                Panel { anchors.fill: parent; color: Look.mint; fillMethod: modelData; fillAmount: 0.3 }
            }
        }
        Sample {
            Panel { anchors.fill: parent; color: Look.white; TumboImageGradient { topColor: Look.sun; bottomColor: Look.coral } }
        }
        Sample {
            Picture { id: grey; anchors.fill: parent; name: "robot/sad" }
            QuorGrayscaleIcon { imageToGrayscale: grey; startGrayscale: true }
        }
        Sample {
            Panel { id: faded; anchors.fill: parent; color: Look.sky }
            QuorGradientClipper { maskingFrame: faded; rightClippingStart: 0.4; topClippingStart: 0.7 }
        }
    }
    RowLayout {
        spacing: Look.gap

        Robot { alive: true; mood: "wink"; Layout.preferredWidth: 200; Layout.preferredHeight: 240 }
        TumboImage { linkedComponentId: "SegmentedBar_On" }
        TumboImage { linkedComponentId: "SegmentedBar_Off" }
        StickySlider { vertical: true; restingSliderValue: 0.5; sliderValueDecayRate: 0; value: 0.9; implicitHeight: 260 }
        BodyLabel { linkedComponentId: "TumboText_Body"; richText: true; text: "<b>Bold</b>, <color=#FFC53D>sunny</color>, <img src=x>" }
        IconLabel { sprite: "art:spark"; text: "Sparks"; detail: "For tricks and games" }
    }
    ConsentPanel { Component.onCompleted: Qt.callLater(() => dataCollectionPanel.visible = true) }
}
