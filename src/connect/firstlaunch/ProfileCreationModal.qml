import Tumbo.Connect
import Tumbo.Ui

ProfileCreationModal {
    lumEventDialogName: "profile_creation_modal"
    dimBackground: true
    preventForceClose: true
    birthDatePicker: wheels
    continueButton: goOn
    skipBirthdateEntryButton: skip

    DialogCard {
        width: 1640
        title: "#firstLaunch.birthday.title"
        text: "#firstLaunch.birthday.text"
        pictureImage.sprite: "art/robot-birthday.svg"

        DateWheels { id: wheels; Layout.fillWidth: true }
        SecondaryButton { id: skip; text: "#button.skip" }
        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
