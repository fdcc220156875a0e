/*
 * Carries out the blocks that play animations, speech, sounds and songs. `Handlers()` gathers the
 * rows listed here, and `HandleBlockScratchRequest` calls the matching handler with a block that
 * is already initialised. A handler either gives the block the tag of a robot action, whose
 * callback finishes the block later, or answers at once when there is nothing to wait for or the
 * input cannot be used. The song's notes, the orchestra flag and the neutral-face flag live in
 * `_game`, so they carry over from one block to the next.
 */
#include "blocks/commands/BlockCommandSteps.h"
#include "blocks/commands/BlockyardBlockCommands.h"
#include "blocks/game/BlockyardGame.h"
#include "blocks/sounds/BlockyardSounds.h"
#include "engine/localization/BadWordsFilterManager.h"
#include "engine/localization/PrivacyGuard.h"
#include "messages/actions/ExpressionActions.h"
#include "messages/commands/NeedsCommands.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;
using namespace BlockCommandSteps;

namespace {

using enum AnimationTrigger;
// The page's number is the position here plus one, so inserting or reordering entries changes what
// existing numbers play. With the size written out, a dropped entry would still compile and leave
// a zero-valued trigger at the end.
constexpr std::array<AnimationTrigger, 65> kAnimations{
    BlockyardHappy,      BlockyardVictory,  BlockyardUnhappy,    BlockyardSurprise,     BlockyardDog,
    BlockyardCat,        BlockyardSneeze,   BlockyardExcited,    BlockyardThinking,     BlockyardBored,
    BlockyardFrustrated, BlockyardChatty,   BlockyardDejected,   BlockyardSleep,        BlockyardReactHappy,
    BlockyardCelebrate,  BlockyardTakaTaka, BlockyardAmazed,     BlockyardCurious,      BlockyardYes,
    BlockyardNo,         BlockyardIDK,      BlockyardConducting, BlockyardDancingMambo, BlockyardFireTruck,
    BlockyardPartyTime,  BlockyardDizzy,    BlockyardDizzyEnd,   Blockyard123Go,        BlockyardWin,
    BlockyardLose,       BlockyardTapCube,  BlockyardGetInPos,   BlockyardIdle,         BlockyardWondering,
    BlockyardWhee1,      BlockyardWhee2,    BlockyardWhee3,      BlockyardWhee4,        BlockyardWhoa,
    BlockyardWhew,       BlockyardStaring,  BlockyardHiccup,     BlockyardHelium,       BlockyardYuck,
    BlockyardEnergyEat,  BlockyardHeadsUp,  BlockyardBlink,      BlockyardSquint1,      BlockyardSquint2,
    BlockyardTwitch,     BlockyardZombie,   BlockyardVampire,    BlockyardGhoul,        BlockyardScaredTumbo,
    BlockyardScaryTumbo, BlockyardCow,      BlockyardRooster,    BlockyardFrog,         BlockyardSheep,
    BlockyardDuck,       BlockyardTiger,    BlockyardElephant,   BlockyardChicken,      BlockyardRattleSnake};

/// A mystery animation (number 0) is drawn from the first entries: in the picture grammar from the 13 that its
/// palette offers, in the word grammar from the first 33 of its 65.
constexpr int kMysteryAnimationsOfPictures = 13;
// Counted from the top of the table: 13 ends at `BlockyardDejected` and 33 at `BlockyardGetInPos`.
// Entries from `BlockyardIdle` on play only when asked for by number, so moving an entry across
// either mark changes what a mystery block can draw.
constexpr int kMysteryAnimationsOfWords = 33;

/// A vertical animation or speech takes the place of the earlier blocks' animations and speech.
void StopAnimationAndSpeech() {
    // Has to run before the caller sends its own action and stores it in its block, or that new
    // action would be among the ones cancelled.
    InProgressScratchBlockPool::CancelActionsOfType(ActionType::Anim);
    InProgressScratchBlockPool::CancelActionsOfType(ActionType::Say);
}

// Differs from `Advance` in ending at `VerticalOnAnimationComplete`, so vertical animations have
// their own completion path in the block.
RobotCallback VerticalAnimationDone(InProgressScratchBlock& block) {
    return {&block, &InProgressScratchBlock::VerticalOnAnimationComplete};
}

} // namespace

std::span<const BlockyardBlockCommands::Row> BlockyardBlockCommands::AnimationAndSoundRows() {
    using Self = BlockyardBlockCommands;
    // Static because the returned span only points at the rows; a plain local array would be gone
    // once the function returns.
    static const Row kRows[] = {
        {"tumboPlayAnimation", &Self::PlayAnimationOfIndex},
        {"tumboVertPlayNamedTriggerAnim", &Self::VertPlayNamedTriggerAnim},
        {"tumboVertPlayNamedAnim", &Self::VertPlayNamedAnim},
        {"tumboSays", &Self::Says},
        {"tumboVertPlaySoundEffects", &Self::VertPlaySoundEffects},
        {"tumboVertStopSoundEffects", &Self::VertStopSoundEffects},
        {"tumboVertAddNote", &Self::VertAddNote},
        {"tumboVertClearAllNotes", &Self::VertClearAllNotes},
        {"tumboVertPlayAllNotes", &Self::VertPlayAllNotes},
    };
    return kRows;
}

// Maps the page's number, counted from 1, to a trigger. For example, 1 gives `BlockyardHappy` and
// 65 gives `BlockyardRattleSnake`. `AnimationTrigger::Count` stands for "no such animation", and
// callers must check for it before sending.
AnimationTrigger BlockyardBlockCommands::GetAnimationTriggerForScratchIndex(int index, bool isVertical) {
    // The draw replaces the index before the range check, so a mystery number takes the same path
    // as a chosen one. The upper bound is exclusive, hence the + 1.
    if (index == 0)
        index = Random::Range(1, (isVertical ? kMysteryAnimationsOfWords : kMysteryAnimationsOfPictures) + 1);
    if (index >= 1 && index <= int(kAnimations.size()))
        return kAnimations[std::size_t(index - 1)];
    // Reached by negative numbers and by those from 66 up.
    Lum::Info("Blockyard.BadAnimIndex", QString("Index = %1").arg(index));
    return AnimationTrigger::Count;
}

// Animations and speech.

void BlockyardBlockCommands::PlayAnimationOfIndex(const ScratchRequest& r, InProgressScratchBlock& block,
                                                  IRobot& robot) {
    // The order is body, head, lift, as `IgnoredTracks` fills it; the three are passed on by
    // position.
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const AnimationTrigger trigger = GetAnimationTriggerForScratchIndex(r.argInt, IsVertical());
    // The horizontal defaults: start now, and return to a neutral face before the next block. The
    // vertical branch below replaces both the handler and the position.
    RobotCallback handler{&block, &InProgressScratchBlock::NeutralFaceThenAdvanceToNextBlock};
    QueueActionPosition position = kNow;
    if (IsVertical()) {
        StopAnimationAndSpeech();
        handler = VerticalAnimationDone(block);
        position = kInParallel;
    }
    // Checked after the vertical branch, so a bad number in a vertical program still stops the
    // earlier animations and speech. The block is answered here because no action exists to finish
    // it.
    if (trigger == AnimationTrigger::Count) {
        Count();
        Answer(block);
        return;
    }
    // The block keeps the tag with its type, which lets a later `StopAnimationAndSpeech` find this
    // action.
    block.SetActionData(ActionType::Anim, robot.SendAnimationTrigger(trigger, handler, position, true, ignoreBody,
                                                                     ignoreHead, ignoreLift, 1));
    _game._RequiresResetToNeutralFace = true;
    // A mystery block is reported under its own name, but with the trigger that was actually
    // drawn.
    Event(r.argInt == 0 ? "tumboPlayAnimationMystery" : "tumboPlayAnimation", EnumName(trigger));
}

void BlockyardBlockCommands::VertPlayNamedTriggerAnim(const ScratchRequest& r, InProgressScratchBlock& block,
                                                      IRobot& robot) {
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    StopAnimationAndSpeech();
    // The match is exact, including case, and a number in place of a name gives no trigger.
    // Earlier animations have already been stopped by then.
    const std::optional<AnimationTrigger> trigger = ParseName<AnimationTrigger>(r.ArgString(), Qt::CaseSensitive);
    if (!trigger) {
        // The text comes from the page and may hold anything a user typed, so it is masked before
        // it reaches the log.
        Lum::Warn("Blockyard.InvalidTrigger", "Failed to convert '" +
                                                  PrivacyGuard::HidePersonallyIdentifiableInfo(r.ArgString()) +
                                                  "' to AnimationTrigger");
        Answer(block);
        return;
    }
    block.SetActionData(ActionType::Anim,
                        robot.SendAnimationTrigger(*trigger, VerticalAnimationDone(block), kInParallel, true,
                                                   ignoreBody, ignoreHead, ignoreLift, 1));
    _game._RequiresResetToNeutralFace = true;
    Event(r.command, EnumName(*trigger));
}

// Takes the name of an animation rather than of a trigger, so nothing here checks that it exists;
// it goes to the engine as given.
void BlockyardBlockCommands::VertPlayNamedAnim(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    StopAnimationAndSpeech();
    Event(r.command);
    // The limit is in UTF-8 bytes, not characters: 128 two-byte characters make 256 bytes and are
    // refused. The event above is sent either way.
    if (r.ArgString().toUtf8().size() > 255) {
        Lum::Error("Blockyard.PlayNamedAnim.TooLong", "The animation's name is longer than 255 bytes");
        Answer(block);
        return;
    }
    const PlayAnimation animation(1, r.ArgString().toStdString(), ignoreBody, ignoreHead, ignoreLift);
    block.SetActionData(ActionType::Anim,
                        robot.SendQueueSingleAction(animation, VerticalAnimationDone(block), kInParallel, 0));
    _game._RequiresResetToNeutralFace = true;
}

void BlockyardBlockCommands::Says(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    QueueActionPosition position = kNow;
    if (IsVertical()) {
        StopAnimationAndSpeech();
        position = kInParallel;
    }
    // Cleaned before the filter looks at it, so the words checked are exactly those that would be
    // spoken.
    const QString text = RemoveUnsupportedCharsAndTrim(r.ArgString());
    const BadWordsFilterManager* filter = BadWordsFilterManager::Instance();
    // `argBool` set skips the check, and so does a filter that has not been created; in both cases
    // the text is spoken.
    const bool bad = !r.argBool && filter && filter->Contains(text);
    // A caught text is not spoken at all: an animation plays in its place. Both actions finish the
    // block through `Advance`, and both are stored below as `Say`.
    const IdTag tag = bad ? robot.SendAnimationTrigger(AnimationTrigger::TumboSaysBadWord, Advance(block), position,
                                                       true, false, false, false, 1)
                          : robot.SayTextWithEvent(text, AnimationTrigger::Count, SayTextIntent::Text, false,
                                                   Advance(block), position);
    // Reports whether the filter caught the text, never the text itself.
    Event(r.command, bad ? "True" : "False");
    // A zero tag means that no action was started, so no callback would come and the page would
    // wait on this block.
    if (tag == 0) {
        Lum::Warn("BlockyardGame.tumboSays", "Unable to perform action");
        Answer(block);
    } else {
        block.SetActionData(ActionType::Say, tag);
    }
}

// Sounds and songs.

void BlockyardBlockCommands::VertPlaySoundEffects(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, true);
    // The waiting form of the block is told apart in the events by its suffix, and a bad index
    // adds ".error" after it.
    const QString name = r.command + (r.argBool ? "AndWait" : "");
    if (event == BlockyardSound::Invalid) {
        Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
        Answer(block);
        Event(name + ".error", QString::number(r.argInt));
        return;
    }
    Event(name, EnumName(event));
    // The orchestra needs its init event before its first play event. The flag is kept in the
    // game, so later orchestra blocks skip this step.
    if (BlockyardSounds::IsOrchestraPlayEvent(event) && !_game._IsOrchestraPlaying) {
        Lum::Info("Blockyard.Orchestra.Start", "Playing Init event");
        GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Tiny_Orchestra_Init);
        _game._IsOrchestraPlaying = true;
    }
    // Stays empty unless the block waits; the callback flag below is chosen by the same `argBool`,
    // so the two agree.
    CallbackHandler handler;
    if (r.argBool)
        handler = {&block, &InProgressScratchBlock::AudioPlaySoundCompleted};
    const std::uint16_t playId = GameAudioClient::PostBlockyardEvent(
        event, r.argBool ? AudioCallbackFlag::EventComplete : AudioCallbackFlag::EventNone, handler);
    Lum::Info("Blockyard.Audio.PlayAudioEvent",
              QString("Posting Audio event=%1 playID=%2").arg(EnumName(event)).arg(playId));
    // A waiting block stays open until `AudioPlaySoundCompleted`; otherwise the program moves on
    // while the sound is still playing.
    if (r.argBool)
        block.SetAudioPlayID(playId);
    else
        Answer(block);
}

void BlockyardBlockCommands::VertStopSoundEffects(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    const BlockyardSound event = BlockyardSounds::GetAudioEvent(r.argInt, false);
    if (event != BlockyardSound::Invalid) {
        // The completion handler does nothing on purpose: the block is answered below without
        // waiting for the event to complete.
        GameAudioClient::PostBlockyardEvent(event, AudioCallbackFlag::EventComplete, {&_game, [] {}});
        Lum::Info("Blockyard.Audio.StopSoundEffect", "Posting Audio event=" + EnumName(event));
    } else {
        Lum::Info("Blockyard.BadSoundIndex", QString("index = %1").arg(r.argInt));
    }
    Answer(block);
}

void BlockyardBlockCommands::VertAddNote(const ScratchRequest& r, InProgressScratchBlock& block, IRobot&) {
    Count();
    // Narrowed to a byte just as the stored note is, so the log names what is really kept.
    const auto type = static_cast<SongNoteType>(std::uint8_t(r.argUInt));
    const auto duration = static_cast<SongNoteDuration>(std::uint8_t(r.argUInt2));
    Lum::Info("Blockyard.Audio.AddNote",
              QString("Adding note of type %1 and duration %2").arg(EnumName(type), EnumName(duration)));
    // Nothing is sent to the robot yet; the notes collect here until `VertPlayAllNotes` sends them
    // together.
    _game._SongNotes.emplace_back(std::uint8_t(r.argUInt), std::uint8_t(r.argUInt2));
    Answer(block);
}

void BlockyardBlockCommands::VertClearAllNotes(const ScratchRequest&, InProgressScratchBlock& block, IRobot&) {
    Count();
    Lum::Info("Blockyard.Audio.ClearAllNotes", "Clearing all notes");
    // Empties the app's list only; no message goes to the engine.
    _game._SongNotes.clear();
    Answer(block);
}

void BlockyardBlockCommands::VertPlayAllNotes(const ScratchRequest& r, InProgressScratchBlock& block, IRobot& robot) {
    Lum::Info("Blockyard.Audio.AddNote", QString("Playing all %1 notes").arg(_game._SongNotes.size()));
    // A song of 255 notes plays and one of 256 is refused. The refusal comes before anything is
    // stopped, so running animations and speech go on.
    if (_game._SongNotes.size() > 255) {
        Lum::Error("Blockyard.PlayAllNotes.TooMany", "A song holds at most 255 notes");
        Answer(block);
        return;
    }
    std::vector<SongNote> notes;
    // The list is copied, not emptied, so a second play block repeats the same song unless a clear
    // block comes between.
    for (const auto& [type, duration] : _game._SongNotes)
        notes.emplace_back(static_cast<SongNoteType>(type), static_cast<SongNoteDuration>(duration));
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        // The notes must go out before the animation is queued, because that animation is what
        // sings them.
        link->Message().SetReplaceNotesInSong(ReplaceNotesInSong(notes));
        link->SendMessage();
    }
    StopAnimationAndSpeech();
    Event(r.command);
    const auto [ignoreBody, ignoreHead, ignoreLift] = IgnoredTracks();
    const PlayAnimation animation(1, "tumbo_sings_custom", ignoreBody, ignoreHead, ignoreLift);
    block.SetActionData(ActionType::Anim,
                        robot.SendQueueSingleAction(animation, VerticalAnimationDone(block), kInParallel, 0));
    _game._RequiresResetToNeutralFace = true;
}

} // namespace Quor::Tumbo
