/*
 * Turns a button press or a debug console function into the game's list of players, then hands
 * control on through the callback. Init has to run first: it stores the callback and the game,
 * clears the players and binds the buttons. The three ways to start return at once without a game;
 * otherwise they add the robot first, then the other players, and end in StartGame. That sets
 * _GameStarted, so a later press adds nobody. The console function is registered in Init and taken
 * out again in OnDestroy.
 */
#include "games/speedtap/SpeedTapNumPlayerTypeSelectSlide.h"

#include "data/inventory/ItemDataConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/console/DebugConsoleData.h"
#include "engine/localization/Localization.h"
#include "games/speedtap/SpeedTapGame.h"
#include "platform/core/Lum.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "ui/alerts/AlertModalData.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

// Registration and removal both go by this name together with the category, so they have to use
// the same one.
constexpr const char* kStartAutomation = "StartAutomation";
constexpr int kPlayersOfTheBiggerGame = 3;
constexpr ModalPriorityData kAlertPriority{ModalPriorityLayer::Low, 0, LowPriorityModalAction::Queue,
                                           HighPriorityModalAction::Queue};

} // namespace

void SpeedTapNumPlayerTypeSelectSlide::Init(Callback<void()> callback, SpeedTapGame* game) {
    _Callback = std::move(callback);
    _Game = game;
    // Without a game the buttons stay unbound and the lock keeps the value it had, which is locked
    // on a new slide.
    if (!game)
        return;
    game->ClearPlayers();
    _HumanVTumboBtn->Initialize({this, &SpeedTapNumPlayerTypeSelectSlide::Handle2PlayerClicked},
                                "btn_speedtap_single_player", game->ChallengeID());
    _HumanVHumanVTumboBtn->Initialize({this, &SpeedTapNumPlayerTypeSelectSlide::HandleMPClicked},
                                      "btn_speedtap_multi_player", game->ChallengeID());
    // A snapshot for the template; HandleMPClicked asks again, so a press is judged by the scores
    // of that moment.
    _multiPlayerLocked = !IsMPModeUnlocked();
    emit lockChanged();
    DebugConsoleData::Instance().AddConsoleFunction(kStartAutomation, SpeedTapGame::kConsoleCategory,
                                                    {this, [this](const QString&) { StartAutomation(); }});
}

bool SpeedTapNumPlayerTypeSelectSlide::IsMPModeUnlocked() const {
    if (!_Game)
        return false;
    // The difficulty follows the ID with no separator: an ID "abc" at difficulty 2 gives "abc2".
    // Only the presence of the entry counts, not the score in it.
    const QString key = _Game->ChallengeID() + QString::number(_Game->CurrentDifficulty());
    return DataPersistenceManager::Instance().Profile().HighScores.contains(key);
}

void SpeedTapNumPlayerTypeSelectSlide::Handle2PlayerClicked() {
    if (_GameStarted || !_Game)
        return;
    _Game->AddPlayer(PlayerType::Tumbo, Localization::Get("name.tumbo"), Color::White());
    _Game->AddPlayer(PlayerType::Human, DataPersistenceManager::Instance().Profile().ProfileName.value_or(""),
                     Color::White());
    StartGame();
}

void SpeedTapNumPlayerTypeSelectSlide::HandleMPClicked() {
    if (_GameStarted || !_Game)
        return;
    // The lock is tested before the cubes, so someone who lacks both sees only this alert.
    // _GameStarted stays false, and the button can be pressed again.
    if (!IsMPModeUnlocked()) {
        OpenAlert("speedtap_mp_locked_alert", "speedTap.title.MP.Locked", "speedTap.text.MP.Locked");
        return;
    }
    const RobotPtr robot = SpeedTapGame::CurrentRobot();
    // No robot counts as no cubes.
    const int known = robot ? int(robot->LightCubes().size()) : 0;
    if (known >= kPlayersOfTheBiggerGame) {
        const SpeedTapGameConfig& config = _Game->GameConfig();
        _Game->AddPlayer(PlayerType::Tumbo, Localization::Get("name.tumbo"), config.TumboTint);
        _Game->AddPlayer(PlayerType::Human, Localization::Get("speedTap.multiplayer.player1"), config.Player1Tint);
        _Game->AddPlayer(PlayerType::Human, Localization::Get("speedTap.multiplayer.player2"), config.Player2Tint);
        StartGame();
        return;
    }
    // From 1 to 3 here, as known is below 3: with one cube known, 3 - 1 = 2 are missing. The same
    // number picks the form of the cube's name.
    const int missing = kPlayersOfTheBiggerGame - known;
    const ItemData* cube = ItemDataConfig::GetCubeData();
    OpenAlert("speedtap_mp_not_enough_cubes_alert", "challengeDetails.needsMoreCubesModal.title",
              "challengeDetails.needsMoreCubesModal.description",
              {missing, cube ? cube->GetAmountName(missing) : QString(), Localization::Get("speedTap.title")});
}

// Starts a game of two without a person, and skips the lock and the cube count.
void SpeedTapNumPlayerTypeSelectSlide::StartAutomation() {
    if (_GameStarted || !_Game)
        return;
    _Game->AddPlayer(PlayerType::Tumbo, Localization::Get("name.tumbo"), Color::White());
    _Game->AddPlayer(PlayerType::Automation, "Automation", Color::White());
    StartGame();
}

void SpeedTapNumPlayerTypeSelectSlide::OpenAlert(const QString& alertName, const QString& titleKey,
                                                 const QString& descriptionKey, const FormatArgs& descriptionArgs) {
    UIManager::OpenAlert({.LumEventAlertName = alertName,
                          .TitleLocKey = titleKey,
                          .DescriptionLocKey = descriptionKey,
                          .PrimaryButtonData = AlertModalButtonData::TextClose(),
                          .DescLocArgs = descriptionArgs},
                         kAlertPriority);
}

void SpeedTapNumPlayerTypeSelectSlide::StartGame() {
    // Set before the callback runs, so that a press arriving meanwhile is ignored. The players are
    // initialized first because the callback expects them to be ready.
    _GameStarted = true;
    _Game->InitializeAllPlayers();
    _Callback();
}

void SpeedTapNumPlayerTypeSelectSlide::OnDestroy() {
    // _Game reads null once the game has been destroyed, and then no event is sent. With a live
    // game the event goes out even if nobody made a choice.
    if (_Game)
        Lum::Event("game.numplayers", QString::number(_Game->GetPlayerCount()),
                   LumUtil::FormatExtraData(QString::number(_Game->CurrentDifficulty())));
    DebugConsoleData::Instance().RemoveConsoleData(kStartAutomation, SpeedTapGame::kConsoleCategory);
    SceneObject::OnDestroy();
}

} // namespace Quor::Tumbo
