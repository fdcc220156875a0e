#include "support/hub/HubTest.h"

#include "blocks/game/BlockyardGame.h"
#include "data/challenges/ChallengeDataList.h"
#include "data/needs/NeedsStateManager.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "games/ShippedGames.h"
#include "games/requests/RequestGameListConfig.h"
#include "games/requests/RequestGameManager.h"
#include "hub/sparks/songs/SongLocMap.h"
#include "hub/world/NeedsHub_2018.h"
#include "messages/audio/AudioMultiplexer.h"
#include "ui/cubes/CubePalette.h"

namespace Quor::Tumbo::Testing {
namespace {

// Loads the asset, and its bundle first if needed, and makes it the shared instance that the app's
// code reads.
template <class Config>
void InstallMetadata(const QString& assetName) {
    Config::SetInstance(Bundled<std::shared_ptr<Config>>(kGameMetadataBundle, assetName));
}

} // namespace

void HubTest::SetUpUi(const QString& locale) {
    UiTest::SetUpUi(locale);
    RegisterShippedGameConfigs();
    BlockyardGame::RegisterConfig();
    InstallMetadata<ChallengeDataList>("ChallengeList");
    InstallMetadata<GenericRewardsConfig>("GenericRewardsConfig");
    InstallMetadata<DefaultSettingsValuesConfig>("DefaultSettingsValuesConfig");
    InstallMetadata<RequestGameListConfig>("RequestGameList");
    InstallMetadata<SongLocMap>("SongLocMap");
    CubePalette::LoadCubePalette("basic_ui_prefabs");
    DataPersistenceManager::Instance().InitSaveData();
    // Comes after InitSaveData, since it writes into the profile, and before the Tutorial object
    // is created below, which thus finds the stages already set.
    if (hasDoneTutorial) {
        using enum OnboardingPhases;
        for (const OnboardingPhases phase : {InitialSetup, MeetTumbo, PlayMeter_2018, Trick_2018, RewardBox_2018,
                                             FeedRepair_2018, NotificationsPermission, End})
            DataPersistenceManager::Instance().Profile().OnboardingStages[phase] = 99;
    }
    RequestGameManager::CreateInstance();

    Scene::Instantiate(Bundled("basic_ui_prefabs", "PauseService"));
    Open(TemplateFrom("import Tumbo.Hub; Item { UnlockablesManager {} NeedsStateManager {} Tooltips {} Tutorial {} }"));
}

NeedsHub_2018* HubTest::LoadHub(const QVariantMap& properties) {
    // A robot that the test connected beforehand is kept, with whatever state the test gave it.
    if (!CurrentRobot())
        Connect();
    const Template prefab = Bundled("hub_world", "HubWorldPrefab_2018");
    auto* hub = Scene::Instantiate<NeedsHub_2018>(prefab, nullptr, properties);
    if (!hub)
        throw std::runtime_error("The hub world could not be made.");
    hub->LoadHubWorld();
    return hub;
}

NeedsHubView_2018* HubTest::HubScreen() {
    // Null both when no view is current and when the current one is of another type.
    return qobject_cast<NeedsHubView_2018*>(Ui().CurrentView());
}

NeedsHubView_2018* HubTest::WaitForHubScreen() {
    // A view can be current while it is still opening, so the dialog state is checked as well.
    if (!WaitUntil([] { return HubScreen() && HubScreen()->CurrentDialogState() == DialogState::Open; }))
        throw std::runtime_error("The hub screen did not open.");
    return HubScreen();
}

NeedsHubView_2018* HubTest::OpenHub() {
    LoadHub();
    NeedsHubView_2018* screen = WaitForHubScreen();
    Wait(4);
    // Whatever opening the hub sent is dropped here, so PostedSounds starts empty for the test.
    ClearSent();
    return screen;
}

// Sets the level on the engine's side only, then polls the value that the app has received; it
// throws if that does not come near the level in time.
void HubTest::SetNeed(NeedId need, float level) {
    engine.SetNeedLevel(need, level);
    const auto hasHeard = [&] {
        // Near enough is less than 0.04 away: for a level of 0.5, 0.47 passes and 0.45 does not.
        return std::abs(NeedsStateManager::Instance()->PeekLatestEngineValue(need).Value - level) < 0.04f;
    };
    // A frame passes before the first comparison, because an old value close to the new level
    // would satisfy it at once.
    Step();
    if (!WaitUntil(hasHeard))
        throw std::runtime_error("The need did not change.");
}

std::vector<std::uint32_t> HubTest::PostedSounds() {
    std::vector<std::uint32_t> sounds;
    // One id for each message, so a sound posted twice is listed twice.
    for (const auto& posted : Sent<AudioEngine::Multiplexer::PostAudioEvent>())
        sounds.push_back(std::uint32_t(posted.audioEvent()));
    return sounds;
}

} // namespace Quor::Tumbo::Testing
