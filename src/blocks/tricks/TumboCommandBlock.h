#pragma once

#include "blocks/tricks/BlockyardScriptData.h"

#include <QStringList>

#include <memory>

namespace Quor::Tumbo {

class BlockyardScriptCreator;
class TumboBlockQueue;

/// One block of a scripted trick's queue. It tells its queue when it is done: at once, after its wait, or when its
/// animation or sound ends.
class TumboCommandBlock {
public:
    TumboCommandBlock(const TumboCommandBlockData& blockData, std::weak_ptr<TumboBlockQueue> queue,
                      BlockyardScriptCreator& creator);

    void Execute(const QStringList& args);
    /// Each frame while it is the queue's running block.
    void Update(float deltaTime);

    static int GetIntFromArgs(const QString& text, const TumboBlockQueue& queue);
    static bool GetBoolFromArgs(const QString& text, const TumboBlockQueue& queue);

private:
    void PlayAnimation(const QStringList& args);
    void PlaySound(const QStringList& args);
    /// False when the countdown has run out, and the trick's end is under way.
    bool SetTimer(const QStringList& args);
    void Complete();
    static QString Arg(const QStringList& args, int index) { return index < args.size() ? args[index] : QString(); }

    TumboCommandBlockData _blockData;
    std::weak_ptr<TumboBlockQueue> _queue;
    BlockyardScriptCreator& _creator;
    bool _isOrchestraPlaying = false;
    bool _isWaiting = false;
    float _nextExecutionTimer = 0;
    float _waitTimer = 0;
};

} // namespace Quor::Tumbo
