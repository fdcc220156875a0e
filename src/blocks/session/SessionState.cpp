/*
 * Turns the steps of a block session into analytics events and keeps the counters and start times
 * they need. A session encloses grammar modes, and a mode encloses program runs; each level notes
 * its time on entry and reports the duration on exit. Switching modes therefore closes the old one
 * before the new one opens, and ending the session closes the open mode first. Calls that come out
 * of order are logged as errors, and some of them then return without changing the state. The
 * running program's settings are put back to their defaults at each program start.
 */
#include "blocks/session/SessionState.h"

#include "data/records/BlockyardProject.h"
#include "data/save/DataPersistenceManager.h"
#include "data/segmentation/SegmentationService.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {

void SessionState::ProgramState::Clear() {
    _numBlocksExecuted = 0;
    _isProgramRunning = false;
    _wasProgramAborted = false;
    ResetProgramVariables();
}

// Shared by Clear and StartProgramState, so that no program inherits the tracks, colour, scale,
// alignment or waiting mode set by the one before.
void SessionState::ProgramState::ResetProgramVariables() {
    _isAnimTrackEnabled = {true, true, true};
    _drawTextAlignmentX = AlignmentX::Left;
    _drawTextAlignmentY = AlignmentY::Top;
    _shouldWaitForActions = kDefaultShouldWaitForActions;
    _drawColor = kDefaultDrawColor;
    _drawTextScale = kDefaultDrawTextScale;
}

void SessionState::Lum_Event(const QString& name, const QString& value, const LumData& extraData) {
    Lum::Event(name, value, extraData);
}

QString SessionState::Seconds(DateTime since) {
    return ToText((DateTime::UtcNow() - since).TotalSeconds());
}

void SessionState::StartSession() {
    Lum_Event("robot.blockyard.open", "");
    Reset();
    _enterBlockyardDateTime = DateTime::UtcNow();
}

// Clears the program state and the counters but leaves the grammar as it is: a mode that is still
// open is only logged. The project data, the pending statistics and the panels' states are not
// touched either.
void SessionState::Reset() {
    _programState.Clear();
    if (_currentGrammar != GrammarMode::None)
        Lum::Error("Blockyard.ResetActiveGrammar", "Should exit mode before reset!");
    _receivedGreenFlagEvent = false;
    _numProgramsRun = 0;
    _numProgramsRunInMode = 0;
}

void SessionState::EndSession() {
    // The mode is left first, so that its end event with its own program count comes before the
    // close event with the session's total.
    if (_currentGrammar != GrammarMode::None)
        ExitGrammarMode();
    Lum_Event("robot.blockyard.close", QString::number(_numProgramsRun),
              LumUtil::FormatExtraData(Seconds(_enterBlockyardDateTime)));
}

// Going from Horizontal to Vertical sends the end event of the first and then the start event of
// the second. Setting the mode that is already open does nothing, so its timer and program count
// run on. None only leaves the open mode.
void SessionState::SetGrammarMode(GrammarMode grammar) {
    if (grammar == _currentGrammar)
        return;
    if (_currentGrammar != GrammarMode::None)
        ExitGrammarMode();
    if (grammar != GrammarMode::None)
        EnterGrammarMode(grammar);
}

void SessionState::EnterGrammarMode(GrammarMode grammar) {
    if (_currentGrammar != GrammarMode::None)
        Lum::Error("Blockyard.EnterAlreadyRunningGrammar", "CurrentGrammar = " + EnumName(_currentGrammar));
    if (grammar == GrammarMode::Vertical)
        Lum_Event("robot.blockyard.start_vertical", "");
    else if (grammar == GrammarMode::Horizontal)
        Lum_Event("robot.blockyard.start_horizontal", "");
    else
        Lum::Error("Blockyard.EnterNoneGrammar", "");
    _currentGrammar = grammar;
    _numProgramsRunInMode = 0;
    _enterCurrentGrammarModeDateTime = DateTime::UtcNow();
}

void SessionState::ExitGrammarMode() {
    // Taken before the mode is cleared; the program count is still that of the mode being left,
    // since only EnterGrammarMode and Reset set it to zero.
    const LumData timeInMode = LumUtil::FormatExtraData(Seconds(_enterCurrentGrammarModeDateTime));
    if (_currentGrammar == GrammarMode::Vertical)
        Lum_Event("robot.blockyard.end_vertical", QString::number(_numProgramsRunInMode), timeInMode);
    else if (_currentGrammar == GrammarMode::Horizontal)
        Lum_Event("robot.blockyard.end_horizontal", QString::number(_numProgramsRunInMode), timeInMode);
    else
        Lum::Error("Blockyard.ExitNoneGrammar", "");
    _currentGrammar = GrammarMode::None;
}

void SessionState::SetCurrentProjectData(ProjectType projectType, const QString& lumProjectName) {
    _projectType = projectType;
    _lumProjectName = lumProjectName;
}

// The last part of the program events' names. A User project with a non-empty project name gives
// "remix", one without gives "user", and the other types give their own name in lower case, such
// as "sample".
QString SessionState::ProgramLabel() const {
    if (_projectType == ProjectType::User && !_lumProjectName.isEmpty())
        return "remix";
    return EnumName(_projectType).toLower();
}

void SessionState::StartProgram() {
    // Edits made since the last report are posted here, so a project changed ten times between two
    // runs is reported once, as it stands when the program starts.
    _projectStats.PostPendingChanges(ProjectStats::EventCategory::updated_user_project);
    StartProgramState();
    ++_numProgramsRun;
    ++_numProgramsRunInMode;
}

void SessionState::StartProgramState() {
    // Only logged: the new run then takes over the start time, the block count and the abort flag,
    // and the earlier run gets no end events of its own.
    if (_programState._isProgramRunning)
        Lum::Error("Blockyard.StartProgram.AlreadyRunning", "");
    _programState._isProgramRunning = true;
    _programState._startDateTime = DateTime::UtcNow();
    _programState._numBlocksExecuted = 0;
    _programState._wasProgramAborted = false;
    _programState.ResetProgramVariables();
    // The state is already set up at this point, so without a grammar the program still counts as
    // running; only its start event is left out.
    if (_currentGrammar == GrammarMode::None) {
        Lum::Error("Blockyard.StartProgram.NoneGrammar", "");
        return;
    }
    // None was ruled out above, so whatever is not Vertical is Horizontal. A remix in the vertical
    // grammar gives "robot.blockyard.start_program_vertical.remix".
    const QString grammar = _currentGrammar == GrammarMode::Vertical ? "vertical" : "horizontal";
    Lum_Event(QString("robot.blockyard.start_program_%1.%2").arg(grammar, ProgramLabel()), "",
              LumUtil::FormatExtraData(_lumProjectName));
}

void SessionState::EndProgram() {
    if (!_programState._isProgramRunning)
        Lum::Error("Blockyard.EndProgram.WasNotRunning", "");
    // Cleared before the grammar is checked, so that the program does not stay marked as running
    // when its end cannot be reported.
    _programState._isProgramRunning = false;
    if (_currentGrammar == GrammarMode::None) {
        Lum::Error("Blockyard.EndProgram.NoneGrammar", "");
        return;
    }
    const QString grammar = _currentGrammar == GrammarMode::Vertical ? "vertical" : "horizontal";
    const LumData duration = LumUtil::FormatExtraData(Seconds(_programState._startDateTime));
    const LumData blocks = LumUtil::FormatExtraData(QString::number(_programState._numBlocksExecuted));
    const QString label = ProgramLabel();
    // An aborted program sends these two events in addition to the two end events below, so the
    // end events cover finished and aborted runs alike.
    if (_programState._wasProgramAborted) {
        Lum_Event(QString("robot.blockyard.aborted_program_%1.time.%2").arg(grammar, label), _lumProjectName, duration);
        Lum_Event(QString("robot.blockyard.aborted_program_%1.blocks.%2").arg(grammar, label), _lumProjectName, blocks);
    }
    Lum_Event(QString("robot.blockyard.end_program_%1.time.%2").arg(grammar, label), _lumProjectName, duration);
    Lum_Event(QString("robot.blockyard.end_program_%1.blocks.%2").arg(grammar, label), _lumProjectName, blocks);
}

void SessionState::OnGreenFlagClicked() {
    Lum_Event("robot.blockyard.green_flag_clicked", "", Lum_Format_IsVertical());
    _receivedGreenFlagEvent = true;
}

void SessionState::OnStopAll() {
    // The page reports a stop after every green flag's program; only a stop of the user's own counts.
    if (_receivedGreenFlagEvent)
        _receivedGreenFlagEvent = false;
    else
        Lum_Event("robot.blockyard.stop_all", "", Lum_Format_IsVertical());
    // This must come before EndProgram, which reads the mark and ends the running state; a stop
    // that arrives later marks nothing. The next program start clears the mark.
    if (_programState._isProgramRunning)
        _programState._wasProgramAborted = true;
}

void SessionState::ScratchBlockEvent(const QString& blockEventName, const LumData& extraData) {
    Lum_Event(_currentGrammar == GrammarMode::Horizontal ? "robot.blockyard.scratch_block"
                                                         : "robot.blockyard.vertical.scratch_block",
              blockEventName, extraData);
    ++_programState._numBlocksExecuted;
}

// Adds to the program's block count without an event of its own, so the blocks reported at the
// program's end can outnumber the scratch_block events.
void SessionState::InstantScratchBlockEvent() {
    ++_programState._numBlocksExecuted;
}

// Outside the vertical grammar the answer is always true, whatever the stored setting says; the
// setting can only be changed in Vertical.
bool SessionState::ShouldWaitForActions() const {
    return _currentGrammar != GrammarMode::Vertical || _programState._shouldWaitForActions;
}

void SessionState::SetShouldWaitForActions(bool shouldWait) {
    if (_currentGrammar != GrammarMode::Vertical) {
        Lum::Error("Blockyard.SetShouldWaitForActions",
                   "Attempt to set in invalid grammar " + EnumName(_currentGrammar));
        return;
    }
    _programState._shouldWaitForActions = shouldWait;
}

// Outside the vertical grammar no track can be switched off, so the stored flags are not looked
// at.
bool SessionState::IsAnimTrackEnabled(AnimTrack track) const {
    if (_currentGrammar != GrammarMode::Vertical)
        return true;
    const int index = static_cast<int>(track);
    // The flags cover Wheels, Lift and Head, at 0 to 2. AnimTrack::Count is 3 and would read past
    // the array, so it is logged and answered with false.
    if (index < 0 || index > 2) {
        Lum::Error("Blockyard.IsAnimTrackEnabled.BadAnimTrack",
                   QString("Unhandled type %1 = %2").arg(index).arg(EnumName(track)));
        return false;
    }
    return _programState._isAnimTrackEnabled[index];
}

void SessionState::SetIsAnimTrackEnabled(AnimTrack track, bool enabled) {
    if (_currentGrammar != GrammarMode::Vertical) {
        Lum::Error("Blockyard.SetIsAnimTrackEnabled", "Attempt to set in invalid grammar " + EnumName(_currentGrammar));
        return;
    }
    const int index = static_cast<int>(track);
    if (index < 0 || index > 2) {
        Lum::Error("Blockyard.SetIsAnimTrackEnabled.BadAnimTrack",
                   QString("Unhandled type %1 = %2").arg(index).arg(EnumName(track)));
        return;
    }
    bool& flag = _programState._isAnimTrackEnabled[index];
    // Only a real change is logged and stored; setting a track to the value it already has is
    // silent.
    if (flag != enabled) {
        Lum::Warn("Blockyard.SetIsAnimTrackEnabled.Changing",
                  QString("%1 from %2 to %3").arg(EnumName(track), ToText(flag), ToText(enabled)));
        flag = enabled;
    }
}

void SessionState::RecordSavedToday() {
    SegmentationService::Instance().UpdateLastSavedBlockyardProjectDate(DateTime::Now());
}

void SessionState::OnCreatedProject(const BlockyardProject& project, bool isRemix) {
    const auto numUserProjects = DataPersistenceManager::Instance().Profile().BlockyardProjects.size();
    // The orientation comes from the project itself and not from the open grammar, which need not
    // be the same.
    Lum_Event(isRemix ? "robot.blockyard.created_remix" : "robot.blockyard.created_project",
              QString::number(numUserProjects), Lum_Format_IsVertical(project.IsVertical));
    RecordSavedToday();
}

void SessionState::OnUpdatedProject(const BlockyardProject& project, const std::optional<QString>& projectJSON) {
    // Only updates the counts; the events wait for the next StartProgram, which posts them.
    _projectStats.Update(project, projectJSON);
    RecordSavedToday();
}

void SessionState::OnChallengesOpen() {
    // Opening twice is logged, but the panel's state starts afresh all the same, with a new open
    // time and no slides viewed.
    if (_challengesState._isOpen)
        Lum::Error("Blockyard.Challenges.Open.AlreadyOpen", "");
    Lum_Event("robot.blockyard.start_challenge_ui", "");
    _challengesState._isOpen = true;
    _challengesState._openDateTime = DateTime::UtcNow();
    _challengesState._currentSlide = 0;
    _challengesState._numSlidesViewed = 0;
}

void SessionState::OnChallengesSetSlideNumber(std::uint32_t slide) {
    if (slide == _challengesState._currentSlide)
        return;
    // Must run before the slide number and its start time are overwritten, since it reports both
    // for the slide being left.
    EndCurrentSlideView();
    _challengesState._currentSlide = slide;
    _challengesState._openSlideDateTime = DateTime::UtcNow();
    Lum_Event("robot.blockyard.start_challenge_slide_view", QString::number(slide));
}

void SessionState::EndCurrentSlideView() {
    // Slide 0 means that no slide is shown yet, as right after opening, so there is no view to
    // end.
    if (_challengesState._currentSlide == 0)
        return;
    const double seconds = (DateTime::UtcNow() - _challengesState._openSlideDateTime).TotalSeconds();
    Lum_Event("robot.blockyard.end_challenge_slide_view", QString::number(_challengesState._currentSlide),
              LumUtil::FormatExtraData(ToText(seconds)));
    // A slide left within a second gets its end event but does not count as viewed: 0.8 s adds
    // nothing, 1.5 s adds one.
    if (seconds > 1)
        ++_challengesState._numSlidesViewed;
}

void SessionState::OnChallengesClose() {
    if (!_challengesState._isOpen) {
        Lum::Error("Blockyard.Challenges.Close.NotOpen", "");
        return;
    }
    // The last slide is ended first, so that it is part of the viewed total sent by the next
    // event.
    EndCurrentSlideView();
    Lum_Event("robot.blockyard.end_challenge_ui", QString::number(_challengesState._numSlidesViewed),
              LumUtil::FormatExtraData(Seconds(_challengesState._openDateTime)));
    _challengesState._isOpen = false;
}

void SessionState::OnTutorialOpen() {
    if (_tutorialState._isOpen)
        Lum::Error("Blockyard.Tutorial.Open.AlreadyOpen", "");
    Lum_Event("robot.blockyard.start_tutorial_ui", "");
    _tutorialState._isOpen = true;
    _tutorialState._openDateTime = DateTime::UtcNow();
}

void SessionState::OnTutorialClose() {
    if (!_tutorialState._isOpen) {
        Lum::Error("Blockyard.Tutorial.Close.NotOpen", "");
        return;
    }
    Lum_Event("robot.blockyard.end_tutorial_ui", Seconds(_tutorialState._openDateTime));
    _tutorialState._isOpen = false;
}

} // namespace Quor::Tumbo
