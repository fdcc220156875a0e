/*
 * Brings up what a game needs around it, from save data to the managers and the pause service,
 * then connects the robot. Games started after that write to a fake screen, which GameScreen
 * reaches.
 */
#include "support/games/GameTest.h"

#include "data/challenges/ChallengeData.h"
#include "data/save/DataPersistenceManager.h"
#include "games/requests/RequestGameManager.h"
#include "ui/cubes/CubePalette.h"

namespace Quor::Tumbo::Testing {

void GameTest::SetUpUi(const QString& locale) {
    UiTest::SetUpUi(locale);
    CubePalette::LoadCubePalette("basic_ui_prefabs");
    DataPersistenceManager::Instance().InitSaveData();
    RequestGameManager::CreateInstance();
    Scene::Instantiate(Bundled("basic_ui_prefabs", "PauseService"));
    log.AllowError("No Reward Data to load"); // the tests' rewards are their own
    Open(TemplateFrom(
        "import Tumbo.Data; Item { UnlockablesManager {} NeedsStateManager {} RewardedActionManager {} }"));
    screens = &InstallFakeScreenOpener();
    Connect();
    Step(5);
    // Forgets what set-up and connection sent, so that a test sees only the messages it caused.
    ClearSent();
}

ChallengeDataPtr GameTest::Challenge(const QString& json) {
    return FromJsonText<std::shared_ptr<ChallengeData>>(json.toUtf8());
}

void GameTest::WaitForStart() {
    // Compared with the count that StartGame noted, so an earlier game's start in the same run
    // does not pass for this one's.
    if (!WaitUntil([this] { return log.Count("game.start") > _startsBefore; }, 20))
        throw std::runtime_error("The game did not start.");
    Step();
}

FakeGameScreen& GameTest::GameScreen() const {
    // Null before a screen is opened and again once it is destroyed.
    if (!screens->screen)
        throw std::runtime_error("The game has no screen.");
    return *screens->screen;
}

QStringList GameTest::PlayedAnimations() {
    QStringList names;
    for (const AnimationTrigger trigger : QueuedAnimations())
        names << EnumName(trigger);
    return names;
}

} // namespace Quor::Tumbo::Testing
