#pragma once

#include "platform/json/OrderedMap.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

#include <QPointer>

namespace Quor::Tumbo {

class FaceEnrollmentCell;
class FaceEnrollmentGame;

namespace ExternalInterface {
class FaceEnrollmentCompleted;
}

/// The people whom the robot knows, a cell each, then an empty cell for each free place. It follows the robot's table
/// of faces: whenever an enrollment ends it is built again.
class FaceEnrollmentListSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl faceCellPrefab MEMBER _faceCellPrefab REQUIRED)
    Q_PROPERTY(QUrl faceCellEmptyPrefab MEMBER _faceCellEmptyPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* contentContainer MEMBER _contentContainer REQUIRED)

public:
    void Initialize(const OrderedMap<int, QString>& faces, FaceEnrollmentGame* game);
    void RefreshList(const OrderedMap<int, QString>& faces);
    void ClearList();

    const std::vector<QPointer<FaceEnrollmentCell>>& FaceCells() const { return _faceCellList; }
    int EmptyCellCount() const { return int(_emptyCellList.size()); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HandleEnrolledFaceComplete(const ExternalInterface::FaceEnrollmentCompleted& message);

    QUrl _faceCellPrefab;
    QUrl _faceCellEmptyPrefab;
    QQuickItem* _contentContainer = nullptr;
    std::vector<QPointer<FaceEnrollmentCell>> _faceCellList;
    std::vector<QPointer<QQuickItem>> _emptyCellList;
    QPointer<FaceEnrollmentGame> _faceEnrollmentGame;
    RobotPtr _robot;
};

} // namespace Quor::Tumbo
