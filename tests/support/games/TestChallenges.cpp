/*
 * Supplies a small, fixed set of challenges and robot requests, and a runner that pretends to play
 * them. Installing parses both JSON texts into the shared configurations and puts the runner in
 * the run. From then on a challenge that is loaded through the runner is noted and reported as
 * loaded at once, without any game being made.
 */
#include "support/games/TestChallenges.h"

#include "data/challenges/ChallengeDataList.h"
#include "games/challenges/ChallengeManager.h"
#include "games/requests/RequestGameListConfig.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo::Testing {
namespace {

// In list order the activities have priorities 3, 1 and 2, so ordering by priority gives a
// different sequence: FaceEnrollmentTest, BlockyardGame, DroneModeGame when ascending. Only
// QuickTap names a GetOutAnimTrigger; the others leave that field at its default.
constexpr const char* kChallenges = R"({"ChallengeData": [
    {"_ChallengeID": "QuickTap",
     "_ChallengePrefabData": {"_AssetBundle": "minigame_data_prefabs", "_AssetDataName": "QuickTapPrefabData"},
     "_UnlockId": {"Value": "QuickTapGame"}, "_ChallengeTitleLocKey": "unlockable.QuickTap.Title",
     "_ChallengeDescriptionLocKey": "unlockable.QuickTap.Description", "_ChallengeIcon_2018": "unlockable-quick-tap",
     "GetOutAnimTrigger": {"Value": "OnboardingHelloWorld"}},
    {"_ChallengeID": "DroneModeGame",
     "_ChallengePrefabData": {"_AssetBundle": "minigame_data_prefabs", "_AssetDataName": "DroneModeGamePrefabData"},
     "_UnlockId": {"Value": "DroneModeGame"}, "_ChallengeType": "Activity",
     "_ChallengeTitleLocKey": "unlockable.Explorer.Title",
     "_ChallengeDescriptionLocKey": "unlockable.Explorer.Description",
     "_ActivityData": {"ActivityPriority": 3, "ActivityTitleColor": "#23204A", "ActivityFrameColor": "#35D0A0"}},
    {"_ChallengeID": "Keepaway",
     "_ChallengePrefabData": {"_AssetBundle": "minigame_data_prefabs", "_AssetDataName": "KeepawayPrefabData"},
     "_UnlockId": {"Value": "KeepawayGame"}, "_ChallengeTitleLocKey": "unlockable.Keepaway.Title",
     "_ChallengeDescriptionLocKey": "unlockable.Keepaway.Description", "_ChallengeIcon_2018": "unlockable-keepaway"},
    {"_ChallengeID": "FaceEnrollmentTest",
     "_ChallengePrefabData": {"_AssetBundle": "minigame_data_prefabs", "_AssetDataName": "FaceEnrollmentTestPrefabData"},
     "_UnlockId": {"Value": "MeetTumboGame"}, "_ChallengeType": "Activity",
     "_ChallengeTitleLocKey": "unlockable.MeetTumbo.Title",
     "_ChallengeDescriptionLocKey": "unlockable.MeetTumbo.Description", "_ActivityData": {"ActivityPriority": 1}},
    {"_ChallengeID": "BlockyardGame",
     "_ChallengePrefabData": {"_AssetBundle": "minigame_data_prefabs", "_AssetDataName": "BlockyardGamePrefabData"},
     "_UnlockId": {"Value": "BlockyardGame"}, "_ChallengeType": "Activity",
     "_ActivityData": {"ActivityPriority": 2}}]})";

// The last request names a challenge that kChallenges does not hold, so code that looks up a
// request's challenge meets one it cannot find. Only the first names an animation for an accepted
// request.
constexpr const char* kRequests = R"({"RequestList": [
    {"ChallengeID": "QuickTap", "RequestGameID": {"Value": "QuickTapGame"},
     "RequestAcceptedAnimationTrigger": {"Value": "OnboardingHelloPlayer"}},
    {"ChallengeID": "Keepaway", "RequestGameID": {"Value": "QuickTapGame"}},
    {"ChallengeID": "NotInTheList", "RequestGameID": {"Value": "MemoryMatchGame"}}]})";

} // namespace

// Finishes within the call: the manager gets OnChallengeFinishedLoading before Load returns.
// Game() stays null throughout, so callers cannot count on a game object.
void FakeChallengeRunner::Load(std::shared_ptr<const ChallengeData> challenge, const QString&,
                               ChallengeManager& caller) {
    loaded << challenge->ChallengeID();
    // Not owned; the pointer is good only as long as the manager lives.
    manager = &caller;
    // Set before the callback, so that a manager asking IsPlaying from inside it is told true.
    playing = true;
    caller.OnChallengeFinishedLoading(challenge->GetOutAnimTrigger.Value());
}

FakeChallengeRunner& InstallTestChallenges() {
    // Parsed afresh on each call, so changes that a test made to earlier records are not carried
    // over.
    ChallengeDataList::SetInstance(FromJsonText<std::shared_ptr<ChallengeDataList>>(kChallenges));
    RequestGameListConfig::SetInstance(FromJsonText<std::shared_ptr<RequestGameListConfig>>(kRequests));
    const auto runner = std::make_shared<FakeChallengeRunner>();
    Runtime::Install<IChallengeRunner>(runner);
    // The local pointer ends here; the reference stays good while the run, or someone else, holds
    // the runner.
    return *runner;
}

} // namespace Quor::Tumbo::Testing
