import Tumbo.Ui
import Tumbo.Hub

SettingsAcknowledgementsPanel {
    component Link: RowButton { color: Look.mist; implicitWidth: 1; Layout.fillHeight: true; Layout.maximumHeight: 220 }

    Layout.minimumWidth: 780
    Layout.fillHeight: true
    acknowledgementsLinkButton: thanks
    acknowledgementsModalPrefab: "AcknowledgementModal.qml"
    acknowledgementsTextFolder: "Acknowledgements"
    privacyPolicyLinkButton: privacy
    privacyPolicyTextFileName: "PrivacyPolicy.txt"
    termsOfUseButton: terms
    termsOfUseTextFileName: "TermsOfUse.txt"

    SettingsCard {
        title: "#settings.acknowledgementsPanel.title"
        icon: "book-half"
        iconColor: Look.sun

        Link { id: thanks; text: "#settings.versionPanel.acknowledgementsModal.title"; icon: "heart-fill"; iconColor: Look.coral }
        Link { id: privacy; text: "#privacyPolicy.title"; icon: "shield-lock-fill"; iconColor: Look.mint }
        Link { id: terms; text: "#label.termsOfUse"; icon: "file-text-fill"; iconColor: Look.sky }
    }
}
