/*
 * Polls the robot's cube list in every frame and confirms one cube at a time. A cube that has no
 * tick yet is noted with its time, and after a pause it is looked up again; if it is still there,
 * its icon lights up, its mark appears and the cube blinks. When the confirmed types are as many
 * as the expected ones, a timer closes the modal. Icons, marks and expected types share one index,
 * which is also the type's distance from the first light cube.
 */
#include "connect/screens/PullCubeTabModal.h"

#include "messages/shared/ObjectEnums.h"
#include "platform/core/Lum.h"
#include "platform/scene/Timers.h"
#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/analytics/LumTracker.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"
#include "ui/cubes/CubePalette.h"
#include "ui/cubes/LightCubeSprite.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

constexpr float kTimeBeforeForceContinue = 15;
constexpr float kMaxDiscoveryTime = 7;
// Used twice: as the wait between finding a cube and confirming it, and as the pause between the
// last tick and the closing.
constexpr float kTimeBetweenObjectsConnected = 1.5f;

// Block_LIGHTCUBE1 gives 0 and the type two after it gives 2. Other objects can fall below 0 or
// past the last icon, so the result needs a range check before it is used.
int IconIndex(ObjectType type) {
    return int(type) - int(ObjectType::Block_LIGHTCUBE1);
}

void BlinkGreen(LightCube& cube) {
    constexpr std::uint32_t kGreen = 0x00FF00FF, kBlack = 0x000000FF;
    constexpr std::uint32_t kConnectedOnPeriod_ms = 10, kConnectedOffPeriod_ms = 380;
    constexpr std::uint32_t kConnectedOnTransition_ms = 200, kConnectedOffTransition_ms = 50;
    // Each entry starts 100 ms after the one before, which keeps the lights from blinking in
    // unison.
    constexpr std::array kConnectedOffset{0, 100, 200, 300};
    cube.SetLEDs(kGreen, kBlack, kConnectedOnPeriod_ms, kConnectedOffPeriod_ms, kConnectedOnTransition_ms,
                 kConnectedOffTransition_ms, kConnectedOffset);
}

} // namespace

void PullCubeTabModal::Awake() {
    _continueButton->Initialize({this, &BaseDialog::CloseDialog}, "pull_cube_tab_continue_button",
                                LumEventDialogName());
    _showCubeHelpButton->Initialize({this, &PullCubeTabModal::OpenCubeHelp}, "pull_cube_tab_show_help_button",
                                    LumEventDialogName());
    _startTime = Time::Now();
    CreateCubeIcons();

    RobotEngineManager* link = RobotEngineManager::Instance();
    // A simulated robot can be skipped at once; otherwise the button stays hidden until Update
    // shows it after 15 seconds.
    _continueButton->setVisible(link->RobotConnectionType() == EngineLink::ConnectionType::Sim);
    if (const RobotPtr robot = link->CurrentRobot())
        robot->SetEnableFreeplayLightStates(false);
    if (BlockPoolTracker* pool = link->BlockPoolTracker())
        pool->EnableAutoBlockPool(true, kMaxDiscoveryTime);
    LumTracker::Instance().TrackCubePromptEntered();
}

void PullCubeTabModal::CreateCubeIcons() {
    const CubePalette* palette = CubePalette::Instance();
    for (qsizetype i = 0; i < _objectConnectedSpriteContainers.size(); ++i) {
        auto* sprite = Scene::Instantiate<LightCubeSprite>(palette->TopDownLightCubeSpritePrefab(),
                                                           _objectConnectedSpriteContainers[i]);
        // Later lookups go by IconIndex, not by this list, so the names have to stand in the
        // enum's order, starting with Block_LIGHTCUBE1.
        sprite->SetIcon(ParseEnum<ObjectType>(_objectConnectedTypeList.at(i)).value());
        sprite->SetAlpha(1);
        sprite->SetColor(palette->OffColor().uiLightColor);
        _objectConnectedSprites << sprite;
        _doneMarks.at(i)->setVisible(false);
    }
}

void PullCubeTabModal::Update() {
    if (_allObjectsConnected || IsClosed())
        return;
    if (const RobotPtr robot = CurrentRobot()) {
        // Only one cube is pending at a time. With three cubes present from the start, the ticks
        // come after about 1.5, 3 and 4.5 seconds, and the modal closes at about 6. The pending
        // entry is emptied before it is processed, so a cube that has vanished can be found again.
        if (!_newlyConnectedObject)
            CheckForNewObject(robot->LightCubes());
        else if (Time::Now() - _newlyConnectedObject->time > kTimeBetweenObjectsConnected)
            ProcessNewObject(*std::exchange(_newlyConnectedObject, std::nullopt), robot->LightCubes());
    }

    // Equal sizes are enough, because a confirmed type is not taken a second time. An empty type
    // list counts as complete in the first frame. Once true, the early return above keeps the
    // closing timer from being set again.
    _allObjectsConnected = _objectConnectedList.size() == _objectConnectedTypeList.size();
    if (_allObjectsConnected)
        Timers::After(kTimeBetweenObjectsConnected, {this, &BaseDialog::CloseDialog});
    else if (Time::Now() - _startTime > kTimeBeforeForceContinue)
        _continueButton->setVisible(true);
}

void PullCubeTabModal::CheckForNewObject(const LightCubeMap& cubes) {
    for (const auto& [id, cube] : cubes) {
        const ObjectType type = cube->ObjectType();
        const bool hasIcon = IconIndex(type) >= 0 && IconIndex(type) < _objectConnectedSprites.size();
        if (!hasIcon || _objectConnectedList.contains(type))
            continue;
        _newlyConnectedObject = NewObject{type, id, Time::Now()};
        return Lum::Info("PullCubeTabView.CheckForNewObject", "New object found! " + EnumName(type));
    }
}

void PullCubeTabModal::ProcessNewObject(const NewObject& found, const LightCubeMap& cubes) {
    Lum::Debug("PullCubeTabView.ProcessNewObject", "Processing: " + EnumName(found.type));
    // The cube may have dropped out during the wait. Then nothing is ticked, and the search goes
    // on in the next frame.
    const LightCubePtr cube = cubes.value(found.id);
    if (!cube)
        return;
    _objectConnectedSprites[IconIndex(found.type)]->SetColor(CubePalette::Instance()->ReadyColor().uiLightColor);
    _doneMarks[IconIndex(found.type)]->setVisible(true);
    _objectConnectedList << found.type;
    GameAudioClient::PostUIEvent(UiSound::Tumbo_Connect);
    BlinkGreen(*cube);
}

void PullCubeTabModal::OpenCubeHelp() {
    // The QPointer turns null when the help modal is destroyed, so the help can be opened again
    // after that.
    if (_settingsCubeHelpDialogInstance)
        return;
    UIManager::OpenModal(_cubeHelpModalPrefab.LoadNow(), ModalPriorityData::CreateSlightlyHigherData({}),
                         {this, [this](BaseModal* help) { _settingsCubeHelpDialogInstance = help; }});
}

void PullCubeTabModal::CleanUp() {
    if (const RobotPtr robot = CurrentRobot()) {
        // Covers every cube that the robot lists, not only the ticked ones, so that the green
        // blinking does not outlast the modal.
        for (const auto& [id, cube] : robot->LightCubes())
            cube->SetLEDsOff();
    }
    UIManager::CloseModalImmediately(_settingsCubeHelpDialogInstance);
}

} // namespace Quor::Tumbo
