/*
 * Runs one block request from start to finish and holds the helpers that the command groups share.
 * A request takes a block from the pool, looks its command up in the table joined from the groups'
 * rows, and hands both to the handler along with the current robot. From then on the handler is
 * responsible for the block being answered, now or when its action ends.
 */
#include "blocks/commands/BlockyardBlockCommands.h"

#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/BlockyardCubeNumbers.h"
#include "platform/core/Lum.h"
#include "platform/text/LumUtil.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/TextToSpeech.h"
#include "ui/text/TumboInputFilter.h"

namespace Quor::Tumbo {

// Running a request.

bool BlockyardBlockCommands::IsVertical() const {
    return _game._SessionState.GetGrammarMode() == SessionState::GrammarMode::Vertical;
}

void BlockyardBlockCommands::Event(const QString& name, const QString& data) {
    // The default argument is a null string, which sends the event without data; an empty but
    // non-null string is still formatted as data.
    _game._SessionState.ScratchBlockEvent(name, data.isNull() ? LumData() : LumUtil::FormatExtraData(data));
}

void BlockyardBlockCommands::Count() {
    _game._SessionState.InstantScratchBlockEvent();
}

void BlockyardBlockCommands::Answer(InProgressScratchBlock& block) {
    block.AdvanceToNextBlock(true);
}

// Turns "enabled" into "ignored": with just the wheels disabled, the result is {true, false,
// false}. Callers unpack it by position as body, head and lift, so the order must stay.
std::array<bool, 3> BlockyardBlockCommands::IgnoredTracks() const {
    using Track = SessionState::AnimTrack;
    const SessionState& session = _game._SessionState;
    return {!session.IsAnimTrackEnabled(Track::Wheels), !session.IsAnimTrackEnabled(Track::Head),
            !session.IsAnimTrackEnabled(Track::Lift)};
}

const QHash<QString, BlockyardBlockCommands::Handler>& BlockyardBlockCommands::Handlers() {
    // Built once, on first use. Should two groups list the same command, the later insert replaces
    // the earlier one.
    static const QHash<QString, Handler> kHandlers = [] {
        QHash<QString, Handler> handlers;
        for (const std::span<const Row> rows : {MotionRows(), AnimationAndSoundRows(), LightAndWaitRows()}) {
            for (const Row& row : rows)
                handlers.insert(row.command, row.handler);
        }
        return handlers;
    }();
    return kHandlers;
}

QStringList BlockyardBlockCommands::CommandNames() {
    QStringList names = Handlers().keys();
    // A hash gives its keys in no fixed order.
    names.sort();
    return names;
}

void BlockyardBlockCommands::HandleBlockScratchRequest(const ScratchRequest& request) {
    InProgressScratchBlock* block = InProgressScratchBlockPool::GetInProgressScratchBlock();
    block->Init(request.requestId, &_game, ActionType::Count, 0);
    const RobotPtr robot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
    // Without a robot the block is still answered, so the page is not left waiting.
    if (!robot)
        return Answer(*block);
    // An unknown command yields a null handler, which must be caught before the call.
    const Handler handler = Handlers().value(request.command);
    if (!handler) {
        block->ReleaseFromPool();
        Lum::Error("HandleBlockScratchRequest.UnknownCommand", "Command = '" + request.command + "'");
        return;
    }
    (this->*handler)(request, *block, *robot);
    // Without waiting for actions, a block is answered at once and stays in use until its action ends.
    if (block->HasActiveRequestPromise() && block->MatchesActionType(ActionType::All) &&
        !_game._SessionState.ShouldWaitForActions())
        block->ResolveRequestPromise();
}

// What the commands share.

ObjectType BlockyardBlockCommands::GetLightCubeIdFromIndex(std::uint32_t cubeIndex) {
    if (const std::optional<ObjectType> type = BlockyardCubeNumbers::TypeOfCube(cubeIndex))
        return *type;
    Lum::Info("Blockyard.BadCubeIndex", QString("cubeIndex: %1").arg(cubeIndex));
    return ObjectType::UnknownObject;
}

QString BlockyardBlockCommands::RemoveUnsupportedChars(const QString& text) {
    QString kept;
    for (const QChar c : text) {
        if (TumboInputFilter::IsValidInput(c, true, true))
            kept += c;
    }
    return kept;
}

QString BlockyardBlockCommands::RemoveUnsupportedCharsAndTrim(const QString& text) {
    // Trimming comes second because dropping a character can bare a space: if "#" is unsupported,
    // "# hi" becomes " hi" first.
    return TextToSpeech::Trim(RemoveUnsupportedChars(text));
}

} // namespace Quor::Tumbo
