/*
 * Holds the state of one block session and offers the calls by which its host reports what happens
 * in it. StartSession and EndSession bracket the grammar modes set through SetGrammarMode, and
 * StartProgram and EndProgram bracket each run within a mode. Blocks read and change the running
 * program's drawing settings through GetProgramState, while the waiting mode and the animation
 * tracks go through this class, which ties them to the vertical grammar. Small accessors are
 * defined here, and the rest in the source file.
 */
#pragma once

#include "blocks/session/ProjectStats.h"
#include "platform/core/Lum.h"
#include "platform/dates/DateTime.h"

#include <array>

namespace Quor::Tumbo {

struct BlockyardProject;

/// One visit of the block activity: the grammar that is open, the project on the workspace, each program from start to
/// stop, the page's panels and the projects made and changed, all reported as analytics events. It also holds the
/// running program's settings that the blocks read and change.
class SessionState {
public:
    // None stands for no open mode. Starting or ending a program in it is logged as an error and
    // sends no program event.
    enum class GrammarMode { None, Horizontal, Vertical };
    // ProgramLabel puts the lower-case name of a ProjectType into event names, so renaming an
    // enumerator here also renames the events.
    friend TUMBO_ENUM_NAMES(GrammarMode, None, Horizontal, Vertical) enum class ProjectType { User, Sample, Featured };
    // The values of AnimTrack index the flags in ProgramState, so Wheels, Lift and Head must stay
    // 0 to 2. Count is no track and is refused by the functions that take one.
    friend TUMBO_ENUM_NAMES(ProjectType, User, Sample, Featured) enum class AnimTrack { Wheels, Lift, Head, Count };
    friend TUMBO_ENUM_NAMES(AnimTrack, Wheels, Lift, Head, Count) enum class AlignmentX { Left, Center, Right };
    friend TUMBO_ENUM_NAMES(AlignmentX, Left, Center, Right) enum class AlignmentY { Top, Center, Bottom };
    friend TUMBO_ENUM_NAMES(AlignmentY, Top, Center, Bottom)

        /// What the running program has set; reset when a program starts.
        class ProgramState {
    public:
        static constexpr bool kDefaultShouldWaitForActions = true;
        static constexpr std::uint8_t kDefaultDrawColor = 1;
        static constexpr float kDefaultDrawTextScale = 1.0f;

        std::uint8_t GetDrawColor() const { return _drawColor; }
        void SetDrawColor(std::uint8_t color) { _drawColor = color; }
        float GetDrawTextScale() const { return _drawTextScale; }
        void SetDrawTextScale(float scale) { _drawTextScale = scale; }
        AlignmentX GetDrawTextAlignmentX() const { return _drawTextAlignmentX; }
        AlignmentY GetDrawTextAlignmentY() const { return _drawTextAlignmentY; }
        void SetDrawTextAlignment(AlignmentX x, AlignmentY y) {
            _drawTextAlignmentX = x;
            _drawTextAlignmentY = y;
        }

    private:
        // Lets the session reach the run's private state. Others can only use the drawing settings
        // through the public part and so cannot get round the grammar checks on tracks and
        // waiting.
        friend class SessionState;

        void Clear();
        void ResetProgramVariables();

        // Set at each program start and read by EndProgram for the duration; Clear leaves it
        // alone.
        DateTime _startDateTime;
        int _numBlocksExecuted = 0;
        bool _isProgramRunning = false;
        // Set by OnStopAll while a program runs, read by EndProgram, cleared at the next start.
        bool _wasProgramAborted = false;
        // One flag per track, in AnimTrack's order. The range checks in the source file use the
        // literal 2 as the last index, so a further track needs a change there too.
        std::array<bool, 3> _isAnimTrackEnabled{true, true, true};
        bool _shouldWaitForActions = kDefaultShouldWaitForActions;
        std::uint8_t _drawColor = kDefaultDrawColor;
        float _drawTextScale = kDefaultDrawTextScale;
        AlignmentX _drawTextAlignmentX = AlignmentX::Left;
        AlignmentY _drawTextAlignmentY = AlignmentY::Top;
    };

    void StartSession();
    void EndSession();

    void SetGrammarMode(GrammarMode grammar);
    GrammarMode GetGrammarMode() const { return _currentGrammar; }

    void SetCurrentProjectData(ProjectType projectType, const QString& lumProjectName);
    const QString& LumProjectName() const { return _lumProjectName; }
    ProjectType GetProjectType() const { return _projectType; }

    void StartProgram();
    void EndProgram();
    bool IsProgramRunning() const { return _programState._isProgramRunning; }
    void OnGreenFlagClicked();
    void OnStopAll();

    void ScratchBlockEvent(const QString& blockEventName, const LumData& extraData = {});
    void InstantScratchBlockEvent();
    // Keeps its value after EndProgram, until the next program start or session reset.
    int NumBlocksExecuted() const { return _programState._numBlocksExecuted; }

    bool ShouldWaitForActions() const;
    void SetShouldWaitForActions(bool shouldWait);
    bool IsAnimTrackEnabled(AnimTrack track) const;
    void SetIsAnimTrackEnabled(AnimTrack track, bool enabled);
    ProgramState& GetProgramState() { return _programState; }

    void OnCreatedProject(const BlockyardProject& project, bool isRemix);
    void OnUpdatedProject(const BlockyardProject& project, const std::optional<QString>& projectJSON);

    void OnChallengesOpen();
    void OnChallengesClose();
    void OnChallengesSetSlideNumber(std::uint32_t slide);
    void OnTutorialOpen();
    void OnTutorialClose();

    static void Lum_Event(const QString& name, const QString& value, const LumData& extraData = {});
    // For a given project's orientation; the overload without a parameter uses the open grammar,
    // and reports "0" for None as for Horizontal.
    static LumData Lum_Format_IsVertical(bool isVertical) { return {{"$data", isVertical ? "1" : "0"}}; }
    LumData Lum_Format_IsVertical() const { return Lum_Format_IsVertical(_currentGrammar == GrammarMode::Vertical); }

private:
    void Reset();
    void EnterGrammarMode(GrammarMode grammar);
    void ExitGrammarMode();
    void StartProgramState();
    void EndCurrentSlideView();
    QString ProgramLabel() const;
    static QString Seconds(DateTime since);
    static void RecordSavedToday();

    ProjectStats _projectStats;
    ProgramState _programState;

    struct {
        DateTime _openDateTime;
        DateTime _openSlideDateTime;
        // 0 while no slide has been shown since the panel opened.
        std::uint32_t _currentSlide = 0;
        std::uint32_t _numSlidesViewed = 0;
        bool _isOpen = false;
    } _challengesState;

    struct {
        DateTime _openDateTime;
        bool _isOpen = false;
    } _tutorialState;

    DateTime _enterBlockyardDateTime;
    DateTime _enterCurrentGrammarModeDateTime;
    GrammarMode _currentGrammar = GrammarMode::None;
    // Both counters rise with each StartProgram, but the one for the mode restarts with every mode
    // entered. Two programs in Horizontal and then three in Vertical are reported as 2, 3 and, at
    // the close, 5.
    int _numProgramsRun = 0;
    int _numProgramsRunInMode = 0;
    // Raised by a green flag click and lowered by the next OnStopAll, which then does not report
    // that stop as the user's.
    bool _receivedGreenFlagEvent = false;
    ProjectType _projectType = ProjectType::User;
    // Goes into the program events as extra data or value; when it is not empty it also turns a
    // User project's label into "remix".
    QString _lumProjectName;
};

} // namespace Quor::Tumbo
