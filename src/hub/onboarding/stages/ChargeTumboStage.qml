import Tumbo.Ui
import Tumbo.Hub

// The robot charges before the first play. The continue button is in the part that shows when the time is up.
ChargeTumboStage {
    anchors.fill: parent
    counterLabel: counter
    keepOnChargerText: keep
    chargingProgressContainer: progress
    chargingCompleteContainer: complete
    continueButtonInstance: goOn
    slideElements: [tip1, tip2, tip3]
    finalChargeSlide: ready

    NightBackdrop {}
    DialogCard {
        picture: "robot-on-charger"
        haloColor: Look.sun
        title: complete.visible ? "#onboarding.TumboCharged.title" : "#onboarding.TumboNeedsCharge.title"

        ColumnLayout {
            id: progress
            Layout.fillWidth: true
            spacing: Look.smallGap

            RowLayout {
                spacing: Look.smallGap
                BusySpinner { Layout.preferredWidth: 72; Layout.preferredHeight: 72 }
                TitleLabel { id: counter; Layout.fillWidth: false; fontSize: Look.hugeSize; color: Look.dusk; text: "180" }
                BodyLabel { text: "#onboarding.TumboNeedsCharge.seconds" }
            }
            HeadingLabel { id: keep; Layout.fillWidth: true; fontSize: Look.bodySize; text: "#onboarding.TumboNeedsCharge.PutBackOnCharger" }
            Item {
                // As tall as the longest tip, so that the card keeps its place as they take turns.
                Layout.fillWidth: true
                implicitHeight: Math.max(tip1.implicitHeight, tip2.implicitHeight, tip3.implicitHeight)

                BodyLabel { id: tip1; width: parent.width; color: Look.softInk; text: "#onboarding.TumboNeedsCharge.tip1" }
                BodyLabel { id: tip2; width: parent.width; color: Look.softInk; text: "#onboarding.TumboNeedsCharge.tip2" }
                BodyLabel { id: tip3; width: parent.width; color: Look.softInk; text: "#onboarding.TumboNeedsCharge.tip3" }
            }
        }
        ColumnLayout {
            id: complete
            Layout.fillWidth: true
            spacing: Look.gap

            BodyLabel { id: ready; Layout.fillWidth: true; text: "#onboarding.TumboNeedsCharge.ready" }
            PrimaryButton { id: goOn; Layout.alignment: Qt.AlignRight; text: "#button.continue" }
        }
    }
}
