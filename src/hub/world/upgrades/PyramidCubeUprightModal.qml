import Tumbo.Ui
import Tumbo.Hub

PyramidCubeUprightModal {
    lumEventDialogName: "pyramid_cube_upright_modal"
    dimBackground: true
    optionalCloseDialogTumboButton: close
    lightCube1Container: cubes.first
    lightCube2Container: cubes.second
    lightCube3Container: cubes.third

    DialogCard {
        implicitWidth: 1440
        title: "#upgrades.cubeUpright.title"
        text: "#upgrades.cubeUpright.description"

        CubeRow { id: cubes }
        CloseButton { id: close }
    }
}
