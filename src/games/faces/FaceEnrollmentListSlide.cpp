/*
 * Fills the list with a cell for each known face and pads it with empty cells up to the number of
 * slots. The state that shows the slide calls Initialize once; from Start on, the robot's
 * completed and renamed events rebuild the cells from its current table, with the same game
 * receiving their requests.
 */
#include "games/faces/FaceEnrollmentListSlide.h"

#include "data/unlocks/UnlockablesManager.h"
#include "games/faces/FaceEnrollmentCell.h"
#include "games/faces/FaceEnrollmentGame.h"
#include "messages/reports/WorldReports.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

// Appends without clearing, so a list that is already filled has to go through RefreshList.
void FaceEnrollmentListSlide::Initialize(const OrderedMap<int, QString>& faces, FaceEnrollmentGame* game) {
    _faceEnrollmentGame = game;
    for (const auto& [faceID, name] : faces) {
        auto* cell = Scene::Instantiate<FaceEnrollmentCell>(_faceCellPrefab, _contentContainer);
        if (!cell)
            continue;
        cell->Initialize(faceID, name);
        _faceCellList.emplace_back(cell);
        if (game)
            cell->OnDetailsViewRequested += {game, &FaceEnrollmentGame::HandleDetailsViewRequested};
    }
    const int slotCount = UnlockablesManager::Instance() ? UnlockablesManager::Instance()->FaceSlotsSize() : 0;
    // With 3 faces and 5 slots this adds 2 empty cells; with more faces than slots it adds none,
    // and the faces all stay.
    while (int(_faceCellList.size() + _emptyCellList.size()) < slotCount) {
        QQuickItem* empty = Scene::Instantiate(_faceCellEmptyPrefab, _contentContainer);
        // A failed cell would leave the count as it was and the loop without an end.
        if (!empty)
            break;
        _emptyCellList.emplace_back(empty);
    }
}

void FaceEnrollmentListSlide::Start() {
    _robot = RobotEngineManager::Instance()->CurrentRobot();
    if (!_robot)
        return;
    _robot->OnEnrolledFaceComplete += {this, &FaceEnrollmentListSlide::HandleEnrolledFaceComplete};
    // A face renamed after it was learnt again comes back from the robot once the list shows.
    _robot->OnEnrolledFaceRenamed += {this, [this](int, const QString&) { RefreshList(_robot->EnrolledFaces()); }};
}

void FaceEnrollmentListSlide::OnDestroy() {
    if (!_robot)
        return;
    _robot->OnEnrolledFaceComplete.RemoveAll(this);
    _robot->OnEnrolledFaceRenamed.RemoveAll(this);
}

void FaceEnrollmentListSlide::HandleEnrolledFaceComplete(
    const ExternalInterface::FaceEnrollmentCompleted& /*message*/) {
    if (_robot)
        RefreshList(_robot->EnrolledFaces());
}

void FaceEnrollmentListSlide::RefreshList(const OrderedMap<int, QString>& faces) {
    ClearList();
    Initialize(faces, _faceEnrollmentGame);
}

void FaceEnrollmentListSlide::ClearList() {
    for (const QPointer<QQuickItem>& empty : _emptyCellList)
        Destroy(empty);
    for (const QPointer<FaceEnrollmentCell>& cell : _faceCellList) {
        if (!cell)
            continue;
        // The handler was added under the game's key, so it comes off by that key before the cell
        // goes.
        if (_faceEnrollmentGame)
            cell->OnDetailsViewRequested.RemoveAll(_faceEnrollmentGame);
        Destroy(cell);
    }
    _faceCellList.clear();
    _emptyCellList.clear();
}

} // namespace Quor::Tumbo
