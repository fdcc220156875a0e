import Tumbo.Ui
import Tumbo.Hub

GuardDogModal {
    lumEventDialogName: "guard_dog_modal"
    dimBackground: true
    optionalCloseDialogTumboButton: close
    lightCube1Container: cubes.first
    lightCube2Container: cubes.second
    lightCube3Container: cubes.third

    DialogCard {
        implicitWidth: 1440
        title: "#upgrades.guardDog.title"
        text: "#upgrades.guardDog.description"

        CubeRow { id: cubes; robotMood: "curious" }
        CloseButton { id: close }
    }
}
