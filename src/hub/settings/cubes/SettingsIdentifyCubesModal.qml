import Tumbo.Ui
import Tumbo.Hub
import "." as Bundle

SettingsIdentifyCubesModal {
    lumEventDialogName: "identify_cubes_modal"
    dimBackground: true
    doneButton: done
    outlineImage: outline
    lightButtons: [red, yellow, green, blue, purple]

    DialogCard {
        implicitWidth: 1560
        title: "#settings.identifyCubes.title"
        text: "#settings.identifyCubes.description"

        RowLayout {
            spacing: Look.gap + 8
            Layout.topMargin: Look.gap

            // A cube's lights show pure colours best.
            Bundle.SettingsCubeLightButton { id: red; lightColor: "red"; color: Look.coral; text: "#settings.identifyCubes.red"; lumSuffix: "_red" }
            Bundle.SettingsCubeLightButton { id: yellow; lightColor: "yellow"; color: Look.sun; text: "#settings.identifyCubes.yellow"; lumSuffix: "_yellow" }
            Bundle.SettingsCubeLightButton { id: green; lightColor: "lime"; color: Look.mint; text: "#settings.identifyCubes.green"; lumSuffix: "_green" }
            Bundle.SettingsCubeLightButton { id: blue; lightColor: "blue"; color: Look.sky; text: "#settings.identifyCubes.blue"; lumSuffix: "_blue" }
            Bundle.SettingsCubeLightButton { id: purple; lightColor: "darkviolet"; color: Look.lilac; text: "#settings.identifyCubes.purple"; lumSuffix: "_purple" }
        }
        PrimaryButton { id: done; text: "#button.done" }
    }
    TumboImage {
        id: outline
        visible: false
        width: red.width + Look.gap
        height: red.height + Look.gap
        sprite: "art/chosen-color.svg"

        IconBadge {
            anchors { right: parent.right; top: parent.top; margins: -8 }
            size: 76
            sprite: "art:controls/check"
            color: Look.ink
            iconColor: Look.cream
        }
    }
}
