/*
 * Brings the app up from its options and surroundings: data folders, engine, phone, network and
 * screen, then the game registrations, and last the first scene. Each service is handed to a
 * shared registry such as Runtime, so the order in Begin is what lets later steps find earlier
 * ones. When the data folder is in use by another copy, a shorter path sets up just the phone and
 * the screen and shows a notice instead.
 */
#include "app/host/AppRun.h"

#include "app/host/DataFolders.h"
#include "blocks/game/BlockyardGame.h"
#include "engine/console/DevFlags.h"
#include "engine/native/EngineLibrary.h"
#include "games/ShippedGames.h"
#include "games/framework/ChallengeRunner.h"
#include "games/framework/GameConditions.h"
#include "games/screen/SharedMinigameScreen.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/net/Network.h"
#include "platform/scene/Scene.h"
#include "robot/goals/RobotConditions.h"
#include "standin/control/EngineControl.h"
#include "standin/phone/PhoneSettings.h"
#include "standin/tabletop/Tabletop.h"

#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

namespace Quor::Tumbo {
namespace {

constexpr std::uint32_t kFixedSeed = 1;

QString EnginePath(const Options& options) {
    if (options.engineLibrary.isEmpty())
        return EngineLibrary::DefaultPath();
    // A bare name that is no file here is left to the system's search for libraries.
    const QFileInfo file(options.engineLibrary);
    // A file that exists is made absolute, so the path no longer depends on the working directory.
    return file.exists() ? file.absoluteFilePath() : options.engineLibrary;
}

Standin::ClockReading ReadAppClock() {
    // The second value is UTC in seconds with its fraction: 1500 ms becomes 1.5, which the cast to
    // double before the division preserves.
    return {Time::RealTime(), double(Time::UtcNow().toMSecsSinceEpoch()) / 1000};
}

} // namespace

void AppRun::Begin(const Options& options, const Surroundings& surroundings) {
    // A fixed-step run pins the wall clock and the seed before anything else is set up, so that
    // later steps already see both.
    if (options.isFixedStep) {
        Time::SetWallClock(Time::UtcNow());
        Random::FixSeed(kFixedSeed);
    }
    const DataFolders folders = DataFolders::Prepare(options.dataFolder);
    // This branch returns before the engine is loaded and leaves the lock alone, as the other copy
    // holds the folder.
    if (folders.IsOpenElsewhere()) {
        // No cache folder, so that the pictures of the notice are painted rather than kept beside the other copy's.
        DataFolders shown = folders;
        shown.cache.clear();
        InstallPhone(options, surroundings, shown);
        Runtime::Install(std::make_shared<PhoneScreen>(surroundings.screen, options.size));
        OpenScene(QUrl("qrc:/qml/Tumbo/App/AlreadyOpenScene.qml"), {});
        return;
    }
    // The folders are local to this function; Runtime keeps the lock held after it returns.
    Runtime::Install(folders.lock);
    const auto standin = InstallEngine(options);
    InstallPhone(options, surroundings, folders);
    Network::Install(surroundings.network);
    Runtime::Install(std::make_shared<PhoneScreen>(surroundings.screen, options.size));
    // The control is null when the loaded library offers none, and then there is no tabletop to
    // open, whatever the option says.
    if (standin && options.showsTabletop)
        Standin::Tabletop::Open(standin);
    RegisterRobotConditions();
    RegisterGameConditions();
    RegisterShippedGameConfigs();
    BlockyardGame::RegisterConfig();
    Runtime::Install<IChallengeRunner>(std::make_shared<ChallengeRunner>());
    Runtime::Install<IGameScreenOpener>(std::make_shared<SharedMinigameScreenOpener>());
    DevFlags::Instance().SetShowsDebugMenu(options.showsDebugMenu);
    // The boot scene comes last, once the services, conditions and game configurations that it may
    // lead to are in place.
    OpenBootScene(options);
}

std::shared_ptr<Standin::EngineControl> AppRun::InstallEngine(const Options& options) {
    const QString path = EnginePath(options);
    EngineLibrary::Install(EngineLibrary::Load(path));

    // The control is loaded from the same path as the engine, so both refer to one library.
    std::shared_ptr control = Standin::EngineControl::Load(path.toStdString());
    if (control && options.isFixedStep) {
        control->SetClock(ReadAppClock);
        Runtime::Install(control); // the engine follows the clock only while its control lives
    }
    return control;
}

void AppRun::InstallPhone(const Options& options, const Surroundings& surroundings, const DataFolders& folders) {
    // Works on a copy of the phone's state, so the surroundings stay as they were given. The
    // folders are filled in before the settings file is applied, and the model after it, so a
    // model given in the options wins over one from the file.
    Standin::PhoneState state = surroundings.phone;
    state.device.persistentFolder = folders.persistent;
    state.device.cacheFolder = folders.cache;
    state.device.resolution = options.size;
    // Without a locale option the language follows the system's.
    state.device.language = SystemLanguageOf(options.locale.isEmpty() ? QLocale::system() : QLocale(options.locale));
    state = Standin::WithSettingsFile(state);
    if (!options.phoneModel.isEmpty())
        state.device.model = options.phoneModel;
    Phone::Install(std::make_shared<Standin::StandinPhone>(state, surroundings.links));
}

void AppRun::OpenBootScene(const Options& options) {
    OpenScene(QUrl("qrc:/qml/Tumbo/App/BootScene.qml"), {{"connectionType", QVariant::fromValue(options.connection)}});
}

// Both the boot scene and the notice open through here. If no object comes of it, the StartError
// leaves Begin with the services installed so far still in place.
void AppRun::OpenScene(const QUrl& scene, const QVariantMap& properties) {
    if (!Scene::Instantiate(scene, nullptr, properties))
        throw StartError("The boot scene cannot be opened. Are all of the packages in packages.txt installed?");
}

} // namespace Quor::Tumbo
