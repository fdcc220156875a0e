import Tumbo.Connect
import Tumbo.Ui

FetchNameModal {
    lumEventDialogName: "fetch_name_modal"
    dimBackground: true
    preventForceClose: true
    continueButton: goOn
    nameCollector: name

    DialogCard {
        title: "#firstLaunch.name.title"
        text: "#firstLaunch.name.text"
        pictureImage.sprite: "art/robot-name-tag.svg"

        TextBox {
            id: name
            placeholder: "#firstLaunch.name.placeholder"
            refusalHint: "#firstLaunch.name.refusedKey"
            characterLimit: 30

            TumboNameFilter { nameInputField: name }
        }
        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
