pragma Singleton
import QtQuick

// The sizes and colours of the developer panes: plain, dense and legible on the 1920-unit canvas.
QtObject {
    readonly property int font: 28
    readonly property int smallFont: 24
    readonly property int row: 60 // a control's height
    readonly property int gap: 12
    readonly property int margin: 20
    readonly property int header: 100 // the strip above a pane that holds the back button
    readonly property int tabWidth: 340

    readonly property color panel: "#F2F2F2"
    readonly property color frame: "#FFFFFF"
    readonly property color line: "#C8C8C8"
    readonly property color text: "#202020"
    readonly property color quietText: "#606060"
    readonly property color on: "#2E7DD1" // a switch that is on
    readonly property color logBackground: "#1E1E1E" // under the log's coloured lines
    readonly property color veil: "#80000000"

    // The shading of the lean controls of long lists, shared so that none makes its own.
    readonly property Gradient raised: Gradient {
        GradientStop { position: 0; color: "#FFFFFF" }
        GradientStop { position: 1; color: "#ECECEC" }
    }
    // A field's shadow under its top edge.
    readonly property Gradient sunken: Gradient {
        GradientStop { position: 0; color: "#EDEDED" }
        GradientStop { position: 0.05; color: "#FFFFFF" }
    }
    readonly property Gradient groove: Gradient {
        GradientStop { position: 0; color: "#C4C4C4" }
        GradientStop { position: 1; color: "#DFDFDF" }
    }
    readonly property Gradient fill: Gradient {
        GradientStop { position: 0; color: "#3291CD" }
        GradientStop { position: 1; color: "#39A5E9" }
    }
}
