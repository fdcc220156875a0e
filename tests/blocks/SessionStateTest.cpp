// The analytics of a visit to the block activity, and the running program's settings.

#include "blocks/session/SessionState.h"
#include "data/records/BlockyardProject.h"
#include "support/engine/PhoneTest.h"

namespace Quor::Tumbo::Testing {
namespace {

using Grammar = SessionState::GrammarMode;
using ::testing::ElementsAre;

// A session is already open when a test body starts. Tests call `Events` once after their set-up
// and ignore its result, so that the next call returns just what the step under test has sent.
class Session : public PhoneTest {
protected:
    Session() { session.StartSession(); }

    /// The names of the events sent since the last call.
    std::vector<QString> Events() {
        std::vector<QString> names;
        for (const LumEntry& entry : log.Entries()) {
            if (entry.level == LumLevel::Event)
                names.push_back(entry.name);
        }
        // This empties the whole log, not the events alone, so anything else a test wants from it
        // must be read before `Events` is called.
        log.Clear();
        return names;
    }

    QString DataOf(const QString& name) const {
        const auto entries = log.Named(name);
        return entries.empty() || entries.back().keyValues.empty() ? QString() : entries.back().keyValues[0].second;
    }

    SessionState session;
};

TEST_F(Session, TheFirstStopAfterAGreenFlagIsNotReported) {
    session.SetGrammarMode(Grammar::Vertical);
    Events();
    session.OnGreenFlagClicked();
    // The first stop is taken as part of the green flag's click and uses that allowance up. The
    // second has no flag before it and is reported, which is why two stops give one event.
    session.OnStopAll();
    session.OnStopAll();
    EXPECT_THAT(Events(), ElementsAre("robot.blockyard.green_flag_clicked", "robot.blockyard.stop_all"));
}

TEST_F(Session, AProgramIsLabelledByItsProjectAndAnAbortIsReportedBeforeItsEnd) {
    session.SetGrammarMode(Grammar::Vertical);
    struct Case {
        SessionState::ProjectType type;
        QString name;
        QString label;
    };
    // The type and the name together choose the label: a user's project that still carries the
    // name of a featured one is a remix, and without a name it is simply the user's.
    for (const Case& c : {Case{SessionState::ProjectType::Featured, "LightShow", "featured"},
                          Case{SessionState::ProjectType::User, "LightShow", "remix"},
                          Case{SessionState::ProjectType::User, "", "user"}}) {
        session.SetCurrentProjectData(c.type, c.name);
        Events();
        session.StartProgram();
        EXPECT_THAT(Events(), ElementsAre("robot.blockyard.start_program_vertical." + c.label));
        // Closes the run, so that the next label is tested on a fresh program.
        session.EndProgram();
    }

    session.SetCurrentProjectData(SessionState::ProjectType::Featured, "LightShow");
    session.StartProgram();
    session.InstantScratchBlockEvent();
    // A stop while the program runs marks it as aborted, but the abort is not reported until
    // EndProgram. The `Events` call after it discards the start and the stop, so the four events
    // below come from EndProgram alone.
    session.OnStopAll();
    Events();
    session.EndProgram();
    EXPECT_THAT(Events(), ElementsAre("robot.blockyard.aborted_program_vertical.time.featured",
                                      "robot.blockyard.aborted_program_vertical.blocks.featured",
                                      "robot.blockyard.end_program_vertical.time.featured",
                                      "robot.blockyard.end_program_vertical.blocks.featured"));
}

TEST_F(Session, BlockCountsAreReportedAtTheNextRunOnlyWhenTheyChanged) {
    session.SetGrammarMode(Grammar::Horizontal);
    BlockyardProject project;
    // Three blocks with two different opcodes, since `tumbo_says` appears twice. They lead to two
    // `.block` events and one `.blocks` event.
    const QString json = R"({"targets":[{"blocks":{"a":{"opcode":"when_green_flag"},"b":{"opcode":"tumbo_says"},)"
                         R"("c":{"opcode":"tumbo_says"}}}]})";
    session.OnUpdatedProject(project, json);
    // The same project again must not double the counts. Nothing is reported at this point either:
    // `Events` clears the log next, and the counts still arrive with StartProgram.
    session.OnUpdatedProject(project, json);
    Events();
    session.StartProgram();
    EXPECT_THAT(Events(), ElementsAre("robot.blockyard.horizontal.updated_user_project.block",
                                      "robot.blockyard.horizontal.updated_user_project.block",
                                      "robot.blockyard.horizontal.updated_user_project.blocks",
                                      "robot.blockyard.start_program_horizontal.user"));
    session.EndProgram();
    // An update that equals the one already reported leaves nothing new to send, so the second run
    // reports its start and no counts.
    session.OnUpdatedProject(project, json);
    Events();
    session.StartProgram();
    EXPECT_THAT(Events(), ElementsAre("robot.blockyard.start_program_horizontal.user"));
}

TEST_F(Session, ASlideCountsAsViewedAfterMoreThanASecond) {
    session.OnChallengesOpen();
    session.OnChallengesSetSlideNumber(1);
    // Exactly one second is not enough, so slide 1 does not count. Slide 2 stays for 1.5 seconds
    // and is counted when the challenges close, which gives "1".
    Wait(1.0);
    session.OnChallengesSetSlideNumber(2);
    Wait(1.5);
    session.OnChallengesClose();
    const auto closed = log.Named("robot.blockyard.end_challenge_ui");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].value, "1");
}

TEST_F(Session, ProgramSettingsChangeOnlyInTheVerticalGrammar) {
    log.ExpectError("Blockyard.SetShouldWaitForActions");
    session.SetGrammarMode(Grammar::Horizontal);
    session.SetShouldWaitForActions(false);
    // The refused change leaves the setting at its default, true, and is logged as an error.
    EXPECT_TRUE(session.ShouldWaitForActions());

    session.SetGrammarMode(Grammar::Vertical);
    session.SetShouldWaitForActions(false);
    session.SetIsAnimTrackEnabled(SessionState::AnimTrack::Head, false);
    EXPECT_FALSE(session.ShouldWaitForActions());
    EXPECT_FALSE(session.IsAnimTrackEnabled(SessionState::AnimTrack::Head));
    // Starting a program undoes both changes, so a setting made before the start does not reach
    // the run; it has to be made while the program runs.
    session.StartProgram();
    EXPECT_TRUE(session.ShouldWaitForActions()) << "a program starts with the defaults";
    EXPECT_TRUE(session.IsAnimTrackEnabled(SessionState::AnimTrack::Head));
}

} // namespace
} // namespace Quor::Tumbo::Testing
