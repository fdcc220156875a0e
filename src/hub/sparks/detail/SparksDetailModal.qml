import QtQuick
import Tumbo.Blocks
import Tumbo.Ui
import Tumbo.Hub
import "." as Bundle

SparksDetailModal {
    id: modal

    lumEventDialogName: "sparks_detail_modal"
    fireTruckScript: Component { FireTruckScript {} }
    dimBackground: true
    optionalCloseDialogTumboButton: close
    icon: picture
    title: card.titleLabel
    description: card.textLabel
    notSparkableLabel: notSparkable
    sparkableInfoContainers: [prompt]
    sparkButton: spark
    sparksCostText: prompt.costText
    cubesRequiredLabel: prompt.cubesLabel
    buttonPromptTitle: prompt.promptTitle
    buttonPromptDescription: prompt.promptDescription
    sparkSpinnerContainer: prompt.spinner
    startGameMoveTweenSettings: MoveTweenSettings {
        MoveTweenTarget { target: card; originOffset: Qt.point(0, -1400) }
    }

    DialogCard {
        id: card
        implicitWidth: 1640
        haloColor: Look.sun
        figure: TumboImage { id: picture; Layout.fillWidth: true; Layout.fillHeight: true }

        Bundle.SparkPrompt { id: prompt; sparkState: modal.sparkState; Layout.fillWidth: true }
        BodyLabel { id: notSparkable; visible: false; text: "#sparks.NotSparkable"; color: Look.softInk }
        CloseButton { id: close }
        PrimaryButton { id: spark; icon: "stars"; text: "#sparks.button.spark"; locked: modal.sparkState === SparksDetailModal.Locked }
    }
}
