/*
 * Carries out a single block: `Execute` picks the work by the block's request id, and `Complete`
 * lets the queue move on. Drawing, broadcasting and the like complete before `Execute` returns, a
 * wait completes from a later `Update`, and an animation or an awaited sound completes from its
 * callback. The queue owns the block and is held here only weakly, so a completion that comes
 * after the queue has gone has no effect.
 */
#include "blocks/tricks/TumboCommandBlock.h"

#include "blocks/tricks/BlockyardScriptCreator.h"
#include "blocks/tricks/BlockyardScriptUtil.h"
#include "blocks/tricks/TumboBlockQueue.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/audio/GameAudioClient.h"

namespace Quor::Tumbo {

TumboCommandBlock::TumboCommandBlock(const TumboCommandBlockData& blockData, std::weak_ptr<TumboBlockQueue> queue,
                                     BlockyardScriptCreator& creator)
    : _blockData(blockData), _queue(std::move(queue)), _creator(creator) {}

// Spaces around the number are accepted, so " 5" gives 5. Empty text, which is also what a missing
// argument yields, and text such as "2.5" are logged and count as 0.
int TumboCommandBlock::GetIntFromArgs(const QString& text, const TumboBlockQueue& queue) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        Lum::Error("TumboBlockQueue",
                   "BlockyardScriptCreator.GetNumberFromArgsProblem : TumboBlockQueue " + queue.Name());
    return ok ? value : 0;
}

// Case and surrounding spaces don't matter: " True" is true. Other text, "1" and empty included,
// is logged and counts as false.
bool TumboCommandBlock::GetBoolFromArgs(const QString& text, const TumboBlockQueue& queue) {
    const QString flag = text.trimmed().toLower();
    if (flag != "true" && flag != "false")
        Lum::Error("TumboBlockQueue",
                   "BlockyardScriptCreator.GetBoolFromArgsProblem : TumboBlockQueue " + queue.Name());
    return flag == "true";
}

// While the queue is still inside its run, this only marks the block as done and the queue's loop
// moves on afterwards. Called later, from `Update` or a callback, it runs the following blocks
// before it returns.
void TumboCommandBlock::Complete() {
    if (const auto queue = _queue.lock())
        queue->OnBlockCommandCompleted();
}

void TumboCommandBlock::Execute(const QStringList& args) {
    // Held for the whole call, this keeps the queue, and so this block, alive whatever the work
    // below sets off. The helpers rely on it when they lock the queue without a check.
    const auto queue = _queue.lock();
    if (!queue)
        return;
    BlockyardTumboFaceDisplay& face = _creator.FaceDisplay();
    switch (_blockData.requestId) {
    case ExecutionBlock::Broadcast:
        _creator.StartBroadcastedQueue(args);
        return Complete();
    case ExecutionBlock::Wait:
        // The length is a whole number in the unit of `deltaTime`: with "2" and steps of 0.5, the
        // fourth update completes the block. Even a length of 0 holds the queue until its next
        // update.
        _waitTimer = 0;
        _nextExecutionTimer = float(GetIntFromArgs(Arg(args, 0), *queue));
        _isWaiting = true;
        return;
    case ExecutionBlock::SetTimer:
        // At the end of the countdown the block stays incomplete, so the queue goes no further
        // while the final animation plays.
        if (SetTimer(args))
            Complete();
        return;
    case ExecutionBlock::PlayAnimation:
        return PlayAnimation(args);
    case ExecutionBlock::PlaySound:
        return PlaySound(args);
    case ExecutionBlock::TumboFaceClear:
        face.ClearScreen(0);
        return Complete();
    case ExecutionBlock::TumboFaceSetTextScale: {
        const int percent = GetIntFromArgs(Arg(args, 0), *queue);
        // The argument is a percentage: 150 gives 1.5, a negative one gives 0, and anything above
        // 10000 gives 100.
        BlockyardScriptUtil::DrawText().scale = percent < 0 ? 0 : float(std::min(percent, 10000)) * 0.01f;
        return Complete();
    }
    case ExecutionBlock::TumboFaceAlignment:
        BlockyardScriptUtil::SetFaceAlignment(args);
        return Complete();
    case ExecutionBlock::TumboFaceDrawText:
        // The arguments give only the position; the text is the face timer's present value.
        face.DrawText(float(GetIntFromArgs(Arg(args, 0), *queue)), float(GetIntFromArgs(Arg(args, 1), *queue)),
                      BlockyardScriptUtil::DrawText().scale, BlockyardScriptUtil::DrawText().alignmentX,
                      BlockyardScriptUtil::DrawText().alignmentY, ToText(_creator.FaceTimer()), 1);
        return Complete();
    case ExecutionBlock::TumboDisplayFace:
        face.Display();
        return Complete();
    case ExecutionBlock::ChangeTimerLength:
        // Its effect was never defined; it holds its queue no longer than a block that does nothing.
        Lum::Warn("BlockyardScriptCreator.ChangeTimerLength", "Ignored in queue '" + queue->Name() + "'");
        return Complete();
    }
}

void TumboCommandBlock::Update(float deltaTime) {
    if (!_isWaiting)
        return;
    _waitTimer += deltaTime;
    if (_waitTimer >= _nextExecutionTimer) {
        // Cleared before completing, because `Complete` may bring a repeating queue of one block
        // straight back here and start a new wait, which clearing afterwards would cancel.
        _isWaiting = false;
        _waitTimer = 0;
        Complete();
    }
}

bool TumboCommandBlock::SetTimer(const QStringList& args) {
    const auto queue = _queue.lock();
    // The argument is added to the timer, not stored in its place: a timer of 10 with "-1" becomes
    // 9.
    _creator.SetFaceTimer(_creator.FaceTimer() + float(GetIntFromArgs(Arg(args, 0), *queue)));
    if (_creator.FaceTimer() > 0)
        return true;
    if (const RobotPtr& robot = _creator.Robot()) {
        // The callback uses the creator alone, so it doesn't depend on this block or its queue
        // still being there.
        robot->SendAnimationTrigger(AnimationTrigger::BlockyardFireTruck,
                                    _creator.Tracked({&_creator, [creator = &_creator](bool success) {
                                                          if (success)
                                                              creator->StopExecution(true);
                                                          else
                                                              creator->ExecutionFailed();
                                                      }}));
    }
    return false;
}

void TumboCommandBlock::PlayAnimation(const QStringList& args) {
    const auto queue = _queue.lock();
    // The authored number is used directly as the enum's value, so renumbering the triggers
    // changes what existing scripts play.
    const auto trigger = static_cast<AnimationTrigger>(GetIntFromArgs(Arg(args, 0), *queue));
    const RobotPtr& robot = _creator.Robot();
    if (!robot)
        return _creator.ExecutionFailed();
    robot->SendAnimationTrigger(trigger, _creator.Tracked({&_creator, [this, alive = _queue](bool success) {
                                                               // Checked before any member is touched, since the
                                                               // block is destroyed with its queue.
                                                               if (alive.expired())
                                                                   return;
                                                               if (success)
                                                                   Complete();
                                                               else
                                                                   _creator.ExecutionFailed();
                                                           }}));
}

void TumboCommandBlock::PlaySound(const QStringList& args) {
    const auto queue = _queue.lock();
    const BlockyardSound event = BlockyardScriptUtil::GetAudioEvent(GetIntFromArgs(Arg(args, 0), *queue), true);
    // A sound without an event is skipped and doesn't hold up the queue.
    if (event == BlockyardSound::Invalid)
        return Complete();
    const bool wait = GetBoolFromArgs(Arg(args, 1), *queue);
    // The flag is this block's own and stays set, so a repeating queue posts the init event only
    // on the block's first run.
    if (BlockyardScriptUtil::IsOrchestraPlayEvent(event) && !_isOrchestraPlaying) {
        Lum::Info("BlockyardScript.Orchestra.Start", "Playing Init event");
        GameAudioClient::PostBlockyardEvent(BlockyardSound::Music_Tiny_Orchestra_Init);
        _isOrchestraPlaying = true;
    }
    CallbackHandler handler;
    if (wait) {
        handler = {&_creator, [this, alive = _queue](const CallbackInfo&) {
                       if (!alive.expired())
                           Complete();
                   }};
    }
    const std::uint16_t playId = GameAudioClient::PostBlockyardEvent(
        event, wait ? AudioCallbackFlag::EventComplete : AudioCallbackFlag::EventNone, handler);
    if (wait)
        _creator.TrackAudioPlay(playId);
    Lum::Info("BlockyardScript.Audio.PlayAudioEvent",
              QString("Posting Audio event=%1 playID=%2").arg(EnumName(event)).arg(playId));
    if (!wait)
        Complete();
}

} // namespace Quor::Tumbo
