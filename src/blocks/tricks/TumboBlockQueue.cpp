#include "blocks/tricks/TumboBlockQueue.h"

#include "blocks/tricks/BlockyardScriptCreator.h"
#include "blocks/tricks/TumboCommandBlock.h"
#include "platform/core/Lum.h"

namespace Quor::Tumbo {

TumboBlockQueue::TumboBlockQueue(const TumboBlockQueueData& queueData, BlockyardScriptCreator& creator)
    : _queueData(queueData), _creator(creator) {}

TumboBlockQueue::~TumboBlockQueue() = default;

void TumboBlockQueue::StartQueue() {
    for (const TumboCommandBlockData& data : _queueData.blockData)
        _blockList.push_back(std::make_unique<TumboCommandBlock>(data, weak_from_this(), _creator));
    if (_blockList.empty()) {
        Lum::Error("BlockyardScriptCreator.EmptyQueue", "Queue '" + Name() + "' has no blocks");
        Stop();
        return;
    }
    Run(false);
}

void TumboBlockQueue::Update(float deltaTime) {
    if (!_isStopped)
        _blockList[std::size_t(currentPosition)]->Update(deltaTime);
}

void TumboBlockQueue::OnBlockCommandCompleted() {
    if (_isStopped)
        return;
    if (_isRunning)
        _completedDuringRun = true; // The run moves on once the block has returned.
    else
        Run(true);
}

void TumboBlockQueue::Stop() {
    _isStopped = true;
}

// Blocks that finish at once are run one after the other, not one inside the other, so that a long queue runs in
// little stack. Should every block of the queue run without one waiting, it would never yield to the next frame.
void TumboBlockQueue::Run(bool moveOnFirst) {
    _isRunning = true;
    std::size_t blocksRun = 0;
    bool moveOn = moveOnFirst;
    while (!_isStopped) {
        if (moveOn && !MoveToNextBlock())
            break;
        if (++blocksRun > _blockList.size()) {
            Lum::Error("BlockyardScriptCreator.QueueNeverWaits", "Queue '" + Name() + "' repeats without waiting");
            Stop();
            break;
        }
        _completedDuringRun = false;
        ExecuteNextBlock();
        if (!_completedDuringRun)
            break;
        moveOn = true;
    }
    _isRunning = false;
}

void TumboBlockQueue::ExecuteNextBlock() {
    const QStringList args = _queueData.blockData[std::size_t(currentPosition)].args.split(',');
    _blockList[std::size_t(currentPosition)]->Execute(args);
}

bool TumboBlockQueue::MoveToNextBlock() {
    ++currentPosition;
    if (currentPosition < int(_blockList.size()))
        return true;
    if (_queueData.isRepeating) {
        currentPosition = 0;
        return true;
    }
    Stop();
    return false;
}

} // namespace Quor::Tumbo
