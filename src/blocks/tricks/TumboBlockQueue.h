#pragma once

#include "blocks/tricks/BlockyardScriptData.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class BlockyardScriptCreator;
class TumboCommandBlock;

/// Runs one queue of a scripted trick: each block in turn, those that finish at once within the same frame, until a
/// block waits; a repeating queue then starts over at its first block.
class TumboBlockQueue : public std::enable_shared_from_this<TumboBlockQueue> {
public:
    TumboBlockQueue(const TumboBlockQueueData& queueData, BlockyardScriptCreator& creator);
    ~TumboBlockQueue();

    void StartQueue();
    /// Each frame: the block that runs.
    void Update(float deltaTime);
    /// Every block calls it when it is done, at once or later.
    void OnBlockCommandCompleted();
    /// Stops where it is; it then leaves the runner.
    void Stop();

    const QString& Name() const { return _queueData.name; }
    bool IsStopped() const { return _isStopped; }
    int currentPosition = 0;

private:
    void Run(bool moveOnFirst);
    void ExecuteNextBlock();
    /// False when the queue has ended.
    bool MoveToNextBlock();

    TumboBlockQueueData _queueData;
    BlockyardScriptCreator& _creator;
    std::vector<std::unique_ptr<TumboCommandBlock>> _blockList;
    bool _isRunning = false;
    bool _completedDuringRun = false;
    bool _isStopped = false;
};

} // namespace Quor::Tumbo
