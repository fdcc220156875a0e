/*
 * Turns slider moves into change events, picks the one group of action buttons that fits what the
 * camera sees and the lift holds, and applies the day or night look. Awake and Start wire up the
 * buttons, throttle and debug switch. The head and lift sliders report nothing until their
 * Initialize methods have run, and the focus and robot are known only after InitializeCameraFeed.
 * Focus, carrying, pickup results, night vision and the show flag all end in UpdateContextMenu,
 * which alone decides which container is visible. OnDestroy takes the handlers off again and turns
 * the robot's night vision off.
 */
#include "games/drone/DroneModeControlsSlide.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/console/DebugConsoleData.h"
#include "games/drone/DroneModeActionButton.h"
#include "games/drone/DroneModeColorSet.h"
#include "games/drone/DroneModeHowToPlayModal.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "platform/core/Lum.h"
#include "platform/math/VectorUtil.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/camera/ImageReceiver.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"
#include "robot/world/LightCube.h"
#include "ui/buttons/TumboButton.h"
#include "ui/buttons/TumboToggleButton.h"
#include "ui/images/RawImage.h"
#include "ui/images/TumboImage.h"
#include "ui/inputs/TumboStickySlider.h"
#include "ui/manager/UIManager.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {
namespace {

using VectorUtil::IsNear;

// A null object gives false for any T, because dynamic_cast of a null pointer is null. Having
// nothing in focus therefore needs no test of its own in the callers.
template <class T>
bool Is(const DroneModeCameraFeed::VisiblePtr& object) {
    return dynamic_cast<const T*>(object.get()) != nullptr;
}

} // namespace

DroneModeControlsSlide::DroneModeControlsSlide(QQuickItem* parent) : SceneObject(parent) {}

DroneModeControlsSlide::~DroneModeControlsSlide() = default;

DroneModeHowToPlayModal* DroneModeControlsSlide::HowToPlayModal() const {
    return _howToPlayModalInstance;
}

// The day and night variants of the how-to-play and quit buttons get the same handlers, so it
// makes no difference to the rest of the class which of the two was pressed.
void DroneModeControlsSlide::Awake() {
    for (TumboButton* button : {_howToPlayButton, _howToPlayButtonNight})
        button->Initialize({this, &DroneModeControlsSlide::HandleHowToPlayClicked}, "drone_mode_how_to_play_button",
                           _kLumViewControllerName);
    _nightVisionButton->Initialize({}, "night_vision_toggle_button", _kLumViewControllerName);
    // HandleNightVisionButtonClicked stores the new state first, so a report of the state already
    // in force is dropped here and does not replay the sound or send the robot its modes again.
    _nightVisionButton->OnValueChanged += {this, [this](bool isOn) {
                                               if (isOn != _isNightVisionEnabled)
                                                   HandleNightVisionButtonClicked(isOn);
                                           }};
    // What the head and lift toggle switches is the template's to say.
    _headLiftToggleButton->Initialize({}, "head_lift_toggle_button", _kLumViewControllerName);
    for (QuitMinigameButton* quit : {_quitDroneModeButton, _quitDroneModeButtonNight}) {
        quit->Initialize(false);
        quit->OverrideModalText({}, "droneMode.quitView.description", {}, {});
        quit->SetLumEventViewController(_kLumViewControllerName);
        quit->QuitGameConfirmed += {this, [this] { OnQuitConfirmed(); }};
    }
}

// The saved debug preference has to be read before EnableDebugInformation, which writes
// _showDebugInformation back to the save data. In the other order the member's initial false would
// overwrite the player's stored choice.
void DroneModeControlsSlide::Start() {
    // Neutral with value 0 is the starting point for the change test, so a throttle that first
    // reports neutral raises no event.
    _currentDriveSpeedSliderSegment = SpeedSliderSegment::Neutral;
    _currentDriveSpeedSliderSegmentValue = 0;
    _speedThrottle->onValueChanged += {this, &DroneModeControlsSlide::HandleSpeedThrottleValueChanged};
    _showDebugInformation = DataPersistenceManager::Instance().Data().DebugPrefs.ShowDroneModeDebugInfo;
    EnableDebugInformation();
    DebugConsoleData& console = DebugConsoleData::Instance();
    // The update event carries just a name, so the handler relies on _showDebugInformation already
    // holding the new value when the event arrives.
    console.AddConsoleVar(kShowDebugConsoleVar, kDebugConsoleCategory, this, _showDebugInformation);
    console.DebugConsoleVarUpdated += {this, &DroneModeControlsSlide::HandleDebugConsoleVarUpdated};
    ApplyIPhoneXPositions();
}

void DroneModeControlsSlide::ApplyIPhoneXPositions() {
    if (!DataPersistenceManager::Instance().Profile().IsIPhoneX())
        return;
    // Only x is replaced; y is read back from the item, so the vertical place set in the layout
    // stays.
    SetAnchoredPosition(_speedThrottle, {_kSpeedThrottleXValueiPhoneX, AnchoredPosition(_speedThrottle).y()});
    SetAnchoredPosition(_nightVisionButton, {_kNightVisionXValueiPhoneX, AnchoredPosition(_nightVisionButton).y()});
}

// The controls.

void DroneModeControlsSlide::MapSpeedSliderValueToSegmentValue(float sliderValue, SpeedSliderSegment& segment,
                                                               float& value) const {
    // With the default thresholds 0.2, 0.45 and 0.9, a slider at 0.05 gives Reverse with (0.2 -
    // 0.05) / 0.2 = 0.75. The value grows as the slider goes down and is positive, so the
    // direction lies in the segment alone.
    if (sliderValue < _reverseThreshold) {
        segment = SpeedSliderSegment::Reverse;
        value = (_reverseThreshold - sliderValue) / _reverseThreshold;
    } else if (sliderValue > _turboThreshold) {
        // Turbo has no range of its own: anything above the threshold counts as 1. This test must
        // precede the forward one, which would also accept these values.
        segment = SpeedSliderSegment::Turbo;
        value = 1;
    } else if (sliderValue > _forwardThreshold) {
        // The value runs from 0 just above the forward threshold to 1 at the turbo threshold. A
        // slider at 0.675 gives (0.675 - 0.45) / (0.9 - 0.45) = 0.5, and exactly 0.9 is still
        // Forward.
        segment = SpeedSliderSegment::Forward;
        value = (sliderValue - _forwardThreshold) / (_turboThreshold - _forwardThreshold);
    } else {
        // Both ends belong to the dead band, so with the defaults 0.2 and 0.45 themselves are
        // Neutral.
        segment = SpeedSliderSegment::Neutral;
        value = 0;
    }
}

void DroneModeControlsSlide::HandleSpeedThrottleValueChanged(float sliderValue) {
    SpeedSliderSegment segment{};
    float value = 0;
    MapSpeedSliderValueToSegmentValue(sliderValue, segment, value);
    // The comparison is with the last reported value, not the last slider position, so slow drags
    // are not lost: after 0.5 was reported, 0.508 is dropped but 0.512 goes out. Moves inside
    // Neutral or Turbo raise nothing, as their value is constant.
    if (segment == _currentDriveSpeedSliderSegment &&
        IsNear(value, _currentDriveSpeedSliderSegmentValue, _kSliderChangeThreshold))
        return;
    _currentDriveSpeedSliderSegmentValue = value;
    // Listeners get the new speed before they hear that the segment changed, so whatever reacts to
    // the segment can already count on the new target speed.
    OnDriveSpeedSegmentValueChanged(segment, value);
    if (segment != _currentDriveSpeedSliderSegment) {
        // The new segment is stored before the event is raised, so a throttle change set off by a
        // listener is compared with the segment now in force.
        const SpeedSliderSegment before = std::exchange(_currentDriveSpeedSliderSegment, segment);
        OnDriveSpeedSegmentChanged(before, segment);
    }
}

// A value that reaches HandleSpeedThrottleValueChanged this way still has to pass its change test,
// so a segment and value already reported are not sent out twice.
void DroneModeControlsSlide::ForceSpeedThrottleUpdate() {
    _speedThrottle->ForceTrigger();
}

// Puts the slider at the robot's position without treating it as a player's move: the handler is
// off while the value is set. Taking it off first also keeps a second call from subscribing it
// twice.
void DroneModeControlsSlide::InitializeLiftSlider(float factor) {
    _currentLiftSliderValue = factor;
    _liftSlider->onValueChanged -= {this, &DroneModeControlsSlide::HandleLiftSliderValueChanged};
    _liftSlider->SetValue(factor);
    _liftSlider->onValueChanged += {this, &DroneModeControlsSlide::HandleLiftSliderValueChanged};
}

void DroneModeControlsSlide::InitializeHeadSlider(float degrees) {
    // Storing the value first makes later moves compare with the preset. Without it, a first drag
    // back towards 0 could be mistaken for no change.
    _currentHeadSliderValue = degrees;
    _headTiltSlider->onValueChanged -= {this, &DroneModeControlsSlide::HandleHeadSliderValueChanged};
    _headTiltSlider->SetValue(degrees);
    _headTiltSlider->onValueChanged += {this, &DroneModeControlsSlide::HandleHeadSliderValueChanged};
}

// Unlike InitializeHeadSlider, this leaves the handler attached, so a change made here can go out
// through OnHeadSliderValueChanged like a drag.
void DroneModeControlsSlide::SetHeadSliderValue(float degrees) {
    _headTiltSlider->SetValue(degrees);
}

void DroneModeControlsSlide::SetLiftSliderValue(float factor) {
    _liftSlider->SetValue(factor);
}

void DroneModeControlsSlide::HandleHeadSliderValueChanged(float degrees) {
    if (IsNear(degrees, _currentHeadSliderValue, _kSliderChangeThreshold))
        return;
    _currentHeadSliderValue = degrees;
    OnHeadSliderValueChanged(degrees);
}

void DroneModeControlsSlide::HandleLiftSliderValueChanged(float factor) {
    if (IsNear(factor, _currentLiftSliderValue, _kSliderChangeThreshold))
        return;
    _currentLiftSliderValue = factor;
    OnLiftSliderValueChanged(factor);
}

// Restores the controls after DisableInput. Action buttons are not simply switched on: what is in
// focus decides again which of them can be used.
void DroneModeControlsSlide::EnableInput() {
    if (!_liftSlider->Interactable())
        _liftSlider->SetInteractable(true);
    if (!_speedThrottle->Interactable())
        _speedThrottle->SetInteractable(true);
    _nightVisionButton->SetInteractable(true);
    _headTiltSlider->SetInteractable(true);
    UpdateContextualButtons();
    // Focus changes were still recorded while input was off but did not touch the menu. The flag
    // is set and the menu rebuilt at once, so it catches up with the current focus.
    _updateContextMenuBasedOnCurrentFocus = true;
    UpdateContextMenu();
}

void DroneModeControlsSlide::DisableInput() {
    if (_liftSlider->Interactable())
        _liftSlider->SetInteractable(false);
    if (_speedThrottle->Interactable())
        _speedThrottle->SetInteractable(false);
    _nightVisionButton->SetInteractable(false);
    _headTiltSlider->SetInteractable(false);
    // The list holds guarded pointers and is not pruned, so a button that has been destroyed shows
    // up here as null.
    for (const QPointer<DroneModeActionButton>& button : _contextualButtons) {
        if (button)
            button->SetInteractable(false);
    }
    // With the flag down, a new focus no longer leads to UpdateContextMenu, which would make
    // buttons interactable again while input is meant to be off.
    _updateContextMenuBasedOnCurrentFocus = false;
}

void DroneModeControlsSlide::EnableHeadSlider() {
    _headTiltSlider->SetInteractable(true);
}

void DroneModeControlsSlide::DisableHeadSlider() {
    _headTiltSlider->SetInteractable(false);
}

void DroneModeControlsSlide::SetTiltText(const QString& text) {
    _tiltText->SetText(text);
}

void DroneModeControlsSlide::SetDebugText(const QString& text) {
    _debugText->SetText(text);
}

// The camera and the context menu.

void DroneModeControlsSlide::InitializeCameraFeed(const RobotPtr& robot) {
    _cameraFeed->Initialize(robot);
    _cameraFeed->DebugTextField()->setVisible(_showDebugInformation);
    _cameraFeed->OnCurrentFocusChanged += {this, &DroneModeControlsSlide::HandleCurrentFocusChanged};
    // The event tells only of later changes, so the focus that already exists is read once by
    // hand.
    _currentlyFocusedObject = _cameraFeed->CurrentlyFocusedObject();
    // The robot is stored before UpdateContextMenu runs, because the menu asks it whether it is
    // picked up. A null robot is accepted: the feed is still set up, but the carrying state is
    // left as it was.
    _currentRobot = robot;
    if (robot) {
        robot->OnCarryingObjectSet += {this, &DroneModeControlsSlide::HandleCarryingObjectSet};
        _isCubeInLift = robot->CarryingObject() != nullptr;
    }
    UpdateContextMenu();
    SetUIToColorSet(*_daytimeColors, true);
}

void DroneModeControlsSlide::SetAllowChangeFocus(bool allow) {
    _cameraFeed->SetAllowChangeFocus(allow);
}

// The focus is remembered even while the menu is frozen, since EnableInput and the button checks
// read it later.
void DroneModeControlsSlide::HandleCurrentFocusChanged(const DroneModeCameraFeed::VisiblePtr& object) {
    _currentlyFocusedObject = object;
    if (_updateContextMenuBasedOnCurrentFocus)
        UpdateContextMenu();
}

// This handler can only clear the flag. A null object or one that is not a light cube means the
// cube has left the lift; a cube arriving is recorded by HandlePickupActionResult instead.
void DroneModeControlsSlide::HandleCarryingObjectSet(const ObjectPtr& object) {
    if (dynamic_cast<const LightCube*>(object.get()) || !_isCubeInLift)
        return;
    _isCubeInLift = false;
    UpdateContextMenu();
}

// A failed pickup changes nothing, and a success while the cube is already known to be in the lift
// does not rebuild the menu.
void DroneModeControlsSlide::HandlePickupActionResult(bool succeeded) {
    if (succeeded && !_isCubeInLift) {
        _isCubeInLift = true;
        UpdateContextMenu();
    }
}

void DroneModeControlsSlide::SetShowActionButtons(bool show) {
    // The exchange returns the old value, so the menu is rebuilt only when the setting really
    // flips.
    if (std::exchange(_showActionButtons, show) != show)
        UpdateContextMenu();
}

void DroneModeControlsSlide::CreateActionButton(const DroneModeActionData& data, Callback<void()> action,
                                                bool needsCubeSeen, bool needsFaceSeen, const QString& lumButtonName,
                                                ActionContextType type) {
    // The button becomes a child of its group's container, so showing or hiding that container is
    // enough to show or hide the button.
    QQuickItem* container = GetContainerBasedOnActionType(type);
    if (!container)
        return;
    auto* button = UIManager::CreateUIElement<DroneModeActionButton>(_droneModeActionButtonPrefab, container);
    if (!button)
        return;
    button->Initialize(lumButtonName, _kLumViewControllerName, data, std::move(action), needsCubeSeen, needsFaceSeen);
    // The list only watches the button; it does not own it.
    _contextualButtons.emplace_back(button);
}

QQuickItem* DroneModeControlsSlide::GetContainerBasedOnActionType(ActionContextType type) const {
    switch (type) {
    case ActionContextType::CubeInLift:
        return _cubeInLiftButtonContainer;
    case ActionContextType::CubeNotInLift:
        return _cubeNotInLiftButtonContainer;
    case ActionContextType::FaceSeen:
        return _faceButtonContainer;
    case ActionContextType::PetSeen:
        return _petButtonContainer;
    }
    // Reached only with a value outside the four cases. The null result makes CreateActionButton
    // give up without building a button.
    Lum::Error("DroneModeControlsSlide.GetContainerBasedOnActionType.ActionContextTypeNotSupported",
               "Could not find container for actionType=" + EnumName(type));
    return nullptr;
}

QQuickItem* DroneModeControlsSlide::ShownContainer() const {
    for (QQuickItem* container :
         {_faceButtonContainer, _petButtonContainer, _cubeInLiftButtonContainer, _cubeNotInLiftButtonContainer}) {
        // Qt Quick reports the effective visibility here, so the result is also null when the
        // panel itself or a parent is hidden.
        if (container->isVisible())
            return container;
    }
    return nullptr;
}

// Rebuilds the menu from the stored state rather than from what changed, so it can be called after
// any change and in any order. All four containers are hidden first, which keeps two groups from
// showing together.
void DroneModeControlsSlide::UpdateContextMenu() {
    for (QQuickItem* container :
         {_faceButtonContainer, _petButtonContainer, _cubeInLiftButtonContainer, _cubeNotInLiftButtonContainer})
        container->setVisible(false);
    if (_isNightVisionEnabled || !_showActionButtons)
        return;
    // Without a robot this is false, so the cube groups are not held back.
    const bool isPickedUp = _currentRobot && _currentRobot->Status(RobotStatusFlag::IS_PICKED_UP);
    const bool isCubeReady = _isCubeInLift && !isPickedUp;
    // The order of the tests is the priority. With a cube in the lift and a face in focus, the
    // face buttons win; with a cube in the lift and another cube in focus, the lift's group wins.
    // While the robot is picked up neither cube group is offered, but faces and pets still are.
    QQuickItem* shown = nullptr;
    if (Is<Face>(_currentlyFocusedObject))
        shown = _faceButtonContainer;
    else if (Is<PetFace>(_currentlyFocusedObject))
        shown = _petButtonContainer;
    else if (isCubeReady)
        shown = _cubeInLiftButtonContainer;
    else if (Is<LightCube>(_currentlyFocusedObject) && !isPickedUp)
        shown = _cubeNotInLiftButtonContainer;
    if (!shown)
        return;
    shown->setVisible(true);
    // Which group is visible and which of its buttons work are separate matters, so the buttons
    // are checked against the focus after the group has been chosen.
    UpdateContextualButtons();
}

void DroneModeControlsSlide::UpdateContextualButtons() {
    for (const QPointer<DroneModeActionButton>& button : _contextualButtons) {
        if (!button)
            continue;
        // The cube need is tested first, so a button that asks for both a cube and a face is
        // judged by the cube alone. In the lift's group, such a button stays visible but disabled
        // until a cube is in focus.
        if (button->NeedsCubeSeen())
            button->SetInteractable(Is<LightCube>(_currentlyFocusedObject));
        else if (button->NeedsFaceSeen())
            button->SetInteractable(Is<Face>(_currentlyFocusedObject));
        else
            button->SetInteractable(true);
    }
}

// Night vision and the looks.

void DroneModeControlsSlide::HandleNightVisionButtonClicked(bool isOn) {
    // The flag is set before the signal, because readers of the nightVision property fetch it
    // through IsNightVisionEnabled. The toggle's own check and UpdateContextMenu depend on it as
    // well.
    _isNightVisionEnabled = isOn;
    emit nightVisionChanged();
    if (_currentRobot)
        _currentRobot->SetNightVision(isOn);
    if (isOn) {
        SetUIToColorSet(*_nightVisionColors, false);
        GameAudioClient::PostAudioEvent(_nightVisionOnSound);
        // Face and marker detection are switched off below, so the last focus would go stale.
        // Clearing it keeps its buttons from coming back with the day look before something is
        // seen again.
        _currentlyFocusedObject = nullptr;
    } else {
        SetUIToColorSet(*_daytimeColors, true);
        GameAudioClient::PostAudioEvent(_nightVisionOffSound);
    }
    if (_currentRobot) {
        // These three are the reverse of night vision: turning it on turns vision while moving and
        // both detectors off, and turning it off brings them back.
        _currentRobot->VisionWhileMoving(!isOn);
        _currentRobot->SetVisionMode(VisionMode::DetectingFaces, !isOn);
        _currentRobot->SetVisionMode(VisionMode::DetectingMarkers, !isOn);
    }
    UpdateContextMenu();
}

void DroneModeControlsSlide::SetUIToColorSet(const DroneModeColorSet& colorSet, bool showReticles) {
    _cameraFeed->SetCameraFeedColor(colorSet, showReticles);
    const std::pair<Slider*, SpriteState*> handles[] = {{_speedThrottle, colorSet.SpeedSliderHandleSprites()},
                                                        {_headTiltSlider, colorSet.HeadSliderHandleSprites()},
                                                        {_liftSlider, colorSet.LiftSliderHandleSprites()}};
    for (const auto& [slider, sprites] : handles)
        slider->SetSpriteState(sprites);
    for (TumboImage* background : _speedThrottleBackgrounds)
        background->SetColor(colorSet.ButtonColor());
    // Showing comes before hiding, so an item that is in both lists of a colour set ends up
    // hidden.
    for (QQuickItem* item : colorSet.ObjectsToShow())
        item->setVisible(true);
    for (QQuickItem* item : colorSet.ObjectsToHide())
        item->setVisible(false);
}

// How to play.

void DroneModeControlsSlide::OpenHowToPlayModal(bool showCloseButton, bool playAnimations) {
    // Opening the modal answers through a callback. Both buttons stay disabled until then, so a
    // second tap cannot open a second modal.
    _howToPlayButton->SetInteractable(false);
    _howToPlayButtonNight->SetInteractable(false);
    // The two options are captured by value, since the callback may run after this method has
    // returned.
    UIManager::OpenModal<DroneModeHowToPlayModal>(
        _howToPlayModalPrefab, {}, {this, [this, showCloseButton, playAnimations](DroneModeHowToPlayModal* modal) {
                                        HandleHowToPlayModalCreated(modal, showCloseButton, playAnimations);
                                    }});
}

void DroneModeControlsSlide::HandleHowToPlayModalCreated(DroneModeHowToPlayModal* modal, bool showCloseButton,
                                                         bool playAnimations) {
    _howToPlayButton->SetInteractable(true);
    _howToPlayButtonNight->SetInteractable(true);
    _howToPlayModalInstance = modal;
    modal->Initialize(showCloseButton, playAnimations);
    // Only a modal that can be closed hides the buttons, because its DialogClosed event is what
    // brings one of them back.
    if (showCloseButton) {
        modal->DialogClosed += {this, &DroneModeControlsSlide::HandleHowToPlayModalClosed};
        _howToPlayButton->setVisible(false);
        _howToPlayButtonNight->setVisible(false);
    }
    _speedThrottle->SetToRest();
}

void DroneModeControlsSlide::HandleHowToPlayModalClosed() {
    ShowHowToPlayButtonOfLook();
}

// The look is read at the moment of closing, and just the button that belongs to it is shown; the
// other stays hidden.
void DroneModeControlsSlide::ShowHowToPlayButtonOfLook() {
    (_isNightVisionEnabled ? _howToPlayButtonNight : _howToPlayButton)->setVisible(true);
}

// Developer information.

void DroneModeControlsSlide::HandleDebugConsoleVarUpdated(const QString& name) {
    // The console raises this event for its other variables too, so the name has to be checked.
    if (name == kShowDebugConsoleVar)
        EnableDebugInformation();
}

// Applies _showDebugInformation to the saved preference and to all the debug views. It takes the
// member as it stands, so the caller must have set it first.
void DroneModeControlsSlide::EnableDebugInformation() {
    DataPersistenceManager& saves = DataPersistenceManager::Instance();
    saves.Data().DebugPrefs.ShowDroneModeDebugInfo = _showDebugInformation;
    // The panel stores this at every start; waiting for the disk there would hold up its first frame.
    saves.SaveInBackground();
    _tiltText->setVisible(_showDebugInformation);
    _debugText->setVisible(_showDebugInformation);
    _cameraFeed->DebugTextField()->setVisible(_showDebugInformation);
    // The picture is built on the first switch-on and only if a prefab is set. The pointer is
    // guarded, so once the destroyed item is gone, the next switch-on builds a new one.
    if (_showDebugInformation && !_droneModeRobotCameraInstance && !_droneModeRobotCameraPrefab.isEmpty())
        ShowRobotCamera();
    else if (!_showDebugInformation && _droneModeRobotCameraInstance)
        Destroy(_droneModeRobotCameraInstance.data());
}

void DroneModeControlsSlide::ShowRobotCamera() {
    _droneModeRobotCameraInstance = UIManager::CreateUIElement(_droneModeRobotCameraPrefab, this);
    auto* picture = _droneModeRobotCameraInstance ? FindInChildren<RawImage>(_droneModeRobotCameraInstance) : nullptr;
    ImageReceiver* receiver = _cameraFeed->Receiver();
    // If either is missing, the created item simply stays without a picture; the instance is kept,
    // so it can still be removed on switch-off.
    if (!picture || !receiver)
        return;
    // The camera's own picture, untinted, also before the first image has come and while night vision is on.
    picture->SetTexture(receiver->Image().get());
    // The subscription is tied to the picture and not to the panel, since the picture is what the
    // handler uses and it can go away earlier, when debug information is switched off.
    receiver->OnImageReceived +=
        {picture, [picture](const std::shared_ptr<Texture>& image) { picture->SetTexture(image.get()); }};
}

void DroneModeControlsSlide::OnDestroy() {
    _speedThrottle->onValueChanged.RemoveAll(this);
    _headTiltSlider->onValueChanged.RemoveAll(this);
    _liftSlider->onValueChanged.RemoveAll(this);
    if (_howToPlayModalInstance) {
        // The handler comes off before the modal is closed, so closing it does not call back into
        // a panel that is being taken down.
        _howToPlayModalInstance->DialogClosed.RemoveAll(this);
        UIManager::CloseModalImmediately(_howToPlayModalInstance);
    }
    _cameraFeed->OnCurrentFocusChanged.RemoveAll(this);
    if (_currentRobot) {
        _currentRobot->OnCarryingObjectSet.RemoveAll(this);
        // The robot can outlive this panel, so night vision must not stay on after it.
        _currentRobot->SetNightVision(false);
    }
    DebugConsoleData& console = DebugConsoleData::Instance();
    // The console was given a member of this object, so the entry has to go before the object
    // does.
    console.RemoveConsoleData(kShowDebugConsoleVar, kDebugConsoleCategory);
    console.DebugConsoleVarUpdated.RemoveAll(this);
}

} // namespace Quor::Tumbo
