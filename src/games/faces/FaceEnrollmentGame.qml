import Tumbo.Games

// Face enrollment: the list of the people whom the robot knows, the name entry, the scan and its errors.
FaceEnrollmentGame {
    faceEnrollmentInstructionsModalPrefab: "FaceEnrollmentInstructionsModal.qml"
    faceEnrollmentMultipleFacesErrorSlidePrefab: "FaceEnrollmentMultipleFacesErrorSlide.qml"
    enterNameSlidePrefab: "EnterNameSlide.qml"
    faceListSlidePrefab: "FaceEnrollmentListSlide.qml"
    faceEnrollmentDetailsSlidePrefab: "FaceEnrollmentDetailsSlide.qml"
    faceEnrollmentShelfContentPrefab: "FaceSlidesShelfContent.qml"
    faceDetailsShelfContentPrefab: "FaceDetailsShelfContent.qml"
    faceMultipleFacesErrorShelfContentPrefab: "FaceMultipleFacesErrorShelfContent.qml"
}
