/*
 * Drives the needs system from debug controls, mostly by running named console functions in the
 * engine with the field's text as argument. On opening, the pane asks for the current needs state
 * and fills its level fields from the first answer. With a mock connection there is no real engine
 * state to change, so star and reward messages are made up here and fed back as if the engine had
 * sent them.
 */
#include "devtools/gamepanes/NeedsPane.h"

#include "data/needs/NeedsStateManager.h"
#include "messages/commands/NeedsCommands.h"
#include "messages/reports/NeedsReports.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Random.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Format.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

QString LevelText(const NeedsState& state, NeedId need) {
    // The need's enum value is its position in the list of levels. A list too short for it gives
    // an empty text instead of a read past the end.
    const auto& levels = state.curNeedLevel();
    const auto index = std::size_t(need);
    return index < levels.size() ? Format(Culture::Invariant(), "{0:N6}", levels[index]) : QString();
}

/// What the engine would send for a star level: some sparks, a game or a trick, and a song.
StarLevelCompleted MadeUpStarLevel() {
    const std::string sparks = std::to_string(Random::Range(9, 11));
    const char* unlock = Random::Value() > 0.5f ? "QuickTapGame" : "RollCube";
    return StarLevelCompleted(1, 1,
                              {NeedsReward(NeedsRewardType::Sparks, sparks, false),
                               NeedsReward(NeedsRewardType::Unlock, unlock, false),
                               NeedsReward(NeedsRewardType::Song, "Singing_TakeMeOutToTheBallgame", false)});
}

// Hands the message to the link's own callbacks, so subscribers handle it like one from the
// engine.
void Fake(const MessageEngineToGame& message) {
    if (auto* link = RobotEngineManager::Instance())
        link->MockCallback(message, 0);
}

} // namespace

void NeedsPane::Start() {
    PlainButton(_giveStarButton).OnClick({this, &NeedsPane::HandleGiveStar});
    PlainButton(_showRewardDialogButton).OnClick({this, &NeedsPane::HandleShowRewardDialog});
    PlainButton(_levelApplyButton).OnClick({this, &NeedsPane::HandleLevelApply});
    PlainButton(_passTimeApplyButton).OnClick({this, [this] {
                                                   RunConsoleFunction(_kDebugPassTimeMinutesKey,
                                                                      PlainTextField(_passTimeInput).Text());
                                               }});
    PlainButton(_needsActionApplyButton).OnClick({this, [this] {
                                                      PlainDropdown actions(_needsActionCompletedDropDown);
                                                      // An index outside the list, such as -1 for no
                                                      // selection, gives an empty string here and not a
                                                      // crash.
                                                      const QString name = actions.Options().value(actions.Value());
                                                      // Only a name that parses as an action is sent; the
                                                      // name itself is the argument, not its number.
                                                      if (ParseEnum<NeedsActionId>(name))
                                                          RunConsoleFunction(_kDebugCompleteActionKey, name);
                                                  }});
    PlainTextField(_passTimeInput).SetText("1");
    PlainDropdown(_needsActionCompletedDropDown).SetOptions(EnumNames<NeedsActionId>());
    if (auto* link = RobotEngineManager::Instance()) {
        // Subscribed before the request goes out, so the answer cannot arrive unheard.
        link->AddCallback<NeedsState>({this, &NeedsPane::HandleNeedsState});
        link->Send(GetNeedsState());
    }
}

// Only the first answer fills the fields, so that later ones do not overwrite what was typed.
void NeedsPane::HandleNeedsState(const NeedsState& message) {
    PlainTextField(_levelEnergyInput).SetText(LevelText(message, NeedId::Energy));
    PlainTextField(_levelPlayInput).SetText(LevelText(message, NeedId::Play));
    PlainTextField(_levelRepairInput).SetText(LevelText(message, NeedId::Repair));
    PlainLabel(_abTestText).SetText(QString::fromStdString(message.testVariation()));
    // Names the same object and method as the subscription, which is how the link can tell which
    // callback to drop.
    if (auto* link = RobotEngineManager::Instance())
        link->RemoveCallback<NeedsState>({this, &NeedsPane::HandleNeedsState});
}

bool NeedsPane::IsMockConnection() {
    auto* link = RobotEngineManager::Instance();
    // No link counts as not mock, so callers go on to the console functions, which then do nothing
    // either.
    return link && link->RobotConnectionType() == EngineLink::ConnectionType::Mock;
}

void NeedsPane::RunConsoleFunction(const QString& funcName, const QString& funcArgs) {
    if (auto* link = RobotEngineManager::Instance())
        link->RunDebugConsoleFuncMessage(funcName, funcArgs);
}

void NeedsPane::HandleGiveStar() {
    RunConsoleFunction(_kDebugGiveStarKey, "");
    // The console function runs in both cases; the made-up message comes on top with a mock
    // connection.
    if (IsMockConnection())
        Fake(MessageEngineToGame(StarUnlocked(1, 1, 1)));
}

void NeedsPane::HandleShowRewardDialog() {
    if (IsMockConnection()) {
        Fake(MessageEngineToGame(MadeUpStarLevel()));
        return;
    }
    const auto* needs = NeedsStateManager::Instance();
    if (!needs)
        return;
    // With the next unlock at star 5 and star 3 awarded last, two stars are given. A difference of
    // zero or less gives none.
    const int missing = needs->GetLatestStarForNextUnlockFromEngine() - needs->GetLatestStarAwardedFromEngine();
    for (int i = 0; i < missing; ++i)
        RunConsoleFunction(_kDebugGiveStarKey, "");
}

void NeedsPane::HandleLevelApply() {
    if (IsMockConnection())
        return;
    // The texts go out as they stand in the fields, unparsed, and all three levels are sent even
    // if only one was edited.
    RunConsoleFunction(EngineLink::kDebugSetEnergyLevelKey, PlainTextField(_levelEnergyInput).Text());
    RunConsoleFunction(EngineLink::kDebugSetPlayLevelKey, PlainTextField(_levelPlayInput).Text());
    RunConsoleFunction(EngineLink::kDebugSetRepairLevelKey, PlainTextField(_levelRepairInput).Text());
}

} // namespace Quor::Tumbo
