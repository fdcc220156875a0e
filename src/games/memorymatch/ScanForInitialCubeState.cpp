/*
 * Finds the cubes of the game and checks their spacing before the round starts. Update lists the
 * cubes that the robot sees in the game's own CubeIdsForGame and keeps a state for each in
 * _SetupCubeState; what it finds there moves the scan from phase to phase. SetScanPhase is the
 * gate for these changes and EnterPhase does the work of the new phase. The continue button starts
 * the sweep, finished turns keep it going through HandleTurnDone, and enough cubes far enough
 * apart end it, after which the base class moves on.
 */
#include "games/memorymatch/ScanForInitialCubeState.h"

#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "games/memorymatch/MemoryMatchStateHelpers.h"
#include "platform/core/Time.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/CubeComparers.h"
#include "robot/world/LightCube.h"
#include "ui/cubes/CubePalette.h"
#include "ui/dialogs/UIColorPalette.h"

#include <limits>

namespace Quor::Tumbo {
namespace {

// In degrees, 30 to the left and 60 to the right. Left, right and left again add up to 30 - 60 +
// 30 = 0, so a full round of the sweep ends where it began.
constexpr float kSweepLeft_rad = 0.5235988f;
constexpr float kSweepRight_rad = -1.0471976f;
constexpr float kSweepPicture_deg = 18;
/// Between the pictures of the cubes, half a cube's width: the row that the child lays from them passes the scan.
constexpr float kCubeSpacing = 100;
/// A few frames apart after the scan has succeeded, rather than in the frames of the first turn and the first banner,
/// the turn slide and the banner are built while the robot reacts, and the slide's pictures are painted once it has
/// been laid out.
constexpr double kPrepareTurnSlideSeconds = 0.05;
constexpr double kPrepareBannerSeconds = 0.15;
constexpr double kPaintTurnSlideSeconds = 0.25;

// The colour comes as a pointer to one of the palette's getters, so the palette is looked up and
// checked in one place. Without a cube or a palette nothing happens.
void ShowPaletteColor(const LightCubePtr& cube, const CubePalette::CubeColor& (CubePalette::*color)() const) {
    const CubePalette* palette = CubePalette::Instance();
    if (cube && palette)
        cube->SetLEDs((palette->*color)().lightColor);
}

} // namespace

ScanForInitialCubeState::ScanForInitialCubeState(StatePtr nextState, int cubesRequired, float minDistBetweenCubesMM,
                                                 float rotateSecScan, float scanTimeoutSecMax, bool showTransparentCube)
    : InitialCubesState(std::move(nextState), cubesRequired), _MinDistBetweenCubesMM(minDistBetweenCubesMM),
      _RotateSecScan(rotateSecScan), _ScanTimeoutSecMax(scanTimeoutSecMax) {
    _showTransparentCube = showTransparentCube;
}

MemoryMatchGame& ScanForInitialCubeState::TheGame() const {
    return *static_cast<MemoryMatchGame*>(Game());
}

// Looks the cube up without adding it, as the map's own index operator would; a cube that is not
// listed gives no value.
std::optional<ScanForInitialCubeState::ScannedSetupCubeState> ScanForInitialCubeState::SetupStateOf(int cubeId) const {
    const auto found = _SetupCubeState.find(cubeId);
    return found == _SetupCubeState.end() ? std::nullopt : std::optional(found->second);
}

void ScanForInitialCubeState::Enter() {
    InitialCubesState::Enter();
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnOffAllLights(false);
    SetScanPhase(ScanPhase::NoCubesSeen);
    InitShowCubesSlide();
    GameAudioClient::PostSFXEvent(SfxSound::Game_Start);
}

// Runs on entry and again after an error, whose phase gives up the cube slide. A slide still held
// is kept, so the window sound and the building come only when a new one is needed, while label
// and spacing are set each time.
void ScanForInitialCubeState::InitShowCubesSlide() {
    IMemoryMatchScreen* screen = TheGame().MemoryMatchScreen();
    if (!screen)
        return;
    if (!screen->HoldsCubeSlide()) {
        GameAudioClient::PostUIEvent(UiSound::Window_Open);
        screen->HoldCubeSlide(CubesRequired(), _showTransparentCube);
    }
    screen->SetCubeSlideLabel(Localization::Get("memoryMatchGame.label.placeCenter"));
    screen->SetCubeSlideSpacing(kCubeSpacing);
}

// The game's list and the state map describe the same cubes, so they are emptied together, along
// with the cube that was seen first.
void ScanForInitialCubeState::ClearScan() {
    TheGame().CubeIdsForGame.clear();
    _FirstBlockSeenID = -1;
    _SetupCubeState.clear();
}

void ScanForInitialCubeState::SetScanPhase(ScanPhase next) {
    const RobotPtr robot = CurrentRobot();
    // Asking for the current phase does nothing, so its animations and turns are not started
    // twice. Without a robot, game or screen the phase stays as it was, and EnterPhase can use all
    // three without checks of its own.
    if (next == _ScanPhase || !robot || !Game() || !Screen())
        return;
    // Leaving an error starts over: the slide is brought back, the cubes are forgotten and their
    // lights go out before the next phase begins.
    if (_ScanPhase == ScanPhase::Error) {
        InitShowCubesSlide();
        ClearScan();
        robot->TurnOffAllLights(false);
    }
    EnterPhase(next);
    // Stored before the text is set, because GetWaitingForCubesText chooses its words by the
    // current phase and would otherwise give those of the old one.
    _ScanPhase = next;
    Screen()->SetContinueButtonSupplementText(GetWaitingForCubesText(CubesRequired()),
                                              UIColorPalette::NeutralTextColor());
}

void ScanForInitialCubeState::EnterPhase(ScanPhase next) {
    const RobotPtr robot = CurrentRobot();
    IGameScreen& screen = *Screen();
    IMemoryMatchScreen* memoryScreen = TheGame().MemoryMatchScreen();
    if (next != ScanPhase::NoCubesSeen)
        PopIdleAnimation();
    switch (next) {
    case ScanPhase::NoCubesSeen:
        PushIdleAnimation();
        ClearScan();
        UpdateUI(0);
        screen.EnableContinueButton(false);
        break;
    case ScanPhase::WaitForContinue:
        // The button is enabled only once the reaction has played. The phase is checked again
        // then, as it may have changed meanwhile. The callback is kept in a member so that Exit
        // can cancel it.
        _waitForContinueReaction = {Life(), [this] {
                                        if (_ScanPhase == ScanPhase::WaitForContinue && Screen())
                                            Screen()->EnableContinueButton(true);
                                    }};
        robot->SendAnimationTrigger(AnimationTrigger::GameSetupReaction, _waitForContinueReaction,
                                    QueueActionPosition::NOW);
        break;
    // Both phases turn 30 degrees to the left: the first goes out from the middle, the second
    // comes back to it from the right. The right turn between them covers twice the angle and is
    // given twice the speed.
    case ScanPhase::ScanLeft:
    case ScanPhase::ScanCenter:
        screen.EnableContinueButton(false);
        Sweep(kSweepLeft_rad, 100, kSweepPicture_deg);
        break;
    case ScanPhase::ScanRight:
        screen.EnableContinueButton(false);
        Sweep(kSweepRight_rad, 200, -kSweepPicture_deg);
        break;
    case ScanPhase::Error:
        robot->SendAnimationTrigger(AnimationTrigger::GameSetupGetOut, {}, QueueActionPosition::NOW);
        if (memoryScreen)
            memoryScreen->ForgetCubeSlide();
        // The button stays usable here, since a click is the way out of the error, back to looking
        // for cubes.
        screen.EnableContinueButton(true);
        TurnToMiddleCube({Life(), [this] { HandleErrorTurnDone(); }});
        GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Tap_Red);
        if (memoryScreen)
            memoryScreen->ShowSetupErrorSlide();
        break;
    case ScanPhase::ScanCompleteSuccess:
        if (memoryScreen && memoryScreen->HoldsCubeSlide())
            memoryScreen->RotateCubeSlideRobot(0, _RotateSecScan);
        TurnToMiddleCube({});
        // Goes straight to the base class's handler, because this class's own one acts only on an
        // error or while waiting for the click and would do nothing in this phase.
        _successReaction = {Life(), [this] { InitialCubesState::HandleContinueButtonClicked(); }};
        robot->SendAnimationTrigger(AnimationTrigger::GameSetupReaction, _successReaction, QueueActionPosition::NOW);
        screen.EnableContinueButton(false);
        // The three timers are tied to this state's life and fetch the screen again when they
        // fire, since it may have gone by then. Painting is the last of them, as it needs the
        // slide that the first one builds.
        Timers::After(kPrepareTurnSlideSeconds,
                      {Life(), [this] {
                           const MemoryMatchGameConfig& config = TheGame().Config();
                           if (IMemoryMatchScreen* turns = TheGame().MemoryMatchScreen())
                               turns->PrepareTurnSlide(config.MaxLivesHuman, config.MaxLivesTumbo,
                                                       Localization::Get("memoryMatchGame.label.repeat"),
                                                       MemoryMatchGame::PatternLengthText(config.MinSequenceLength));
                       }});
        Timers::After(
            kPrepareBannerSeconds,
            {Life(), [this] {
                 if (IMemoryMatchScreen* turns = TheGame().MemoryMatchScreen())
                     turns->PrepareBanner({UIColorPalette::CorrectBannerColor(), UIColorPalette::WrongBannerColor()});
             }});
        Timers::After(kPaintTurnSlideSeconds, {Life(), [this] {
                                                   if (IMemoryMatchScreen* turns = TheGame().MemoryMatchScreen())
                                                       turns->PaintTurnSlideAhead();
                                               }});
        break;
    }
}

// The end of the turn calls HandleTurnDone, which picks the next direction, so the sweep runs on
// without Update starting it. The robot is used unchecked because SetScanPhase has made sure of
// it.
void ScanForInitialCubeState::Sweep(float angle_rad, float speed_rad_per_sec, float pictureDegrees) {
    CurrentRobot()->TurnInPlace(angle_rad, speed_rad_per_sec, 100, 0, {Life(), [this] { HandleTurnDone(); }},
                                QueueActionPosition::NOW);
    IMemoryMatchScreen* screen = TheGame().MemoryMatchScreen();
    if (screen && screen->HoldsCubeSlide())
        screen->RotateCubeSlideRobot(pictureDegrees, _RotateSecScan);
}

// Sorted index 1 is the middle of a row of three. If the robot or that cube is missing, no turn
// starts and the callback is not called.
void ScanForInitialCubeState::TurnToMiddleCube(const RobotCallback& done) {
    const RobotPtr robot = CurrentRobot();
    if (const LightCubePtr middle = TheGame().GetCubeBySortedIndex(1); robot && middle)
        robot->TurnTowardsObject(middle, false, 4.3f, 10, done, QueueActionPosition::NOW, 0,
                                 std::numeric_limits<float>::max());
}

void ScanForInitialCubeState::HandleErrorTurnDone() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->SetHeadAngle(MemoryMatchStates::kHeadFactorAtCubes);
    // When all the cubes are too close, the middle one changes to the in-view colour and the
    // others keep the error colour. With cubes 0 and 1 touching and cube 2 well away, cube 2 is
    // ready, so the lights stay as they are.
    const bool allTooClose = std::ranges::all_of(
        _SetupCubeState, [](const auto& entry) { return entry.second == ScannedSetupCubeState::TooClose; });
    if (allTooClose)
        ShowPaletteColor(TheGame().GetCubeBySortedIndex(1), &CubePalette::InViewColor);
}

// Left leads to right, right to centre, and centre to left again until the scan succeeds, fails or
// times out. A turn that ends after the phase has become an error or a success is ignored, so it
// cannot restart the sweep.
void ScanForInitialCubeState::HandleTurnDone() {
    switch (_ScanPhase) {
    case ScanPhase::ScanLeft:
        SetScanPhase(ScanPhase::ScanRight);
        break;
    case ScanPhase::ScanRight:
        SetScanPhase(ScanPhase::ScanCenter);
        break;
    case ScanPhase::ScanCenter:
        // The time is checked only when a round is back at the middle, so the robot is not left
        // turned aside. With a limit of 20 s and rounds of 6 s, the sweep stops after the fourth
        // round, at 24 s.
        if (_ScanTimeoutSec > 0 && Time::Now() > _ScanTimeoutSec) {
            _ScanTimeoutSec = -1;
            if (IMemoryMatchScreen* screen = TheGame().MemoryMatchScreen(); screen && screen->HoldsCubeSlide())
                screen->RotateCubeSlideRobot(0, _RotateSecScan);
            // This phase clears the list, so the cubes must be found again and the button pressed
            // again.
            SetScanPhase(ScanPhase::NoCubesSeen);
        } else {
            SetScanPhase(ScanPhase::ScanLeft);
        }
        break;
    default:
        break;
    }
}

// The click means different things by phase: it leaves an error or starts the sweep and its time
// limit. In the other phases it is ignored.
void ScanForInitialCubeState::HandleContinueButtonClicked() {
    if (_ScanPhase == ScanPhase::Error) {
        SetScanPhase(ScanPhase::NoCubesSeen);
    } else if (_ScanPhase == ScanPhase::WaitForContinue) {
        _ScanTimeoutSec = Time::Now() + _ScanTimeoutSecMax;
        SetScanPhase(ScanPhase::ScanLeft);
    }
}

void ScanForInitialCubeState::Update() {
    const RobotPtr robot = CurrentRobot();
    // In an error or after success the cube list is frozen, so the layout that was judged stays as
    // it is until a click or the next state.
    if (!robot || _ScanPhase == ScanPhase::Error || _ScanPhase == ScanPhase::ScanCompleteSuccess)
        return;
    const auto anyTooClose = [this] {
        return std::ranges::any_of(_SetupCubeState,
                                   [](const auto& entry) { return entry.second == ScannedSetupCubeState::TooClose; });
    };
    if (_ScanPhase == ScanPhase::NoCubesSeen) {
        const int seen = int(robot->VisibleLightCubes().size());
        if (seen < 1)
            return;
        UpdateScannedCubes();
        // If exactly the required number is in view at once and some are too close, the error
        // shows without a sweep. With fewer in view the layout cannot be judged yet, so the child
        // is asked to continue. The cubes are updated just before, because the distance check
        // reads their states.
        SetScanPhase(seen == CubesRequired() && anyTooClose() ? ScanPhase::Error : ScanPhase::WaitForContinue);
        // The update flag is left set, so the next Update brings the icons up to date.
        return;
    }
    UpdateScannedCubes();
    // The flag is raised when a cube's state changes, so phase and icons are not worked out again
    // for an unchanged layout.
    if (!_CubesStateUpdated)
        return;
    const std::vector<int>& listed = TheGame().CubeIdsForGame;
    // Nothing is decided until the list is full. Then all cubes must be ready for success, and a
    // single one that is too close is an error.
    if (int(listed.size()) == CubesRequired()) {
        const auto ready = std::ranges::count_if(
            _SetupCubeState, [](const auto& entry) { return entry.second == ScannedSetupCubeState::Ready; });
        if (ready == CubesRequired())
            SetScanPhase(ScanPhase::ScanCompleteSuccess);
        else if (anyTooClose())
            SetScanPhase(ScanPhase::Error);
    }
    _CubesStateUpdated = false;
    // An error has just given up the slide by now; UpdateUI checks for that and does nothing.
    UpdateUI(int(TheGame().CubeIdsForGame.size()));
}

// Brings the list in line with what the robot knows, then judges the spacing. A listed cube that
// leaves the view stays as long as its pose is known, which lets the sweep gather cubes that are
// never in view together. Callers must have checked that there is a robot.
void ScanForInitialCubeState::UpdateScannedCubes() {
    const RobotPtr robot = CurrentRobot();
    std::vector<int>& listed = TheGame().CubeIdsForGame;
    for (const auto& [id, cube] : robot->LightCubes()) {
        const bool isListed = std::ranges::find(listed, id) != listed.end();
        // Only where the robot knows it to be: a cube moved since it was last seen has no place to measure from.
        const bool isKnown = cube->CurrentPoseState() == ObservableObject::PoseState::Known;
        // A full list takes no more cubes, so extra ones nearby are left alone.
        if (cube->IsInFieldOfView() && isKnown && !isListed && int(listed.size()) < CubesRequired()) {
            listed.push_back(id);
            if (_FirstBlockSeenID < 0)
                _FirstBlockSeenID = id;
            // Starting as unknown makes the first real state count as a change, so the light, the
            // sound and the update flag follow from it.
            _SetupCubeState[id] = ScannedSetupCubeState::Unknown;
            ShowPaletteColor(cube, &CubePalette::InViewColor);
        } else if (isListed && cube->CurrentPoseState() != ObservableObject::PoseState::Known) {
            // Once its pose is no longer known, the cube leaves list and map together and can be
            // found again later.
            std::erase(listed, id);
            _SetupCubeState.erase(id);
            ShowPaletteColor(cube, &CubePalette::OutOfViewColor);
        }
    }
    // The spacing check compares neighbours by index, so the list must be in the order of the row
    // first.
    BlockToTumboPositionComparerByID(robot).Sort(listed);
    for (int index = 0; index < int(listed.size()); ++index)
        UpdateSetupCubeState(index);
}

// The end cubes are measured against their one neighbour and inner cubes against both, where a
// problem with the previous one decides. With a minimum of 60 mm and gaps of 30 and 100, the first
// two cubes are too close and the third is ready, so a full list of three ends in an error.
void ScanForInitialCubeState::UpdateSetupCubeState(int index) {
    const std::vector<int>& listed = TheGame().CubeIdsForGame;
    const int count = int(listed.size());
    const auto cube = [&](int at) { return TheGame().GetCubeByID(listed[std::size_t(at)]); };
    const LightCubePtr self = cube(index);
    if (!self)
        return;
    const auto distanceTo = [&](int neighbour) {
        const LightCubePtr other = cube(neighbour);
        // A neighbour that cannot be found does not count against this cube.
        return other ? GetCubeDistance(*self, *other) : ScannedSetupCubeState::Ready;
    };
    ScannedSetupCubeState state = ScannedSetupCubeState::Seen;
    if (count == 1) {
        // A lone cube has nothing to be measured against. It is only seen, which is not enough for
        // ready.
        state = ScannedSetupCubeState::Seen;
    } else if (index == 0) {
        state = distanceTo(1);
    } else if (index == count - 1) {
        state = distanceTo(index - 1);
    } else {
        const ScannedSetupCubeState toPrevious = distanceTo(index - 1);
        state = toPrevious == ScannedSetupCubeState::Ready ? distanceTo(index + 1) : toPrevious;
    }
    UpdateSetupLightState(self->ID(), state);
}

ScanForInitialCubeState::ScannedSetupCubeState ScanForInitialCubeState::GetCubeDistance(const LightCube& cubeA,
                                                                                        const LightCube& cubeB) const {
    const QVector3D a = cubeA.WorldPosition();
    const QVector3D b = cubeB.WorldPosition();
    // A gap equal to the minimum is still accepted. The height is checked on its own, so a cube
    // standing on another is refused even where the minimum distance would let it pass.
    const bool tooClose =
        a.distanceToPoint(b) < _MinDistBetweenCubesMM || std::abs(a.z() - b.z()) >= kStackedHeightDifference_mm;
    return tooClose ? ScannedSetupCubeState::TooClose : ScannedSetupCubeState::Ready;
}

void ScanForInitialCubeState::UpdateSetupLightState(int cubeId, ScannedSetupCubeState state) {
    ScannedSetupCubeState& stored = _SetupCubeState[cubeId];
    // The check runs with each update, so an unchanged state must stop here; otherwise the sound
    // would repeat and the flag would be raised each time.
    if (stored == state)
        return;
    stored = state;
    _CubesStateUpdated = true;
    const LightCubePtr cube = TheGame().GetCubeByID(cubeId);
    switch (state) {
    // Given to a cube that is alone in the list, so the connect sound marks the first cube and not
    // the later ones.
    case ScannedSetupCubeState::Seen:
        ShowPaletteColor(cube, &CubePalette::InViewColor);
        GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Block_Connect);
        break;
    case ScannedSetupCubeState::TooClose:
        ShowPaletteColor(cube, &CubePalette::ErrorColor);
        break;
    case ScannedSetupCubeState::Ready:
        ShowPaletteColor(cube, &CubePalette::InViewColor);
        break;
    case ScannedSetupCubeState::Unknown:
        break;
    }
}

void ScanForInitialCubeState::UpdateUI(int numValidCubes) {
    IMemoryMatchScreen* screen = TheGame().MemoryMatchScreen();
    if (!screen || !screen->HoldsCubeSlide())
        return;
    std::vector<int> icons;
    // The first cube found takes the middle icon, 1. When a second joins, its side shows where it
    // lies: if the first cube is now at sorted index 1, the other is at 0 and icon 0 lights; if
    // the first is at 0, icon 2 lights. Three cubes light 0, 1 and 2, and none leaves the list
    // empty.
    if (numValidCubes == 1) {
        icons = {1};
    } else if (numValidCubes == 2) {
        const bool firstIsMiddle = TheGame().GetSortedIndexByCubeID(_FirstBlockSeenID) == 1;
        icons = {1, firstIsMiddle ? 0 : 2};
    } else {
        for (int icon = 0; icon < numValidCubes; ++icon)
            icons.push_back(icon);
    }
    screen->LightUpCubeIcons(icons);
}

QString ScanForInitialCubeState::GetWaitingForCubesText(int /*numCubes*/) const {
    switch (_ScanPhase) {
    case ScanPhase::NoCubesSeen:
        return Localization::Get("memoryMatchGame.label.waitingForCubes.placeCenter");
    case ScanPhase::WaitForContinue:
        return Localization::Get("memoryMatchGame.label.cubeReady");
    case ScanPhase::Error:
        return {};
    default:
        return Localization::Get("memoryMatchGame.label.waitingForCubes.scanning");
    }
}

void ScanForInitialCubeState::Exit() {
    InitialCubesState::Exit();
    if (const RobotPtr robot = CurrentRobot()) {
        // Both reactions may still be playing, and their callbacks would enable the button or move
        // the game on after this state has ended.
        robot->CancelCallback(_waitForContinueReaction);
        robot->CancelCallback(_successReaction);
    }
}

} // namespace Quor::Tumbo
