#include "games/memorymatch/MemoryMatchRoundStates.h"

#include "engine/link/EngineLink.h"
#include "engine/localization/Localization.h"
#include "games/framework/IGameScreen.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "messages/reports/AnimationReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/math/Rotations.h"
#include "platform/math/VectorUtil.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/world/LightCube.h"
#include "ui/dialogs/UIColorPalette.h"

#include <limits>

namespace Quor::Tumbo {
namespace {

constexpr float kHeadFactor = -0.65f;
constexpr float kLowestLift = 0;
constexpr Color kBlinkOff{0, 0, 0, 1};
constexpr float kTurnTolerance_mm = 40;
constexpr float kTurnTolerance_deg = 20;
constexpr float kNoTurnLimit = std::numeric_limits<float>::max();

MemoryMatchGame* GameOf(GameBase* game) {
    return static_cast<MemoryMatchGame*>(game);
}

PlayerInfo* RobotPlayer(MemoryMatchGame& game) {
    return game.GetFirstPlayerByType(PlayerType::Tumbo);
}

/// A goal that the state set and that still runs is dropped with the state, so that it drives no further.
void DropUnfinishedGoal(MemoryMatchGame& game) {
    PlayerInfo* robot = RobotPlayer(game);
    if (robot && robot->HasGoal() && !robot->GetGoal()->IsComplete())
        robot->SetGoal(nullptr);
}

void StopWheels() {
    if (const RobotPtr robot = GameBase::CurrentRobot())
        robot->DriveWheels(0, 0);
}

void Blink(MemoryMatchGame& game, int cubeId, float seconds) {
    game.BlinkLight(cubeId, seconds, kBlinkOff, game.GetColorForBlock(cubeId));
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowCubeBlink(game.GetSortedIndexByCubeID(cubeId), seconds);
}

IdTag Play(AnimationTrigger trigger, const RobotCallback& done = {},
           QueueActionPosition queue = QueueActionPosition::NOW) {
    const RobotPtr robot = GameBase::CurrentRobot();
    return robot ? robot->SendAnimationTrigger(trigger, done, queue) : 0;
}

} // namespace

// Moving up to the cubes.

void TumboMoveCloserToCubesState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _TumboInPosition = false;
    _FlashingIndex = _WantsCubeBlink ? 0 : int(game.CubeIdsForGame.size());
    _EndFlashTime = 0;
    game.InitColorsAndSounds();
    if (IGameScreen* screen = Screen()) {
        screen->HideMiddleBackground();
        screen->HideShelf();
    }
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen()) {
        screen->HideInstructionsVideoButton();
        if (_ShowLabel)
            screen->ShowWaitForTumboSlide(game.PlacesFromTheChildsSeat());
    }
    if (_ShowLabel && Screen())
        Screen()->ShowSpinnerWidget();
    if (PlayerInfo* robot = RobotPlayer(game))
        robot->SetGoal(std::make_unique<MemoryMatchPlayerGoalTumboPositionReset>(
            &game, Callback<void(PlayerInfo*, int)>{Life(), [this] { _TumboInPosition = true; }}, _DistanceThreshold,
            _AngleTol_Deg));
}

void TumboMoveCloserToCubesState::Update() {
    MemoryMatchGame& game = *_GameInstance;
    const int count = int(game.CubeIdsForGame.size());
    if (Time::Now() > _EndFlashTime && _FlashingIndex < count) {
        _EndFlashTime = Time::Now() + _kCubeIntroBlinkTimes;
        Blink(game, game.CubeIdsForGame[std::size_t(_FlashingIndex)], _kCubeIntroBlinkTimes);
        ++_FlashingIndex;
    }
    // The goal may complete within this state's own entry; finishing from the update keeps a pop out of it.
    TryFinish();
}

void TumboMoveCloserToCubesState::TryFinish() {
    MemoryMatchGame& game = *_GameInstance;
    if (!_TumboInPosition || _FlashingIndex < int(game.CubeIdsForGame.size()))
        return;
    if (_NextState)
        Machine()->SetNextState(_NextState);
    else
        Machine()->PopState();
}

void TumboMoveCloserToCubesState::Exit() {
    State::Exit();
    if (_ShowLabel && Screen())
        Screen()->HideSpinnerWidget();
    DropUnfinishedGoal(*_GameInstance);
    StopWheels();
}

// The robot's place before the cubes.

MemoryMatchPlayerGoalTumboPositionReset::MemoryMatchPlayerGoalTumboPositionReset(
    MemoryMatchGame* game, Callback<void(PlayerInfo*, int)> completeCallback, float distanceThreshold_mm,
    float angleTol_Deg)
    : _GameInstance(game), _DistanceThreshold(distanceThreshold_mm), _AngleTol_Deg(angleTol_Deg) {
    OnPlayerGoalCompleted = std::move(completeCallback);
}

void MemoryMatchPlayerGoalTumboPositionReset::Enter() {
    PlayerGoalBase::Enter();
    const RobotPtr robot = CurrentRobot();
    std::vector<LightCubePtr> cubes;
    for (const int id : _GameInstance->CubeIdsForGame)
        if (LightCubePtr cube = _GameInstance->GetCubeByID(id))
            cubes.push_back(std::move(cube));
    LightCubePtr a, b;
    using PoseState = ObservableObject::PoseState;
    if (!robot || !LightCube::TryFindCubesFurthestApart(cubes, a, b) || a->CurrentPoseState() == PoseState::Invalid ||
        b->CurrentPoseState() == PoseState::Invalid) {
        Complete();
        return;
    }
    const QVector2D first = VectorUtil::xy(a->WorldPosition());
    const QVector2D second = VectorUtil::xy(b->WorldPosition());
    _CubeMidpoint = VectorUtil::Midpoint(first, second);
    const QVector2D facing = VectorUtil::PerpendicularAlignedWith(first - second, VectorUtil::xy(robot->Forward()));
    const float length = facing.length();
    const QVector2D unit = length > 0.00001f ? facing / length : QVector2D();
    _TargetPosition = _CubeMidpoint - kTargetDistance * unit;
    _TargetRotation = Rotations::AboutZ(std::atan2(facing.y(), facing.x()));
    MoveToLocation();
}

void MemoryMatchPlayerGoalTumboPositionReset::MoveToLocation() {
    const RobotPtr robot = CurrentRobot();
    if (!robot) {
        Complete();
    } else if (VectorUtil::IsNear(VectorUtil::xy(robot->WorldPosition()), _TargetPosition, _DistanceThreshold)) {
        RotateToTarget();
    } else {
        robot->GotoPose(QVector3D(_TargetPosition, 0), _TargetRotation, false, false,
                        {this, &MemoryMatchPlayerGoalTumboPositionReset::RotateToTarget}, QueueActionPosition::NOW);
    }
}

void MemoryMatchPlayerGoalTumboPositionReset::RotateToTarget() {
    const RobotPtr robot = CurrentRobot();
    if (robot && !VectorUtil::IsSimilarAngle(robot->Rotation(), _TargetRotation, _AngleTol_Deg))
        robot->GotoPose(QVector3D(_TargetPosition, 0), _TargetRotation, false, false,
                        {this, &MemoryMatchPlayerGoalTumboPositionReset::Complete}, QueueActionPosition::NOW);
    else
        Complete();
}

// Between turns.

void WaitForNextRoundMemoryMatchState::Enter() {
    CanTimeoutState::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    SetTimeoutDuration(game.Config().IdleTimeoutSec);
    if (_NextPlayer == PlayerType::None)
        _NextPlayer = game.FirstPlayer();
    if (GameIsOver()) {
        game.FinalLifeComplete();
        return;
    }
    game.ShowCurrentPlayerTurnStage(_NextPlayer, true);
    // The last cube tapped or blinked would stand out while the next pattern waits to be played.
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->RestCubes();
    game.SetCubeLightsDefaultOn();
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr middle = game.GetCubeBySortedIndex(1);
    if (robot && middle)
        robot->TurnTowardsObject(middle, false, MemoryMatchGame::kTurnSpeed_rps, MemoryMatchGame::kTurnAccel_rps2,
                                 {Life(), [this] { HandleTurnDone(); }}, QueueActionPosition::NOW, 0, kNoTurnLimit);
    else
        HandleTurnDone();
    game.UpdateMusicRound();
    if (_NextPlayer != PlayerType::Human)
        return;
    if (_CanAutoAdvance)
        HandlePlayPattern();
    else if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowPlayPatternButton({Life(), [this] { HandlePlayPattern(); }});
}

bool WaitForNextRoundMemoryMatchState::GameIsOver() const {
    const MemoryMatchGame& game = *_GameInstance;
    const bool humanOut = game.GetLivesRemaining(PlayerType::Human) <= 0;
    if (game.IsSoloMode())
        return humanOut;
    return _NextPlayer == game.FirstPlayer() && (humanOut || game.GetLivesRemaining(PlayerType::Tumbo) <= 0);
}

void WaitForNextRoundMemoryMatchState::HandleTurnDone() {
    if (_NextPlayer == PlayerType::Tumbo)
        Machine()->SetNextState(std::make_shared<TumboGuessMemoryMatchState>());
}

void WaitForNextRoundMemoryMatchState::HandlePlayPattern() {
    if (IMemoryMatchScreen* screen = _GameInstance->MemoryMatchScreen())
        screen->HidePlayPatternButton();
    Machine()->SetNextState(std::make_shared<SetSequenceMemoryMatchState>(_NextPlayer));
}

void WaitForNextRoundMemoryMatchState::Exit() {
    CanTimeoutState::Exit();
    if (IMemoryMatchScreen* screen = _GameInstance->MemoryMatchScreen())
        screen->HidePlayPatternButton();
}

// The countdown and the pattern.

void SetSequenceMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    const MemoryMatchGame::SequenceLength length = game.GetNewSequenceLength(_NextPlayer);
    game.GenerateNewSequence(length.length);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->DriveWheels(0, 0);
        robot->SetLiftHeight(kLowestLift);
        robot->SetHeadAngle(kHeadFactor);
    }
    _LastSequenceTime = Time::Now();
    _InCountdown = true;
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Mm_Pattern_Start);
    if (length.grew && length.length > game.MinSequenceLength())
        if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
            screen->PlayBanner(Localization::Get("memoryMatchGame.label.nextRound"), std::nullopt, 0, false);
    if (!_CountdownCoroutine.IsRunning())
        _CountdownCoroutine = game.StartRoutine(CountDown());
}

Routine SetSequenceMemoryMatchState::CountDown() {
    MemoryMatchGame& game = *_GameInstance;
    // A child watching a banner sweep over the cubes and the pattern's length would miss the pattern's start.
    if (const IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        co_await Until([screen] { return !screen->BannerShowing(); });
    for (const int id : game.CubeIdsForGame)
        game.StartCycleCube(id, {game.GetColorForBlock(id), kBlinkOff, kBlinkOff, kBlinkOff}, _kBlinkTime_Sec);
    const MemoryMatchGameConfig& config = game.Config();
    co_await Seconds(config.CountDownTimeSec - config.HoldLightsAfterCountDownTimeSec);
    game.SetCubeLightsDefaultOn();
    co_await Seconds(config.HoldLightsAfterCountDownTimeSec);
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowCenterText(Localization::Get("memoryMatchGame.label.listen"));
    _InCountdown = false;
}

void SetSequenceMemoryMatchState::Update() {
    if (_InCountdown)
        return;
    MemoryMatchGame& game = *_GameInstance;
    const float since = Time::Now() - _LastSequenceTime;
    if (_CurrentSequenceIndex == -1) {
        if (since > game.TimeWaitFirstBeat())
            NextBeat();
    } else if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength()) {
        Play(game.IsSoloMode() ? AnimationTrigger::MemoryMatchReactToPatternSolo
                               : AnimationTrigger::MemoryMatchReactToPattern);
        Machine()->SetNextState(std::make_shared<WaitForPlayerGuessMemoryMatchState>());
    } else if (since > game.TimeBetweenBeats()) {
        NextBeat();
    }
}

void SetSequenceMemoryMatchState::NextBeat() {
    MemoryMatchGame& game = *_GameInstance;
    ++_CurrentSequenceIndex;
    _LastSequenceTime = Time::Now();
    if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength())
        return;
    const int id = game.GetIDInSequence(_CurrentSequenceIndex);
    if (!game.GetCubeByID(id))
        return;
    GameAudioClient::PostAudioEvent(game.GetAudioForBlock(id));
    Blink(game, id, MemoryMatchGame::kLightBlinkLengthSeconds);
}

void SetSequenceMemoryMatchState::Exit() {
    State::Exit();
    StopWheels();
    _CountdownCoroutine.Stop();
}

// The player's turn.

void WaitForPlayerGuessMemoryMatchState::Enter() {
    CanTimeoutState::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _SubState = SubState::WaitForInput;
    LightCube::TappedAction += {Life(), [this](int id, int taps, float stamp) { HandleTap(id, taps, stamp); }};
    if (const RobotPtr robot = CurrentRobot())
        robot->SetHeadAngle(Random::Range(kHeadFactor, 0.0f), {}, QueueActionPosition::NOW);
    game.ShowCurrentPlayerTurnStage(PlayerType::Human, false);
    // The last cube of the pattern would read as a hint of where to begin.
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->RestCubes();
    SetTimeoutDuration(game.Config().IdleTimeoutSec);
    if (game.IsSoloMode())
        if (PlayerInfo* robot = RobotPlayer(game))
            robot->SetGoal(std::make_unique<MemoryMatchPlayerGoalTumboPositionReset>(&game, nullptr, kTurnTolerance_mm,
                                                                                     kTurnTolerance_deg));
}

void WaitForPlayerGuessMemoryMatchState::HandleTap(int id, int /*taps*/, float timestamp) {
    ResetPlayerInputTimer();
    if (_SubState != SubState::WaitForInput)
        return;
    MemoryMatchGame& game = *_GameInstance;
    if (timestamp < _LastTapRobotTime + game.Config().TapBufferRobotTimeMS) {
        Lum::Debug("MemoryMatch.OnBlockTapped.Ignore", QString("cube %1 tapped at %2, the last accepted tap at %3")
                                                           .arg(id)
                                                           .arg(double(timestamp))
                                                           .arg(double(_LastTapRobotTime)));
        Lum::Event("MemoryMatch.OnBlockTapped.TooSoonIgnore", QString::number(double(timestamp - _LastTapRobotTime)));
        return;
    }
    _LastTapRobotTime = timestamp;
    _StartLightBlinkTime = Time::Now();
    _TargetCube = id;
    if (game.GetIDInSequence(_CurrentSequenceIndex) == id) {
        GameAudioClient::PostAudioEvent(game.GetAudioForBlock(id));
        if (++_CurrentSequenceIndex >= game.GetCurrentSequenceLength())
            _SubState = SubState::WaitForBlinkDone;
    } else {
        GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lose);
        _SubState = SubState::WaitForBlinkDone;
    }
    Blink(game, id, MemoryMatchGame::kLightBlinkLengthSeconds);
    if (const RobotPtr robot = CurrentRobot()) {
        robot->CancelAction(RobotActionType::TURN_TOWARDS_OBJECT);
        robot->TurnTowardsObject(game.GetCubeByID(id), false, MemoryMatchGame::kTurnSpeed_rps,
                                 MemoryMatchGame::kTurnAccel_rps2, {}, QueueActionPosition::IN_PARALLEL);
        robot->SendAnimationTrigger(AnimationTrigger::MemoryMatchTumboFollowTapsSoundOnly, {},
                                    QueueActionPosition::IN_PARALLEL);
    }
}

void WaitForPlayerGuessMemoryMatchState::Update() {
    CanTimeoutState::Update();
    if (_SubState != SubState::WaitForBlinkDone ||
        Time::Now() - _StartLightBlinkTime <= MemoryMatchGame::kLightBlinkLengthSeconds)
        return;
    if (PlayerInfo* robot = RobotPlayer(*_GameInstance); robot && robot->HasGoal())
        robot->SetGoal(nullptr);
    if (_CurrentSequenceIndex == _GameInstance->GetCurrentSequenceLength())
        Win();
    else
        Lose();
}

void WaitForPlayerGuessMemoryMatchState::Win() {
    MemoryMatchGame& game = *_GameInstance;
    _won = true;
    game.SetCubeLightsGuessRight();
    game.ShowCenterResult(true, true);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    const AnimationTrigger reaction = game.IsSoloMode() ? AnimationTrigger::MemoryMatchPlayerWinHandSolo
                                      : game.GetCurrentTurnNumber() >= game.MinRoundBeforeLongReact()
                                          ? AnimationTrigger::MemoryMatchPlayerWinHandLong
                                          : AnimationTrigger::MemoryMatchPlayerWinHand;
    Play(reaction, {Life(), [this] { HandleTurnOver(); }});
    game.AddPoint(true);
    _SubState = SubState::WaitForTurnOverAnim;
    game.ShowBanner("memoryMatchGame.label.correct", UIColorPalette::CorrectBannerColor());
}

void WaitForPlayerGuessMemoryMatchState::Lose() {
    MemoryMatchGame& game = *_GameInstance;
    _won = false;
    game.SetCubeLightsGuessWrong(game.GetIDInSequence(_CurrentSequenceIndex), _TargetCube);
    game.DecrementLivesRemaining(PlayerType::Human);
    Play(game.IsSoloMode() ? AnimationTrigger::MemoryMatchPlayerLoseHandSolo
                           : AnimationTrigger::MemoryMatchPlayerLoseHand,
         {Life(), [this] { HandleTurnOver(); }});
    _SubState = SubState::WaitForTurnOverAnim;
    game.ShowBanner("memoryMatchGame.label.incorrect", UIColorPalette::WrongBannerColor());
}

void WaitForPlayerGuessMemoryMatchState::HandleTurnOver() {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(false, true);
    const PlayerType afterSolo = game.IsSoloMode() ? PlayerType::Human : PlayerType::Tumbo;
    if (_won)
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(afterSolo, true));
    else if (game.GetLivesRemaining(PlayerType::Human) > 0)
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(PlayerType::Human, false));
    else
        Machine()->SetNextState(std::make_shared<WaitForNextRoundMemoryMatchState>(afterSolo, false));
}

void WaitForPlayerGuessMemoryMatchState::Exit() {
    CanTimeoutState::Exit();
    LightCube::TappedAction.RemoveAll(Life());
    DropUnfinishedGoal(*_GameInstance);
    StopWheels();
}

// The robot's turn.

void TumboGuessMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    MemoryMatchGame& game = *_GameInstance;
    _ShouldWinGame.reset();
    _CurrentSequenceIndex = -1;
    _LastTargetID = -1;
    StopWheels();
    const RobotPtr robot = CurrentRobot();
    if (robot) {
        robot->SetLiftHeight(kLowestLift);
        robot->SetHeadAngle(kHeadFactor);
    }
    game.ShowCurrentPlayerTurnStage(PlayerType::Tumbo, false);
    Machine()->PushSubState(
        std::make_shared<TumboMoveCloserToCubesState>(nullptr, false, kTurnTolerance_mm, kTurnTolerance_deg, false));
    if (robot)
        robot->OnLightCubeRemoved += {Life(), [this] { HandleCubeRemoved(); }};
}

void TumboGuessMemoryMatchState::HandleCubeRemoved() {
    _CubeLost = true;
}

void TumboGuessMemoryMatchState::Update() {
    if (_IsAnimating || _CubeLost)
        return;
    if (_ShouldWinGame) {
        if (*_ShouldWinGame)
            Win();
        else
            Lose();
        return;
    }
    MemoryMatchGame& game = *_GameInstance;
    ++_CurrentSequenceIndex;
    if (_CurrentSequenceIndex >= game.GetCurrentSequenceLength()) {
        _ShouldWinGame = true;
        return;
    }
    const int correctId = game.GetIDInSequence(_CurrentSequenceIndex);
    const float chance = game.TumboWinPercentage().Evaluate(float(_CurrentSequenceIndex));
    if (game.GetCurrentTurnNumber() > 1 && Random::Value() > chance) {
        _ShouldWinGame = false;
        std::vector<int> others;
        std::ranges::copy_if(game.CubeIdsForGame, std::back_inserter(others), [&](int id) { return id != correctId; });
        PointAt(others.empty() ? correctId : others[std::size_t(Random::Range(0, int(others.size())))], false);
    } else {
        PointAt(correctId, true);
    }
}

void TumboGuessMemoryMatchState::PointAt(int targetId, bool correct) {
    MemoryMatchGame& game = *_GameInstance;
    if (const RobotPtr robot = CurrentRobot())
        robot->SetAllBackpackBarLED(game.GetColorForBlock(targetId));
    const int from = _LastTargetID < 0 ? 1 : game.GetSortedIndexByCubeID(_LastTargetID);
    const AnimationTrigger animation =
        TumboBlinkLightsMemoryMatchState::PointingAnimation(game.GetSortedIndexByCubeID(targetId) - from);
    _LastTargetID = targetId;
    Machine()->PushSubState(std::make_shared<TumboBlinkLightsMemoryMatchState>(targetId, animation, correct));
}

void TumboGuessMemoryMatchState::Win() {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(true, true);
    game.AddPoint(false);
    GameAudioClient::PostSFXEvent(SfxSound::Gp_Shared_Round_End);
    _IsAnimating = true;
    if (game.GetLivesRemaining(PlayerType::Human) <= 0) {
        HandleTurnOver(true);
        return;
    }
    game.SetCubeLightsGuessRight();
    Play(AnimationTrigger::MemoryMatchTumboWinHand, {Life(), [this] { HandleTurnOver(true); }});
}

void TumboGuessMemoryMatchState::Lose() {
    MemoryMatchGame& game = *_GameInstance;
    game.SetCubeLightsGuessWrong(_LastTargetID, -1);
    game.DecrementLivesRemaining(PlayerType::Tumbo);
    _IsAnimating = true;
    if (game.GetLivesRemaining(PlayerType::Tumbo) <= 0)
        HandleTurnOver(false);
    else
        Play(AnimationTrigger::MemoryMatchTumboLoseHand, {Life(), [this] { HandleTurnOver(false); }});
}

void TumboGuessMemoryMatchState::HandleTurnOver(bool won) {
    MemoryMatchGame& game = *_GameInstance;
    game.ShowCenterResult(false, true);
    const bool again = !won && game.GetLivesRemaining(PlayerType::Tumbo) > 0;
    Machine()->SetNextState(
        std::make_shared<WaitForNextRoundMemoryMatchState>(again ? PlayerType::Tumbo : PlayerType::Human, !again));
}

void TumboGuessMemoryMatchState::Exit() {
    State::Exit();
    StopWheels();
    if (const RobotPtr robot = CurrentRobot())
        robot->OnLightCubeRemoved.RemoveAll(Life());
}

// One pointed beat.

AnimationTrigger TumboBlinkLightsMemoryMatchState::PointingAnimation(int placesToTheLeft) {
    if (placesToTheLeft >= 2)
        return AnimationTrigger::MemoryMatchPointLeftBigFast;
    if (placesToTheLeft <= -2)
        return AnimationTrigger::MemoryMatchPointRightBigFast;
    constexpr AnimationTrigger kNear[] = {AnimationTrigger::MemoryMatchPointRightSmallFast,
                                          AnimationTrigger::MemoryMatchPointCenterFast,
                                          AnimationTrigger::MemoryMatchPointLeftSmallFast};
    return kNear[placesToTheLeft + 1];
}

void TumboBlinkLightsMemoryMatchState::Enter() {
    State::Enter();
    _GameInstance = GameOf(Game());
    EngineLink::Instance().AddCallback<ExternalInterface::AnimationEvent>(
        {Life(), [this](const ExternalInterface::AnimationEvent& message) { HandleAnimationEvent(message); }});
    Play(_AnimGroupTrigger, {Life(), [this] { HandleAnimationDone(); }});
}

void TumboBlinkLightsMemoryMatchState::HandleAnimationEvent(const ExternalInterface::AnimationEvent& message) {
    if (message.event_id() != AnimEvent::DEVICE_AUDIO_TRIGGER && message.event_id() != AnimEvent::TAPPED_BLOCK)
        return;
    MemoryMatchGame& game = *_GameInstance;
    if (_IsCorrect)
        GameAudioClient::PostAudioEvent(game.GetAudioForBlock(_TargetCube));
    else
        GameAudioClient::PostSFXEvent(SfxSound::Gp_St_Lose);
    Blink(game, _TargetCube, MemoryMatchGame::kLightBlinkLengthSeconds);
}

void TumboBlinkLightsMemoryMatchState::HandleAnimationDone() {
    Machine()->PopState();
}

void TumboBlinkLightsMemoryMatchState::Exit() {
    State::Exit();
    if (const RobotPtr robot = CurrentRobot())
        robot->TurnOffAllBackpackBarLED();
    if (EngineLink* link = EngineLink::Find())
        link->RemoveCallbacks(Life());
}

} // namespace Quor::Tumbo
