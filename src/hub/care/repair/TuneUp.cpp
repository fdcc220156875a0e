/*
 * Runs the arrow game for one part as a state machine. Begin enters INTRO, and each Step asks
 * NextState for at most one change, which goes through ExitState and EnterState. A round reveals a
 * pattern, collects the player's arrows, waits for the calibrate button and lets the robot
 * respond; a mistake leads back to a newly drawn pattern in the same round. After the last round
 * ReportRepair tells the engine, and the game ends only when the modal calls CelebrateRepairIfDue
 * and that animation finishes.
 */
#include "hub/care/repair/TuneUp.h"

#include "data/needs/NeedsStateManager.h"
#include "hub/care/repair/RepairDemeanor.h"
#include "hub/care/repair/TuneUpBoard.h"
#include "platform/core/Time.h"
#include "platform/text/EnumNames.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {
namespace {

using Buttons = TuneUpBoard::Buttons;

// Indexed by the part's value in ReportRepair, so the order must follow that enum.
constexpr std::array kRepairActions{NeedsActionId::RepairHead, NeedsActionId::RepairLift, NeedsActionId::RepairTreads};

void PostArrowSound(ArrowInput arrow) {
    GameAudioClient::PostSFXEvent(arrow == ArrowInput::Up ? SfxSound::Repair_Pattern_Up
                                                          : SfxSound::Repair_Pattern_Down);
}

} // namespace

void TuneUp::Initialize(const QString& dialogName, RepairDemeanor& demeanor) {
    _dialogName = dialogName;
    _demeanor = &demeanor;
    _numberOfRepairRounds = NeedsStateManager::Instance()->GetLatestRepairRounds();
    if (_numberOfRepairRounds > _roundData.size()) {
        Lum::Error("activity.repair.too_many_repair_rounds",
                   "Configured number of repair rounds is more than the prefab holds");
        // Five configured rounds with three authored ones become three. With none authored this is
        // 0, RoundsRemain is false at once, and one round is played with the default data.
        _numberOfRepairRounds = int(_roundData.size());
    }

    _board->Initialize(dialogName, _numberOfRepairRounds);
    _board->OnArrowPressed += {this, &TuneUp::AppendTuneUpEntry};
    _board->OnCalibratePressed += {this, &TuneUp::HandleCalibratePressed};
    _response.OnAttemptStarted += {_board, &TuneUpBoard::HideArrows};
    // The index points into the current pattern, which therefore must not be cleared while the
    // response is playing; ExitState stops the response before a new round clears it.
    _response.OnArrowPlayed +=
        {this, [this](int index) { _board->ShowCalibrated(index, _tuneUpPatternToMatch[index]); }};
}

const TuneUpActivityRoundData& TuneUp::Round() const {
    return _roundIndex < _roundData.size() ? *_roundData[_roundIndex] : _defaultRound;
}

// No state is exited here, since End has already cleaned up the last game. The round index must be
// 0 before INTRO is entered, which shows the symbols of that round.
void TuneUp::Begin(RepairablePartId part) {
    _partToRepair = part;
    _roundIndex = 0;
    _board->ResetPips();
    _board->SetRevealProgress(0);
    EnterState(INTRO);
}

void TuneUp::End() {
    // Passing a state other than START_ROUND keeps the exit from advancing the round when the game
    // is broken off during the robot's sequence. The current state itself is not changed.
    ExitState(WAIT_FOR_NEXT_ROUND);
    _board->RefreshSymbols(0);
    if (const RobotPtr robot = CurrentRobot())
        robot->TryResetHeadAndLift({});
}

void TuneUp::Step() {
    const TuneUpState next = NextState();
    // A calibrate press lasts for one Step, so one made outside PATTERN_MATCHED is dropped and
    // does not start a later sequence.
    _calibrationRequested = false;
    if (next != _currentTuneUpState)
        return ChangeState(next);
    _timeInTuneUpState_sec += Time::Delta();
    if (_currentTuneUpState == REVEAL_SYMBOLS)
        UpdateReveal();
}

TuneUp::TuneUpState TuneUp::NextState() const {
    // Both helpers return the current state while their condition does not hold, which Step takes
    // as no change.
    const auto when = [this](bool condition, TuneUpState next) { return condition ? next : _currentTuneUpState; };
    const auto after = [&](float seconds, TuneUpState next) { return when(_timeInTuneUpState_sec >= seconds, next); };

    switch (_currentTuneUpState) {
    case INTRO:
        return after(_tuneUpIntroTime_sec, START_ROUND);
    case START_ROUND:
        return after(_startRoundTime_sec, REVEAL_SYMBOLS);
    case REVEAL_SYMBOLS:
        return when(_symbolsShown == std::ssize(_tuneUpPatternToMatch), ENTER_SYMBOLS);
    case ENTER_SYMBOLS:
        // The mismatch is tested first, so a wrong second arrow out of four ends the attempt
        // without waiting for the other two.
        return MismatchDetected() ? PATTERN_MISMATCH
                                  : when(_tuneUpValuesEntered == _tuneUpPatternToMatch, PATTERN_MATCHED);
    case PATTERN_MISMATCH:
        return after(_mismatchDisplayDuration_sec, REVEAL_SYMBOLS);
    case PATTERN_MATCHED:
        return when(_calibrationRequested, PLAY_REPAIR_SEQUENCE);
    case PLAY_REPAIR_SEQUENCE:
        // The time limit keeps the game going if the robot does not finish. It is tested before
        // the treads, and each entry into this state starts it again. With three rounds, indexes 0
        // and 1 lead to another round and index 2 to the repair.
        if (_response.IsDone() || _timeInTuneUpState_sec >= _robotResponseMaxTime_sec)
            return RoundsRemain() ? START_ROUND : RESPOND_PART_REPAIRED;
        return when(_response.IsRobotOffTreads, REPAIR_SEQUENCE_INTERRUPTED);
    case REPAIR_SEQUENCE_INTERRUPTED:
        return when(!_response.IsRobotOffTreads, PLAY_REPAIR_SEQUENCE);
    // RESPOND_PART_REPAIRED has no way out here; the callback in CelebrateRepairIfDue ends it.
    default:
        return _currentTuneUpState;
    }
}

void TuneUp::ChangeState(TuneUpState next) {
    ExitState(next);
    EnterState(next);
}

void TuneUp::EnterState(TuneUpState state) {
    // The previous state is needed below, where the calibrate sound belongs to the button press
    // and not to a sequence resumed after an interruption.
    const TuneUpState previous = std::exchange(_currentTuneUpState, state);
    _timeInTuneUpState_sec = 0;
    OnActivity();

    switch (state) {
    case INTRO:
        _board->RefreshSymbols(_roundData.isEmpty() ? 0 : Round().NumSymbols);
        break;
    case START_ROUND:
        StartRound();
        break;
    case REVEAL_SYMBOLS:
        StartReveal();
        break;
    case ENTER_SYMBOLS:
        _board->SetArrowButtons(Buttons::Ready);
        break;
    case PATTERN_MISMATCH:
        _board->SetArrowButtons(Buttons::Waiting);
        _board->HideRevealProgress();
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Pattern_Error);
        Lum::Event("activity.repair.pattern_mismatched", _dialogName);
        break;
    case PATTERN_MATCHED:
        _board->SetCalibrateButton(Buttons::Ready);
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Success_Round);
        Lum::Event("activity.repair.pattern_matched", _dialogName);
        break;
    case PLAY_REPAIR_SEQUENCE:
        if (previous == PATTERN_MATCHED)
            GameAudioClient::PostSFXEvent(SfxSound::Repair_Calibrate);
        PlayRepairSequence();
        break;
    case RESPOND_PART_REPAIRED:
        ReportRepair();
        break;
    case REPAIR_SEQUENCE_INTERRUPTED:
        if (const RobotPtr robot = CurrentRobot())
            robot->CancelAction();
        break;
    default:
        break;
    }
    // Raised last, so that listeners find the work of the new state done.
    emit stateChanged();
}

void TuneUp::ExitState(TuneUpState next) {
    switch (_currentTuneUpState) {
    case REVEAL_SYMBOLS:
        // Fills the progress when the reveal ends, then hides the arrow buttons as the next two
        // states do.
        _board->SetRevealProgress(1);
        [[fallthrough]];
    case ENTER_SYMBOLS:
    case PATTERN_MISMATCH:
        _board->SetArrowButtons(Buttons::Hidden);
        break;
    case PATTERN_MATCHED:
        _board->SetCalibrateButton(Buttons::Hidden);
        break;
    case PLAY_REPAIR_SEQUENCE:
        _response.Stop();
        // Only a move to the next round counts this one as finished. An interruption leaves the
        // index alone, so the same round resumes with the same pattern.
        if (next == START_ROUND)
            ReactivateUIAfterRepairSequence();
        break;
    case RESPOND_PART_REPAIRED:
        ReactivateUIAfterRepairSequence();
        break;
    default:
        break;
    }
}

void TuneUp::ClearPattern() {
    _board->ResetRevealDisplay();
    // On a new round the index has already been advanced by ExitState, so this takes the symbol
    // count of the round to come.
    _board->RefreshSymbols(Round().NumSymbols);
    _tuneUpValuesEntered.clear();
    _tuneUpPatternToMatch.clear();
}

void TuneUp::StartRound() {
    ClearPattern();
    if (_board->CompletePip(_roundIndex))
        GameAudioClient::PostSFXEvent(SfxSound::Repair_Pattern_Complete);
}

void TuneUp::StartReveal() {
    ClearPattern();
    _tuneUpPatternToMatch = DrawArrowPattern(Round().NumSymbols);
    _symbolsShown = 0;
    // With 0 left on the timer, the first update that has any time to subtract shows the first
    // arrow.
    _revealTimer_sec = 0;
}

void TuneUp::UpdateReveal() {
    _revealTimer_sec -= Time::Delta();
    if (_revealTimer_sec < 0 && _symbolsShown < std::ssize(_tuneUpPatternToMatch)) {
        const ArrowInput arrow = _tuneUpPatternToMatch[_symbolsShown];
        _board->ShowRevealed(_symbolsShown++, arrow);
        // The delay is set afresh rather than added, so arrows are never closer together than the
        // delay, even after a slow frame.
        _revealTimer_sec = Round().SymbolRevealDelay;
        PostArrowSound(arrow);
    }
    // There is one gap fewer than there are arrows: four arrows at 1 second give 3 seconds. A
    // single arrow gives 0, and the progress is then 1 without a division.
    const float total_sec = Round().SymbolRevealDelay * float(Round().NumSymbols - 1);
    _board->SetRevealProgress(total_sec > 0 ? std::min(_timeInTuneUpState_sec / total_sec, 1.f) : 1);
}

void TuneUp::AppendTuneUpEntry(ArrowInput arrow) {
    // Even a press that is ignored below shows that the player is there. The size check keeps the
    // index inside the pattern when several presses arrive before the next Step.
    OnActivity();
    if (_currentTuneUpState != ENTER_SYMBOLS || _tuneUpValuesEntered.size() == _tuneUpPatternToMatch.size())
        return;
    const int index = int(_tuneUpValuesEntered.size());
    _tuneUpValuesEntered.push_back(arrow);
    if (arrow == _tuneUpPatternToMatch[index]) {
        _board->ShowMatched(index, arrow);
        PostArrowSound(arrow);
    } else {
        _board->ShowMismatched(index, arrow);
        if (_demeanor->PlayMistake())
            GameAudioClient::PostSFXEvent(SfxSound::Repair_Pattern_Error);
    }
}

// The entries are right as long as they are a prefix of the pattern. Up, Down against Up, Down, Up
// reaches the end of the entries and gives false; Up, Up stops at the second and gives true. No
// entries give false.
bool TuneUp::MismatchDetected() const {
    return std::ranges::mismatch(_tuneUpValuesEntered, _tuneUpPatternToMatch).in1 != _tuneUpValuesEntered.end();
}

void TuneUp::HandleCalibratePressed() {
    _calibrationRequested = true;
    OnActivity();
}

void TuneUp::PlayRepairSequence() {
    _board->SetCalibrateButton(Buttons::Waiting);
    _board->SetRobotResponding(true);
    // Idling stops before the response starts, so that the two do not both move the robot. After
    // an interruption this whole method runs again and the sequence starts anew.
    _demeanor->StopIdling();
    _response.Start(_partToRepair, _tuneUpPatternToMatch, RoundsRemain());
    _board->HideRevealProgress();
}

void TuneUp::ReportRepair() {
    const NeedsActionId action = kRepairActions.at(std::size_t(_partToRepair));
    GameAudioClient::PostSFXEvent(SfxSound::Repair_Success_Complete);
    OnReportingRepair();
    // Set before the engine is told, so that a needs change raised by the report already finds it.
    _shouldPlayPartRepairAnimation = true;
    NeedsStateManager::Instance()->RegisterNeedActionCompleted(action);
    Lum::Event("activity.repair.part_repaired", _dialogName, LumUtil::FormatExtraData(EnumName(action)));
    ++_numPartsRepaired;
}

bool TuneUp::CelebrateRepairIfDue() {
    // Reading the flag also clears it, so one repair is celebrated once however many needs changes
    // follow.
    if (!std::exchange(_shouldPlayPartRepairAnimation, false))
        return false;
    _demeanor->PlayPartRepairedAnimation(_partToRepair, {this, [this] { ChangeState(WAIT_FOR_NEXT_ROUND); }});
    return true;
}

void TuneUp::ReactivateUIAfterRepairSequence() {
    // NextState has compared the old index before this runs. After the last of three rounds it
    // becomes 3, and Begin sets it back to 0.
    ++_roundIndex;
    _board->SetRobotResponding(false);
    _board->SetCalibrateButton(Buttons::Hidden);
    _demeanor->UpdateRobotRepairIdleAnim();
}

} // namespace Quor::Tumbo
