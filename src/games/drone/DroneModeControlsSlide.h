/*
 * Declares the drone mode panel that QML fills with its parts and that the drive logic listens to.
 * QML sets the required properties, the owner then calls the Initialize methods with the robot and
 * its starting positions, and from there on player input leaves through the public events. State
 * comes back in through the setters and HandlePickupActionResult. The private flags for focus,
 * cube, night vision and button visibility together decide which action buttons show.
 */
#pragma once

#include "games/drone/DroneModeCameraFeed.h"
#include "games/drone/DroneModeTypes.h"
#include "platform/scene/SceneObject.h"
#include "robot/audio/AudioEventParameter.h"
#include "robot/model/RobotTypes.h"

#include <QPointer>

// These types are only forward declared here, and the code moc generates for the pointer
// properties needs their full definitions.
Q_MOC_INCLUDE("games/drone/DroneModeColorSet.h")
Q_MOC_INCLUDE("games/screen/widgets/QuitMinigameButton.h")
Q_MOC_INCLUDE("ui/buttons/TumboButton.h")
Q_MOC_INCLUDE("ui/buttons/TumboToggleButton.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/inputs/TumboStickySlider.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class DroneModeActionButton;
class DroneModeActionData;
class DroneModeColorSet;
class DroneModeHowToPlayModal;
class QuitMinigameButton;
class QuorTextLegacy;
class Slider;
class TumboButton;
class TumboImage;
class TumboStickySlider;
class TumboToggleButton;

/// Drone mode's whole screen: the camera, the speed control, the head and lift sliders, night vision, how to play,
/// quitting, and the action buttons for what is in focus. It turns the controls into events for the drive state, and
/// switches between the day and the night-vision looks.
class DroneModeControlsSlide : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboStickySlider* speedThrottle MEMBER _speedThrottle REQUIRED)
    Q_PROPERTY(QList<Quor::Tumbo::TumboImage*> speedThrottleBackgrounds MEMBER _speedThrottleBackgrounds)
    Q_PROPERTY(Quor::Tumbo::Slider* headTiltSlider MEMBER _headTiltSlider REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Slider* liftSlider MEMBER _liftSlider REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuitMinigameButton* quitDroneModeButton MEMBER _quitDroneModeButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuitMinigameButton* quitDroneModeButtonNight MEMBER _quitDroneModeButtonNight REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* howToPlayButton MEMBER _howToPlayButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboButton* howToPlayButtonNight MEMBER _howToPlayButtonNight REQUIRED)
    Q_PROPERTY(QUrl howToPlayModalPrefab MEMBER _howToPlayModalPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboToggleButton* nightVisionButton MEMBER _nightVisionButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboToggleButton* headLiftToggleButton MEMBER _headLiftToggleButton REQUIRED)
    Q_PROPERTY(Quor::Tumbo::DroneModeCameraFeed* cameraFeed MEMBER _cameraFeed REQUIRED)
    Q_PROPERTY(QQuickItem* faceButtonContainer MEMBER _faceButtonContainer REQUIRED)
    Q_PROPERTY(QQuickItem* petButtonContainer MEMBER _petButtonContainer REQUIRED)
    Q_PROPERTY(QQuickItem* cubeInLiftButtonContainer MEMBER _cubeInLiftButtonContainer REQUIRED)
    Q_PROPERTY(QQuickItem* cubeNotInLiftButtonContainer MEMBER _cubeNotInLiftButtonContainer REQUIRED)
    Q_PROPERTY(QUrl droneModeActionButtonPrefab MEMBER _droneModeActionButtonPrefab REQUIRED)
    Q_PROPERTY(Quor::Tumbo::DroneModeColorSet* daytimeColors MEMBER _daytimeColors REQUIRED)
    Q_PROPERTY(Quor::Tumbo::DroneModeColorSet* nightVisionColors MEMBER _nightVisionColors REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* tiltText MEMBER _tiltText REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* debugText MEMBER _debugText REQUIRED)
    Q_PROPERTY(QUrl droneModeRobotCameraPrefab MEMBER _droneModeRobotCameraPrefab)
    Q_PROPERTY(float reverseThreshold MEMBER _reverseThreshold)
    Q_PROPERTY(float forwardThreshold MEMBER _forwardThreshold)
    Q_PROPERTY(float turboThreshold MEMBER _turboThreshold)
    Q_PROPERTY(bool nightVision READ IsNightVisionEnabled NOTIFY nightVisionChanged)

public:
    static constexpr const char* _kLumViewControllerName = "drone_mode_view_slide";
    // One threshold serves three scales: the throttle's 0 to 1 value within a segment, the head
    // slider's degrees and the lift's factor. A head move of less than 0.01 degrees is therefore
    // ignored.
    static constexpr float _kSliderChangeThreshold = 0.01f;
    static constexpr float _kSpeedThrottleXValueiPhoneX = 328;
    static constexpr float _kNightVisionXValueiPhoneX = 320;
    // Name and category together identify the console entry. They must be the same when it is
    // added, when an update is matched and when it is removed.
    static constexpr const char* kShowDebugConsoleVar = "_ShowDebugInformation";
    static constexpr const char* kDebugConsoleCategory = "Drone Mode";

    DroneModeControlsSlide(QQuickItem* parent = nullptr);
    ~DroneModeControlsSlide() override;

    // The robot may be null. Call this once per panel, as it adds its handlers without taking
    // earlier ones off.
    void InitializeCameraFeed(const RobotPtr& robot);
    void InitializeLiftSlider(float factor);
    // Needed before the player's head moves are reported, because the slider's handler is attached
    // here. The same holds for InitializeLiftSlider.
    void InitializeHeadSlider(float degrees);
    // The type picks the container, while the two flags decide when the button can be pressed.
    // With neither flag it is usable whenever its group is shown and input is enabled.
    void CreateActionButton(const DroneModeActionData& data, Callback<void()> action, bool needsCubeSeen,
                            bool needsFaceSeen, const QString& lumButtonName, ActionContextType type);
    void EnableInput();
    void DisableInput();
    // Affects the head slider alone, for times when the head must not be steered but the other
    // controls stay live.
    void EnableHeadSlider();
    void DisableHeadSlider();
    bool ShowActionButtons() const { return _showActionButtons; }
    void SetShowActionButtons(bool show);
    void SetAllowChangeFocus(bool allow);
    // Without a close button the how-to-play buttons stay visible and no close handler is
    // attached.
    void OpenHowToPlayModal(bool showCloseButton, bool playAnimations);

    const DroneModeCameraFeed::VisiblePtr& CurrentlyFocusedObject() const { return _currentlyFocusedObject; }
    QuorTextLegacy* TiltText() const { return _tiltText; }
    QuorTextLegacy* DebugText() const { return _debugText; }
    void SetTiltText(const QString& text);
    void SetDebugText(const QString& text);
    bool ShowsDebugInformation() const { return _showDebugInformation; }
    DroneModeCameraFeed* CameraFeed() const { return _cameraFeed; }
    bool IsNightVisionEnabled() const { return _isNightVisionEnabled; }
    // Tracks a cube picked up through an action or already carried when the robot was set.
    bool IsCubeInLift() const { return _isCubeInLift; }
    /// Null while none is shown.
    QQuickItem* ShownContainer() const;
    // Entries may be null, since buttons can be destroyed while the list keeps their place.
    const std::vector<QPointer<DroneModeActionButton>>& ContextualButtons() const { return _contextualButtons; }
    // Null before the first modal has been created and after the last one was destroyed.
    DroneModeHowToPlayModal* HowToPlayModal() const;

    void ForceSpeedThrottleUpdate();
    void SetHeadSliderValue(float degrees);
    void SetLiftSliderValue(float factor);
    // Pure mapping from the three thresholds, with both results handed back through the
    // references; it raises no event and changes no state.
    void MapSpeedSliderValueToSegmentValue(float sliderValue, SpeedSliderSegment& segment, float& value) const;
    void HandlePickupActionResult(bool succeeded);

    // Raised when the value moves by the threshold or more, or when the segment changes. In the
    // second case it comes before OnDriveSpeedSegmentChanged.
    Event<SpeedSliderSegment, float> OnDriveSpeedSegmentValueChanged;
    // Carries the old segment first, then the new one.
    Event<SpeedSliderSegment, SpeedSliderSegment> OnDriveSpeedSegmentChanged;
    Event<float> OnHeadSliderValueChanged;
    Event<float> OnLiftSliderValueChanged;
    Event<> OnQuitConfirmed;

signals:
    void nightVisionChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HandleSpeedThrottleValueChanged(float value);
    void HandleHeadSliderValueChanged(float degrees);
    void HandleLiftSliderValueChanged(float factor);
    void HandleCurrentFocusChanged(const DroneModeCameraFeed::VisiblePtr& object);
    void HandleCarryingObjectSet(const ObjectPtr& object);
    void HandleNightVisionButtonClicked(bool isOn);
    // Opened by the player, the modal can be closed and plays no animations.
    void HandleHowToPlayClicked() { OpenHowToPlayModal(true, false); }
    void HandleHowToPlayModalCreated(DroneModeHowToPlayModal* modal, bool showCloseButton, bool playAnimations);
    void HandleHowToPlayModalClosed();
    void HandleDebugConsoleVarUpdated(const QString& name);
    void EnableDebugInformation();
    void ShowRobotCamera();
    void ApplyIPhoneXPositions();

    QQuickItem* GetContainerBasedOnActionType(ActionContextType type) const;
    // Must be called after a change to the focus, the cube flag, night vision or the show flag, as
    // nothing watches those members.
    void UpdateContextMenu();
    void UpdateContextualButtons();
    // The colour set's show and hide lists swap whole items, so the two looks can use separate
    // buttons and not just other colours.
    void SetUIToColorSet(const DroneModeColorSet& colorSet, bool showReticles);
    void ShowHowToPlayButtonOfLook();

    TumboStickySlider* _speedThrottle = nullptr;
    QList<TumboImage*> _speedThrottleBackgrounds;
    Slider* _headTiltSlider = nullptr;
    Slider* _liftSlider = nullptr;
    QuitMinigameButton* _quitDroneModeButton = nullptr;
    QuitMinigameButton* _quitDroneModeButtonNight = nullptr;
    TumboButton* _howToPlayButton = nullptr;
    TumboButton* _howToPlayButtonNight = nullptr;
    QUrl _howToPlayModalPrefab;
    TumboToggleButton* _nightVisionButton = nullptr;
    TumboToggleButton* _headLiftToggleButton = nullptr;
    DroneModeCameraFeed* _cameraFeed = nullptr;
    QQuickItem* _faceButtonContainer = nullptr;
    QQuickItem* _petButtonContainer = nullptr;
    QQuickItem* _cubeInLiftButtonContainer = nullptr;
    QQuickItem* _cubeNotInLiftButtonContainer = nullptr;
    QUrl _droneModeActionButtonPrefab;
    DroneModeColorSet* _daytimeColors = nullptr;
    DroneModeColorSet* _nightVisionColors = nullptr;
    QuorTextLegacy* _tiltText = nullptr;
    QuorTextLegacy* _debugText = nullptr;
    QUrl _droneModeRobotCameraPrefab;
    // The mapping needs these in rising order, with the reverse threshold above 0 because it is a
    // divisor. The defaults leave a neutral band 0.25 wide, from 0.2 to 0.45, and a forward band
    // 0.45 wide.
    float _reverseThreshold = 0.2f;
    float _forwardThreshold = 0.45f;
    float _turboThreshold = 0.9f;
    AudioEventParameter _nightVisionOnSound = AudioEventParameter::DefaultClick();
    AudioEventParameter _nightVisionOffSound = AudioEventParameter::DefaultClick();
    // Shared with the debug console, which changes it in place; EnableDebugInformation then
    // carries it to the views and the save data.
    bool _showDebugInformation = false;

    // Off while the wheels are driving, which hides the action buttons whatever is in focus.
    bool _showActionButtons = true;
    // Cleared while input is disabled. It holds back only the menu's reaction to the focus, not
    // the recording of it.
    bool _updateContextMenuBasedOnCurrentFocus = true;
    // The segment and value last reported to listeners, which can differ slightly from where the
    // throttle stands.
    SpeedSliderSegment _currentDriveSpeedSliderSegment = SpeedSliderSegment::Neutral;
    float _currentDriveSpeedSliderSegmentValue = 0;
    float _currentHeadSliderValue = 0;
    float _currentLiftSliderValue = 0;
    // Null when nothing is in focus, and cleared on purpose when night vision goes on.
    DroneModeCameraFeed::VisiblePtr _currentlyFocusedObject;
    bool _isCubeInLift = false;
    bool _isNightVisionEnabled = false;
    RobotPtr _currentRobot;
    std::vector<QPointer<DroneModeActionButton>> _contextualButtons;
    // Guarded, because the modal can be closed and destroyed on its own while the panel lives on.
    QPointer<DroneModeHowToPlayModal> _howToPlayModalInstance;
    QPointer<QQuickItem> _droneModeRobotCameraInstance;
};

} // namespace Quor::Tumbo
