/*
 * Gives the progression tests a common starting point: a running engine, a link that can have a
 * robot, one item and a few challenges. Begin() builds all of it, once from the constructor and
 * again after each Restart(), so both runs start from the same configuration while the saved data
 * can be compared across them. The static accessors reach the singletons of the current run.
 */
#pragma once

#include "data/challenges/ChallengeDataList.h"
#include "data/events/GameEventManager.h"
#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/IUnlockTarget.h"
#include "messages/commands/ProgressCommands.h"
#include "messages/reports/ConnectionReports.h"
#include "support/engine/EngineTest.h"

namespace Quor::Tumbo::Testing {

/// The least that a link with robots does.
class LinkWithRobot : public EngineLink, public IUnlockTarget {
public:
    bool HasTargetRobot() const override { return hasRobot; }
    // The wish only goes out as a message; nothing is unlocked here.
    void RequestSetUnlock(UnlockId id, bool unlocked) override {
        Send(ExternalInterface::RequestSetUnlock{id, unlocked});
    }
    bool HasEnrolledFaces() const override { return knowsSomebody; }

    // Public, so a test can set either flag by hand. Nothing in this class sets them back to
    // false.
    bool hasRobot = false;
    bool knowsSomebody = false;

protected:
    void ProcessMessage(const ExternalInterface::MessageEngineToGame& message) override {
        EngineLink::ProcessMessage(message);
        // Any connection response counts as a robot, whatever result it carries.
        if (message.GetIf<ExternalInterface::RobotConnectionResponse>())
            hasRobot = true;
    }
};

/// A started engine, a link that can have a robot, and three challenges: "Meet" has no configuration, "Tap" a ladder of
/// three levels, and "Patient" waits for five points before it evaluates.
class ProgressionTest : public EngineTest {
protected:
    ProgressionTest() { Begin(); }

    // References and pointers into the old run should be fetched again afterwards, for example
    // through the accessors below.
    void Restart() {
        RestartRun();
        Begin();
    }

    // Throws std::bad_cast if a test has started a link of another type.
    static LinkWithRobot& Link() { return dynamic_cast<LinkWithRobot&>(EngineLink::Instance()); }
    static DataPersistenceManager& Saves() { return DataPersistenceManager::Instance(); }
    static PlayerProfile& Profile() { return Saves().Profile(); }
    static GameEventManager& Bus() { return GameEventManager::Instance(); }

private:
    // Supplies just the two answers a configuration has to give: no cubes and one player.
    struct TestGameConfig : ChallengeConfigBase {
        int NumCubesRequired() const override { return 0; }
        int NumPlayersRequired() const override { return 1; }
    };

    void Begin() {
        StartLink<LinkWithRobot>();
        ItemDataConfig::SetInstance(
            FromJsonText<std::shared_ptr<ItemDataConfig>>(R"({"_ItemMap": [{"_ItemId": "spark"}]})"));
        // The type must be registered before the list below is parsed, because its "$type" entries
        // name it.
        ChallengeConfigBase::JsonTypes().Add<TestGameConfig>("TestGameConfig");
        // "Patient" has neither an unlock nor an event that resets its points, and its two levels
        // are empty.
        ChallengeDataList::SetInstance(FromJsonText<std::shared_ptr<ChallengeDataList>>(R"({"ChallengeData": [
            {"_ChallengeID": "Meet", "_UnlockId": {"Value": "MeetTumboGame"}},
            {"_ChallengeID": "Tap", "_UnlockId": {"Value": "QuickTapGame"},
             "ChallengeConfig": {"$type": "TestGameConfig", "_SkillConfig": {
                "_ChallengePointEvent": [{"Value": "OnChallengePointScored"}],
                "_EvaluateLevelChangeEvent": [{"Value": "OnChallengeComplete"}],
                "_ResetPointsEvent": [{"Value": "OnChallengeStarted"}],
                "_Levels": [{"SkillsArray": [{"name": "Delay", "val": 9}, {"name": "Delay", "val": 3}]},
                            {"SkillsArray": [{"name": "Delay", "val": 2}]},
                            {"SkillsArray": [{"name": "Delay", "val": 1}]}]}}},
            {"_ChallengeID": "Patient", "ChallengeConfig": {"$type": "TestGameConfig", "_SkillConfig": {
                "_ChallengePointEvent": [{"Value": "OnChallengePointScored"}],
                "_EvaluateLevelChangeEvent": [{"Value": "OnChallengeComplete"}],
                "_UsePointThreshold": true, "_ComparedPointThreshold": 5, "_Levels": [{}, {}]}}}]})"));
    }
};

} // namespace Quor::Tumbo::Testing
