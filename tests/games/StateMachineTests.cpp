/*
 * Checks the state machine and the scoring rules without a real game. Recorder states write each
 * call they receive into one shared list, so a test compares the whole order of calls with the
 * order it expects. Requests to the machine take effect when it is next updated, so the tests
 * alternate between asking and updating. The scoring tests fill in GameRules by hand and read back
 * who won, whether the game is over and how many events were sent.
 */
#include "data/events/GameEventManager.h"
#include "games/framework/GameRules.h"
#include "games/framework/StateMachine.h"
#include "support/engine/PhoneTest.h"

#include <string>

namespace Quor::Tumbo::Testing {
namespace {

using ::testing::ElementsAre;
using Reason = State::PauseReason;

/// Writes down what its machine does to it, and waits for a callback while it is current.
class Recorder : public State {
public:
    // The record belongs to the fixture and is kept by reference, so the calls of all states end
    // up in one list in the order they happened.
    Recorder(QString name, QStringList& record, bool pauseable = true) : _name(std::move(name)), _record(record) {
        SetIsPauseable(pauseable);
    }

    void Enter() override {
        _record << _name + ".Enter";
        // The callback is tied to the state's life. Called after the state was left, it writes
        // nothing, and the tests use this to show that late answers are dropped.
        pending = {Life(), [this] { _record << _name + ".Heard"; }};
    }
    void Update() override { _record << _name + ".Update"; }
    void Exit() override { _record << _name + ".Exit"; }
    void Pause(PauseReason, ReactionTrigger) override { _record << _name + ".Pause"; }
    void Resume(PauseReason, ReactionTrigger) override { _record << _name + ".Resume"; }

    // Public so that a test can call it at a moment of its choosing, as a late answer would.
    Callback<void()> pending;

private:
    QString _name;
    QStringList& _record;
};

class Machines : public PlatformTest {
protected:
    std::shared_ptr<Recorder> Make(const QString& name, bool pauseable = true) {
        return std::make_shared<Recorder>(name, record, pauseable);
    }

    StateMachine machine;
    QStringList record;
};

TEST_F(Machines, AdvanceOnceAStepAndOnlyToTheLastStateAskedFor) {
    const auto a = Make("A");
    machine.SetNextState(Make("Skipped"));
    // Replaces the request before any update, so the first state is never entered and leaves no
    // trace in the record.
    machine.SetNextState(a);
    machine.UpdateStateMachine();
    // The first update only enters A and the second updates it. The third leaves A and enters B,
    // again without updating the new state in the same step.
    machine.UpdateStateMachine();
    machine.SetNextState(Make("B"));
    machine.UpdateStateMachine();
    EXPECT_THAT(record, ElementsAre("A.Enter", "A.Update", "A.Exit", "B.Enter"));
    a->pending();
    EXPECT_EQ(record.size(), 4) << "a state that was left hears nothing";
}

TEST_F(Machines, ASubStateReturnsToItsParentWithoutANewEnter) {
    machine.SetNextState(Make("Parent"));
    machine.UpdateStateMachine();
    machine.PushSubState(Make("Sub"));
    machine.UpdateStateMachine();
    // Name gives the class name, not the name handed to the constructor, so it is the same for
    // every Recorder.
    EXPECT_EQ(machine.GetParentState()->Name(), "Recorder");
    machine.PopState();
    machine.UpdateStateMachine();
    // The parent is neither left when the sub state comes nor entered again when it goes. It is
    // updated in the same step in which the machine returns to it.
    EXPECT_THAT(record, ElementsAre("Parent.Enter", "Sub.Enter", "Sub.Exit", "Parent.Update"));
}

TEST_F(Machines, AStoppedMachineLeavesEveryStateAndIgnoresLateRequests) {
    const auto parent = Make("Parent");
    machine.SetNextState(parent);
    machine.UpdateStateMachine();
    machine.PushSubState(Make("Sub"));
    machine.UpdateStateMachine();
    // Still waiting for an update when the machine stops, so it is dropped without being entered.
    machine.SetNextState(Make("Pending"));
    machine.Stop();
    machine.SetNextState(Make("Late"));
    machine.PopState();
    machine.UpdateStateMachine();
    parent->pending();
    // The sub state is left before its parent. Neither the late requests nor the parent's callback
    // adds anything.
    EXPECT_THAT(record, ElementsAre("Parent.Enter", "Sub.Enter", "Sub.Exit", "Parent.Exit"));
    EXPECT_EQ(machine.GetCurrState(), nullptr);
}

TEST_F(Machines, PauseOnlyAPauseableStateOnceAndHoldTransitionsUntilResumed) {
    machine.SetNextState(Make("Menu", false));
    machine.UpdateStateMachine();
    // The menu cannot be paused, so the request changes nothing and the reaction is not
    // remembered.
    machine.Pause(Reason::ENGINE_MESSAGE, ReactionTrigger::RobotPickedUp);
    EXPECT_FALSE(machine.IsPaused());
    EXPECT_EQ(machine.GetReactionThatPausedGame(), ReactionTrigger::NoneTrigger);

    machine.SetNextState(Make("Play"));
    machine.UpdateStateMachine();
    machine.Pause(Reason::ENGINE_MESSAGE, ReactionTrigger::RobotPickedUp);
    // The machine is already paused, so the first reaction is kept and the state is not told a
    // second time.
    machine.Pause(Reason::ENGINE_MESSAGE, ReactionTrigger::CliffDetected);
    EXPECT_EQ(machine.GetReactionThatPausedGame(), ReactionTrigger::RobotPickedUp);
    machine.SetNextState(Make("After"));
    // Nothing happens in this update: the transition is held back and the paused state is not
    // updated either.
    machine.UpdateStateMachine();
    machine.Resume(Reason::ENGINE_MESSAGE, ReactionTrigger::RobotPickedUp);
    EXPECT_EQ(machine.GetReactionThatPausedGame(), ReactionTrigger::NoneTrigger);
    // The held transition is carried out now, so the request made during the pause was not lost.
    machine.UpdateStateMachine();
    EXPECT_THAT(record, ElementsAre("Menu.Enter", "Menu.Exit", "Play.Enter", "Play.Pause", "Play.Resume", "Play.Exit",
                                    "After.Enter"));
}

/// Rounds won by the robot and by the person, and what the rules make of them.
struct RoundCase {
    int totalRounds;
    int robotRounds;
    int personRounds;
    bool complete;
    bool highIntensity;
};

class Rounds : public PlatformTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Rounds, AreCompleteOnceNobodyCanCatchUp) {
    const RoundCase& c = GetParam();
    GameRules rules;
    rules.TotalRounds = c.totalRounds;
    // The rounds won are written straight into the players, so no rounds need to be played to
    // reach a case.
    rules.AddPlayer(PlayerType::Tumbo, "")->playerRoundsWon = c.robotRounds;
    rules.AddPlayer(PlayerType::Human, "")->playerRoundsWon = c.personRounds;
    // Of 5 rounds at 3 to 1, one is left and the person can reach only 2, so the game is over. At
    // 2 to 2 the last round still decides.
    EXPECT_EQ(rules.IsGameComplete(), c.complete);
    EXPECT_EQ(rules.IsHighIntensityRound(), c.highIntensity);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rounds,
                         ::testing::Values(RoundCase{3, 0, 2, true, true}, RoundCase{3, 1, 1, false, true},
                                           RoundCase{3, 1, 0, false, false}, RoundCase{5, 3, 1, true, true},
                                           RoundCase{5, 2, 2, false, true}),
                         // Named by their rounds, since a case's bytes, which would name it otherwise, hold padding.
                         [](const ::testing::TestParamInfo<RoundCase>& info) {
                             const RoundCase& c = info.param;
                             // The case of 5 rounds at 3 to 1 becomes Of5Tumbo3Child1. Names must
                             // be unique, so two cases may not share all three numbers.
                             return "Of" + std::to_string(c.totalRounds) + "Tumbo" + std::to_string(c.robotRounds) +
                                    "Child" + std::to_string(c.personRounds);
                         });

using Scores = PhoneTest;

TEST_F(Scores, ATiedRoundGoesToTheFirstPlayerAndThreePlayersScoreQuietly) {
    GameRules rules;
    PlayerInfo* robot = rules.AddPlayer(PlayerType::Tumbo, "");
    PlayerInfo* person = rules.AddPlayer(PlayerType::Human, "");
    rules.AddPoint(true);
    rules.AddPoint(false);
    // The score is 1 to 1 here, and the robot gets the round because it was added first.
    rules.EndCurrentRound();
    EXPECT_EQ(robot->playerRoundsWon, 1);
    EXPECT_EQ(person->playerScoreTotal, 1);

    int events = 0;
    GameEventManager::Instance().OnGameEvent += {&owner, [&] { ++events; }};
    rules.AddPoint(std::vector{robot, person}, 2);
    // With two players, each one who scores raises one event, whatever the number of points.
    EXPECT_EQ(events, 2);
    rules.AddPlayer(PlayerType::Human, "");
    rules.AddPoint(std::vector{robot, person}, 2);
    // With a third player the points still count but raise no event, so the number stays at 2.
    EXPECT_EQ(events, 2);
    // The person has 1 from the tied round and 2 from each later call. Ending the round does not
    // clear the round's score.
    EXPECT_EQ(person->playerScoreRound, 5);
}

} // namespace
} // namespace Quor::Tumbo::Testing
